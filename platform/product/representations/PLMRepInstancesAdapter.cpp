#include "PLMRepInstancesAdapter.h"

#include "NUQEntityStore.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQPLMTypeNames.h"
#include "PLMIteratorImpl.h"
#include "PLMRepStorage.h"

namespace {

/// Null unless the instance hangs under the reference.
NUQEntity* ChildOf(const NUQBaseUnknown* reference, const PLMIRepInstance* instance) {
  NUQEntity* child = NUQEntity::Loaded(instance);
  return child && reference->IsEqual(child->Father()) ? child : nullptr;
}

}  // namespace

HRESULT PLMRepInstancesAdapter::Count(int& count) const {
  count = 0;
  if (IsNull()) return E_FAIL;
  for (const NUQEntity* instance : NUQEntity::Of(this).Children(NUQPLMCoreType::RepInstance)) {
    if (PLMRepStorage::IsExposed(*instance)) ++count;
  }
  return S_OK;
}

HRESULT PLMRepInstancesAdapter::List(NUQListValNUQBaseUnknown_var& instances) const {
  if (IsNull()) return E_FAIL;
  for (NUQEntity* instance : NUQEntity::Of(this).Children(NUQPLMCoreType::RepInstance)) {
    if (PLMRepStorage::IsExposed(*instance)) instances.Append(instance);
  }
  return S_OK;
}

HRESULT PLMRepInstancesAdapter::Iterator(PLMIIterator*& iterator) const {
  if (iterator) return E_INVALIDARG;
  NUQListValNUQBaseUnknown_var instances;
  NUQ_RETURN_IF_FAILED(List(instances));
  iterator = NUQMake<PLMIteratorImpl>(std::move(instances), PLMIRepInstance::ClassId()).Detach();
  return S_OK;
}

HRESULT PLMRepInstancesAdapter::Remove(PLMIRepInstance* instance) {
  if (!instance) return E_INVALIDARG;
  NUQEntity* child = ChildOf(this, instance);
  if (!child || !CanRepInstanceAndReferenceBeRemoved(instance)) return E_FAIL;
  // The delete rules have just been asked.
  return NUQEntityStore::Current().DeleteEntities({child}, NUQDeletionContext::Forced);
}

HRESULT PLMRepInstancesAdapter::ReplaceRepresentation(PLMIRepInstance* instance, PLMIRepReference* reference,
                                                      NUQBaseUnknown*& replaced, NUQUFOServiceOutput*&,
                                                      const IID& iid) {
  if (!instance || !reference || replaced) return E_INVALIDARG;
  NUQEntity* child = ChildOf(this, instance);
  NUQEntity* target = NUQEntity::Loaded(reference);
  if (!child || !target || !CanReferenceOfRepInstanceBeRemoved(instance)) return E_FAIL;

  NUQBaseUnknown_var asked;
  NUQ_RETURN_IF_FAILED(child->QueryInterface(iid, asked.Out()));
  NUQ_RETURN_IF_FAILED(child->SetTarget(*target));
  replaced = asked.Detach();
  return S_OK;
}

HRESULT PLMRepInstancesAdapter::AddRepresentationInstanceFromRepReferenceType(const NUQIAdpEnvironment* environment,
                                                                              PLMIRepReference* reference,
                                                                              PLMIRepInstance*& instance,
                                                                              const NUQBRExtraParameters* occasion) {
  if (!reference || instance) return E_INVALIDARG;
  NUQIInstance_var proxy;
  NUQ_RETURN_IF_FAILED(
      NUQHyxPLMCoreServices::InitializeAttributesWithBusinessLogic(GetBaseRepInstType(), environment, proxy, occasion));
  return AddRepresentationInstanceFromProxy(proxy, reference, instance);
}

HRESULT PLMRepInstancesAdapter::AddRepresentationInstanceFromProxy(const NUQIInstance_var& proxy,
                                                                   PLMIRepReference* reference,
                                                                   PLMIRepInstance*& instance) {
  if (!proxy || !reference || instance || !proxy->IsSupporting(GetBaseRepInstType())) return E_INVALIDARG;
  NUQEntity* target = NUQEntity::Loaded(reference);
  if (!target) return E_FAIL;

  NUQOmxSR<NUQEntity> created;
  NUQ_RETURN_IF_FAILED(PLMRepStorage::CreateInstance(proxy->Type(), proxy, NUQEntity::Of(this), *target, created));
  return created->QueryInterface(instance);
}

NUQIType_var PLMRepInstancesAdapter::GetBaseRepInstType() const {
  return NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::kRepInstance);
}
