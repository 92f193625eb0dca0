#pragma once

#include "NUQIPrdObject.h"
#include "NUQModelerAdapter.h"

/// The place of a stored reference or instance, of a product or of a representation.
class NUQPhyPrdObjectAdapt : public NUQModelerAdapter<NUQIPrdObject> {
 public:
  HRESULT GetFatherProduct(NUQBaseUnknown*& father, const IID& iid) const override;
  HRESULT GetRootFather(NUQBaseUnknown*& root, const IID& iid) const override;
  HRESULT GetReferenceObject(NUQBaseUnknown*& reference, const IID& iid) const override;
  HRESULT FindInstance(const NUQIPrdObject* father, NUQBaseUnknown*& instance, const IID& iid) const override;
  HRESULT GetInstances(NUQIPrdIterator*& iterator, const IID& iid) const override;
  HRESULT GetAllInstances(NUQIPrdIterator*& iterator, const IID& iid) const override;
  HRESULT GetAllInstancesInContexts(const NUQListValNUQBaseUnknown_var& contexts, NUQIPrdIterator*& iterator,
                                    const IID& iid) const override;
  bool IsAnInstanceOf(const NUQIPrdObject* reference) const override;
  bool IsRoot() const override { return IsReference(); }
};

/// For a reference, which is a root.
class NUQPhyPrdObjectAdaptForRef : public NUQPhyPrdObjectAdapt {
 public:
  bool IsReference() const override { return true; }
};

/// For an instance, which is never a root.
class NUQPhyPrdObjectAdaptForInst : public NUQPhyPrdObjectAdapt {
 public:
  bool IsReference() const override { return false; }
};

/// The entity that `GetFatherProduct` of an instance's adaptor on `object` hands out, found without the adaptor; null
/// for anything but a loaded entity with a loaded father.
const NUQBaseUnknown* NUQPhyFatherOfInstance(const NUQBaseUnknown* object);

using NUQPhyPrdObjectAdaptForRepRef = NUQPhyPrdObjectAdaptForRef;
using NUQPhyPrdObjectAdaptForRepInst = NUQPhyPrdObjectAdaptForInst;
