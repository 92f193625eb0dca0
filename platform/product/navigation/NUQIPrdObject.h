#pragma once

#include "NUQIPrdIterator.h"

class NUQIPrdObject;
using NUQIPrdObject_var = NUQHandle<NUQIPrdObject>;
using NUQListValNUQIPrdObject_var = NUQList<NUQIPrdObject_var>;

/// The place of an object in the product structure: a reference, an instance, a representation, a port, an occurrence.
///
/// What is handed out answers `iid` and carries one reference. E_FAIL says that there is no such object, E_NOINTERFACE
/// that it does not answer `iid`.
class NUQIPrdObject : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdObject);

 public:
  /// The reference that aggregates an instance. A reference has no father, nor has a removed instance.
  virtual HRESULT GetFatherProduct(NUQBaseUnknown*& father, const IID& iid) const = 0;
  /// The last of the line of fathers; for a reference, itself.
  virtual HRESULT GetRootFather(NUQBaseUnknown*& root, const IID& iid) const = 0;
  /// The reference that an instance instantiates; for a reference, itself.
  virtual HRESULT GetReferenceObject(NUQBaseUnknown*& reference, const IID& iid) const = 0;
  virtual bool IsReference() const = 0;

  /// The first instance of this object's reference that `father` aggregates.
  virtual HRESULT FindInstance(const NUQIPrdObject* father, NUQBaseUnknown*& instance, const IID& iid) const = 0;
  /// The object itself, then its instances.
  virtual HRESULT GetInstances(NUQIPrdIterator*& iterator, const IID& iid) const = 0;
  /// The instances of this object's reference, in the order of their creation.
  virtual HRESULT GetAllInstances(NUQIPrdIterator*& iterator, const IID& iid) const = 0;
  /// Those of them that lie, at any depth, under one of the references `contexts`.
  virtual HRESULT GetAllInstancesInContexts(const NUQListValNUQBaseUnknown_var& contexts, NUQIPrdIterator*& iterator,
                                            const IID& iid) const = 0;

  virtual bool IsAnInstanceOf(const NUQIPrdObject* reference) const = 0;
  /// Whether the object is its own root father.
  virtual bool IsRoot() const = 0;

  /// The first three operations where the reason of a failure does not matter: null then.
  template <class Interface = NUQIPrdObject>
  NUQHandle<Interface> FatherProduct() const {
    return Ask<Interface>(&NUQIPrdObject::GetFatherProduct);
  }
  template <class Interface = NUQIPrdObject>
  NUQHandle<Interface> RootFather() const {
    return Ask<Interface>(&NUQIPrdObject::GetRootFather);
  }
  template <class Interface = NUQIPrdObject>
  NUQHandle<Interface> ReferenceObject() const {
    return Ask<Interface>(&NUQIPrdObject::GetReferenceObject);
  }

 private:
  template <class Interface>
  NUQHandle<Interface> Ask(HRESULT (NUQIPrdObject::*query)(NUQBaseUnknown*&, const IID&) const) const {
    NUQBaseUnknown* object = nullptr;
    // An object that does not answer leaves the pointer null, which is the answer.
    std::ignore = (this->*query)(object, Interface::ClassId());
    return NUQHandle<Interface>::Adopt(static_cast<Interface*>(object));
  }
};
