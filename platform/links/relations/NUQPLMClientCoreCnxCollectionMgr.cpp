/*
 * Works on the relations of one owner and path name, which are looked up again in each call, so no
 * collection is held between calls. Appending needs a known kind, while the other operations take
 * a missing collection as having no relations. Targets come back as entities or as virtual objects
 * built from the path.
 */
#include "NUQPLMClientCoreCnxCollectionMgr.h"

#include "NUQOmbVOSnapshot.h"
#include "NUQOwnedRelations.h"

namespace {

NUQBaseUnknown_var VirtualObjectOf(const NUQOmxList<NUQBaseUnknown>& path) {
  NUQOmbDesignation designation;
  for (const auto& element : path) {
    const NUQPLMCoreType type = NUQEntity::Of(element.Get()).CoreType();
    // Whatever follows a representation instance is the target, even an instance. Two instances, a
    // representation instance and a feature give two components, the representation instance and
    // the target.
    if (designation.repInstance || (type != NUQPLMCoreType::Instance && type != NUQPLMCoreType::RepInstance)) {
      designation.target = element;
    } else if (type == NUQPLMCoreType::Instance) {
      designation.components.Append(NUQIPLMComponent_var(element));
    } else {
      designation.repInstance = element;
    }
  }
  return NUQMake<NUQOmbVOSnapshot>(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(std::move(designation)).Get());
}

}  // namespace

HRESULT NUQPLMClientCoreCnxCollectionMgr::AppendTarget(const NUQOmbCuteUniversalLink& link) {
  NUQEntity* owner = NUQEntity::Loaded(owner_.Get());
  if (!owner) return E_FAIL;
  const NUQRelationKind* kind = NUQRelationKind::OfPathName(pathName_);
  if (!kind) return E_INVALIDARG;

  NUQOwnedRelations::Get(*owner, *kind).Append(link.GetComplexId());
  return S_OK;
}

HRESULT NUQPLMClientCoreCnxCollectionMgr::GetSize(int& size) const {
  // Without this check an owner that is not loaded could pass for one with no relations.
  if (!NUQEntity::Loaded(owner_.Get())) return E_FAIL;
  const NUQRelationCollection* collection = Find();
  size = collection ? collection->Size() : 0;
  return S_OK;
}

HRESULT NUQPLMClientCoreCnxCollectionMgr::GetTarget(int position, const IID& iid, NUQBaseUnknown*& target) const {
  target = nullptr;
  NUQRelationCollection* collection = Find();
  if (!collection) return E_FAIL;

  NUQOmxList<NUQBaseUnknown> path;
  // The code is passed on unchanged, so that the caller can tell an unloaded target from a deleted
  // one.
  NUQ_RETURN_IF_FAILED(collection->At(position).GetTargetComponents(path));
  // A pointed path is never empty, so any other size means at least two elements. The handle on
  // the virtual object ends with this statement, and the reference from QueryInterface must keep
  // it.
  return path.Size() == 1 ? path.First()->QueryInterface(iid, target)
                          : VirtualObjectOf(path)->QueryInterface(iid, target);
}

HRESULT NUQPLMClientCoreCnxCollectionMgr::Unset() {
  if (!NUQEntity::Loaded(owner_.Get())) return E_FAIL;
  if (NUQRelationCollection* collection = Find()) collection->Clear();
  return S_OK;
}

NUQRelationCollection* NUQPLMClientCoreCnxCollectionMgr::Find() const {
  return NUQOwnedRelations::Find(owner_.Get(), NUQRelationKind::OfPathName(pathName_));
}
