#pragma once

#include "NUQIPLOInfoIterator.h"
#include "NUQIPLOIterator.h"
#include "NUQInstantiateComponent.h"

/// The name under which the session's factory is asked for.
inline constexpr std::string_view kPLOFactoryComponent = "NUQPrdLOFactory";

/// Makes product linkable objects (PLOs): snapshots of a place in a product structure, at which links can point.
class NUQIPrdLinkableObjectFactory : public NUQIPLOInfoFactory {
  NUQ_DECLARE_DERIVED_INTERFACE(NUQIPrdLinkableObjectFactory, NUQIPLOInfoFactory);

 public:
  /// The path of an occurrence; a first instance gives itself and a reference nothing. `path` must be empty.
  virtual HRESULT GetPathOfFirstInstances(const NUQIPrdObject* object, NUQListValNUQIPrdObject_var& path) = 0;

  /// The other ways to the same place, through ports.
  virtual HRESULT CreatePLOIteratorFromPathAndTarget(const NUQIPrdObject* root, const NUQListValNUQIPrdObject_var& path,
                                                     const NUQBaseUnknown* target, NUQIPLOIterator_var& shortcuts) = 0;
  virtual HRESULT CreatePLOIteratorFromPathRepInstanceAndTarget(const NUQIPrdObject* root,
                                                                const NUQListValNUQIPrdObject_var& path,
                                                                const NUQBaseUnknown* repInstance,
                                                                const NUQBaseUnknown* target,
                                                                NUQIPLOIterator_var& shortcuts) = 0;

  /// A snapshot of each `NUQPLOType`. `root` is the reference, or its root occurrence, from which the place is reached.
  /// Arguments that do not make such a place are refused with a catalogued error.
  virtual HRESULT CreatePLOType2(const NUQIPrdObject* root, const NUQListValNUQIPrdObject_var& path,
                                 const NUQBaseUnknown* repInstance, NUQILinkableObject_var& plo) = 0;
  virtual HRESULT CreatePLOType1(const NUQIPrdObject* root, const NUQListValNUQIPrdObject_var& path,
                                 NUQILinkableObject_var& plo) = 0;
  virtual HRESULT CreatePLOType4(const NUQIPrdObject* root, const NUQListValNUQIPrdObject_var& path,
                                 const NUQBaseUnknown* target, UpdateContract contract,
                                 NUQILinkableObject_var& plo) = 0;
  virtual HRESULT CreatePLOType3(const NUQIPrdObject* root, const NUQListValNUQIPrdObject_var& path,
                                 const NUQBaseUnknown* repInstance, const NUQBaseUnknown* target,
                                 UpdateContract contract, NUQILinkableObject_var& plo) = 0;

  /// `occurrence` must be empty. It is made on demand, with its root if need be, in time proportional to the path.
  virtual HRESULT GetOccurrenceFromPathOfFirstInstances(const NUQListValNUQIPrdObject_var& path,
                                                        NUQIPrdObject_var& occurrence) = 0;
};
using NUQIPrdLinkableObjectFactory_var = NUQHandle<NUQIPrdLinkableObjectFactory>;

/// The factory of the open session; E_FAIL without one.
inline HRESULT NUQGetPLOFactory(NUQIPrdLinkableObjectFactory_var& factory) {
  return NUQInstantiateComponent(kPLOFactoryComponent, factory.Out());
}

/// The same with one reference for the caller, or null.
[[nodiscard]] inline NUQIPrdLinkableObjectFactory* NUQGetPLOFactory() {
  return NUQInstantiateComponent<NUQIPrdLinkableObjectFactory>(kPLOFactoryComponent).Detach();
}

template <class Implementation>
class TIENUQIPrdLinkableObjectFactory : public TIENUQIPLOInfoFactory<Implementation, NUQIPrdLinkableObjectFactory> {
 public:
  HRESULT GetPathOfFirstInstances(const NUQIPrdObject* object, NUQListValNUQIPrdObject_var& path) override {
    return this->Target().GetPathOfFirstInstances(object, path);
  }
  HRESULT CreatePLOIteratorFromPathAndTarget(const NUQIPrdObject* root, const NUQListValNUQIPrdObject_var& path,
                                             const NUQBaseUnknown* target, NUQIPLOIterator_var& shortcuts) override {
    return this->Target().CreatePLOIteratorFromPathAndTarget(root, path, target, shortcuts);
  }
  HRESULT CreatePLOIteratorFromPathRepInstanceAndTarget(const NUQIPrdObject* root,
                                                        const NUQListValNUQIPrdObject_var& path,
                                                        const NUQBaseUnknown* repInstance, const NUQBaseUnknown* target,
                                                        NUQIPLOIterator_var& shortcuts) override {
    return this->Target().CreatePLOIteratorFromPathRepInstanceAndTarget(root, path, repInstance, target, shortcuts);
  }
  HRESULT CreatePLOType2(const NUQIPrdObject* root, const NUQListValNUQIPrdObject_var& path,
                         const NUQBaseUnknown* repInstance, NUQILinkableObject_var& plo) override {
    return this->Target().CreatePLOType2(root, path, repInstance, plo);
  }
  HRESULT CreatePLOType1(const NUQIPrdObject* root, const NUQListValNUQIPrdObject_var& path,
                         NUQILinkableObject_var& plo) override {
    return this->Target().CreatePLOType1(root, path, plo);
  }
  HRESULT CreatePLOType4(const NUQIPrdObject* root, const NUQListValNUQIPrdObject_var& path,
                         const NUQBaseUnknown* target, NUQIPLOInfoFactory::UpdateContract contract,
                         NUQILinkableObject_var& plo) override {
    return this->Target().CreatePLOType4(root, path, target, contract, plo);
  }
  HRESULT CreatePLOType3(const NUQIPrdObject* root, const NUQListValNUQIPrdObject_var& path,
                         const NUQBaseUnknown* repInstance, const NUQBaseUnknown* target,
                         NUQIPLOInfoFactory::UpdateContract contract, NUQILinkableObject_var& plo) override {
    return this->Target().CreatePLOType3(root, path, repInstance, target, contract, plo);
  }
  HRESULT GetOccurrenceFromPathOfFirstInstances(const NUQListValNUQIPrdObject_var& path,
                                                NUQIPrdObject_var& occurrence) override {
    return this->Target().GetOccurrenceFromPathOfFirstInstances(path, occurrence);
  }
};
