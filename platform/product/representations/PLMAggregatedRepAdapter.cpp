#include "PLMAggregatedRepAdapter.h"

#include <string>

#include "NUQEntityStore.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQPCCQuery.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMTypeNames.h"
#include "PLMIteratorImpl.h"
#include "PLMRepStorage.h"

namespace {

/// Leaves room for a "." and any number within the 100 characters of a name.
constexpr int kMaxStemLength = 89;

/// A representation that was made by itself comes to belong to a reference when its only possible instance is there.
bool IsAdoptedBy(const NUQEntity& owner, const NUQEntity& representation) {
  const NUQEntity* instance = representation.Instances().First();
  return !representation.Father() && representation.Flag(NUQAttr::kIsOnceInstantiable) && instance &&
         instance->Father() == &owner;
}

}  // namespace

HRESULT PLMAggregatedRepAdapter::Count(int& count) const {
  NUQListValNUQBaseUnknown_var representations;
  const HRESULT result = List(representations);
  count = representations.Size();
  return result;
}

HRESULT PLMAggregatedRepAdapter::List(NUQListValNUQBaseUnknown_var& representations) const {
  if (IsNull()) return E_FAIL;
  const NUQEntity& owner = NUQEntity::Of(this);
  for (NUQEntity* owned : owner.Children(NUQPLMCoreType::RepReference)) {
    if (PLMRepStorage::IsExposed(*owned)) representations.Append(owned);
  }
  for (const NUQEntity* instance : owner.Children(NUQPLMCoreType::RepInstance)) {
    NUQEntity* shown = instance->Target();
    if (shown && IsAdoptedBy(owner, *shown) && PLMRepStorage::IsExposed(*shown)) representations.Append(shown);
  }
  return S_OK;
}

HRESULT PLMAggregatedRepAdapter::Iterator(PLMIIterator*& iterator) const {
  if (iterator) return E_INVALIDARG;
  NUQListValNUQBaseUnknown_var representations;
  NUQ_RETURN_IF_FAILED(List(representations));
  iterator = NUQMake<PLMIteratorImpl>(std::move(representations), PLMIRepReference::ClassId()).Detach();
  return S_OK;
}

HRESULT PLMAggregatedRepAdapter::Remove(PLMIRepReference* representation) {
  if (!representation) return E_INVALIDARG;
  const NUQEntity& owner = NUQEntity::Of(this);
  NUQEntity* entity = NUQEntity::Loaded(representation);
  if (!entity || (entity->Father() != &owner && !IsAdoptedBy(owner, *entity))) return E_FAIL;
  if (!CanRepReferenceBeRemoved(representation)) return E_FAIL;

  NUQListPtrNUQIPLMClientCoreSpecializedEntity doomed;
  for (NUQEntity* instance : entity->Instances()) {
    if (instance->Father() == &owner) doomed.Append(instance);
  }
  for (const PLMIRepInstance_var instance : doomed) {
    if (!CanRepInstanceBeRemoved(instance.Get())) return E_FAIL;
  }
  doomed.Append(entity);
  // The delete rules have just been asked.
  return NUQEntityStore::Current().DeleteEntities(doomed, NUQDeletionContext::Forced);
}

HRESULT PLMAggregatedRepAdapter::AddRepresentationWithAuthoringFromType(
    const NUQIAdpEnvironment* environment, const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
    std::string_view authoringType, PLMIRepReference*& representation, const NUQBRExtraParameters* occasion) {
  if (authoringType.empty()) return E_INVALIDARG;
  NUQ_RETURN_IF_FAILED(CheckType(type, authoringType));
  return InternalCreateAggregatedRep(environment, nullptr, type, parameters, authoringType, {}, {}, representation,
                                     occasion);
}

HRESULT PLMAggregatedRepAdapter::AddRepresentationReferenceWithNonORMEXContentFromType(
    const NUQIAdpEnvironment* environment, const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
    std::string_view documentType, std::string_view documentPath, PLMIRepReference*& representation,
    const NUQBRExtraParameters* occasion) {
  if (!IsNonORMEXContentRepReferenceCreationValidated(documentType)) return E_INVALIDARG;
  NUQ_RETURN_IF_FAILED(CheckType(type, documentType));
  return InternalCreateAggregatedRep(environment, nullptr, type, parameters, {}, documentType, documentPath,
                                     representation, occasion);
}

HRESULT PLMAggregatedRepAdapter::AddRepresentationWithAuthoringFromProxy(const NUQIAdpEnvironment* environment,
                                                                         const NUQIInstance_var& proxy,
                                                                         const NUQListValNUQIHyxParm_var& parameters,
                                                                         std::string_view authoringType,
                                                                         PLMIRepReference*& representation) {
  if (authoringType.empty()) return E_INVALIDARG;
  NUQIType_var type;
  NUQ_RETURN_IF_FAILED(CheckProxyType(proxy, authoringType, type));
  return InternalCreateAggregatedRep(environment, proxy, nullptr, parameters, authoringType, {}, {}, representation,
                                     nullptr);
}

HRESULT PLMAggregatedRepAdapter::AddRepresentationReferenceWithNonORMEXContentFromProxy(
    const NUQIAdpEnvironment* environment, const NUQIInstance_var& proxy, const NUQListValNUQIHyxParm_var& parameters,
    std::string_view documentType, std::string_view documentPath, PLMIRepReference*& representation) {
  if (!IsNonORMEXContentRepReferenceCreationValidated(documentType)) return E_INVALIDARG;
  NUQIType_var type;
  NUQ_RETURN_IF_FAILED(CheckProxyType(proxy, documentType, type));
  return InternalCreateAggregatedRep(environment, proxy, nullptr, parameters, {}, documentType, documentPath,
                                     representation, nullptr);
}

HRESULT PLMAggregatedRepAdapter::AddRepresentationWithoutAuthoringFromProxy(const NUQIInstance_var& proxy,
                                                                            const NUQListValNUQIHyxParm_var& parameters,
                                                                            const NUQIAdpEnvironment* environment,
                                                                            PLMIRepReference*& representation) {
  NUQIType_var type;
  NUQ_RETURN_IF_FAILED(CheckProxyType(proxy, {}, type));
  return InternalCreateAggregatedRep(environment, proxy, nullptr, parameters, {}, {}, {}, representation, nullptr);
}

HRESULT PLMAggregatedRepAdapter::FinalizeRepInst(NUQIPLMClientCoreSpecializedEntity& object) const {
  NUQEntity& instance = NUQEntity::Of(&object);
  if (!instance.Target()) return E_FAIL;
  const NUQPLMType& type = instance.Target()->GetType();
  const std::string_view name = instance.Target()->Text(type.LogicalNameAttribute());
  const NUQUnicodeString stem = NUQUnicodeString(name.empty() ? type.Name() : name).Left(kMaxStemLength);
  const int number = NUQPCCLowestFreeNameNumber(this, NUQPLMCoreType::RepInstance, stem);
  return instance.Write(NUQAttr::kExternalId, stem + "." + std::to_string(number));
}

HRESULT PLMAggregatedRepAdapter::InitFromType(const NUQIType_var& type) {
  if (!type || !type->PLMType() || type->PLMType()->CoreType() != NUQPLMCoreType::RepReference) return E_INVALIDARG;
  type_ = type;
  return S_OK;
}

HRESULT PLMAggregatedRepAdapter::InternalCreateAggregatedRep(
    const NUQIAdpEnvironment* environment, const NUQIInstance_var& proxy, const NUQIType_var& type,
    const NUQListValNUQIHyxParm_var& parameters, std::string_view authoringType, std::string_view documentType,
    std::string_view documentPath, PLMIRepReference*& representation, const NUQBRExtraParameters* occasion) {
  PLMRepStorage::Request request{type ? type : type_, proxy, parameters, {}, authoringType, documentType, documentPath};
  if (representation || !request.type) return E_INVALIDARG;
  NUQUnicodeString instanceType = NUQTypeName::kRepInstance;
  if (!authoringType.empty() || !documentType.empty()) NUQ_RETURN_IF_FAILED(GetRepInstanceTypeName(instanceType));

  SetAdditionalAuthorizedControlledAttributes(request.authorized);
  NUQListValNUQIHyxParm_var nonExposed;
  if (proxy) {
    ExtractControlledListValuesFromNonExposedAttributes(request.type, request.parameters, nonExposed);
  } else {
    ExtractControlledListValuesFromNonExposedAttributes(request.type->PLMType(), request.parameters, nonExposed);
  }
  if (!proxy && UsesBusinessLogic()) {
    NUQ_RETURN_IF_FAILED(NUQHyxPLMCoreServices::InitializeAttributesWithBusinessLogic(
        request.type, environment, request.proxy, occasion, &parameters));
  }

  NUQOmxSR<NUQEntity> created;
  NUQ_RETURN_IF_FAILED(PLMRepStorage::CreateReference(request, &NUQEntity::Of(this), created));
  HRESULT result = nonExposed.IsEmpty() ? S_OK : ValuateNonExposedAttributes(created.Get(), nonExposed);
  if (SUCCEEDED(result)) result = Instantiate(*created, instanceType);
  if (SUCCEEDED(result)) return created->QueryInterface(representation);
  PLMRepStorage::Discard(*created);
  return result;
}

HRESULT PLMAggregatedRepAdapter::CheckProxyType(const NUQIInstance_var& proxy, std::string_view format,
                                                NUQIType_var& type) {
  NUQ_RETURN_IF_FAILED(NUQHyxPLMCoreServices::RetrieveTypeFromProxy(proxy, type));
  return CheckType(type, format);
}

HRESULT PLMAggregatedRepAdapter::CheckType(const NUQIType_var& type, std::string_view format) {
  NUQ_RETURN_IF_FAILED(InitFromType(type));
  NUQUnicodeString required;
  NUQ_RETURN_IF_FAILED(GetRepReferenceTypeForFormat(required, format));
  return PLMRepStorage::CheckKind(type, required);
}

HRESULT PLMAggregatedRepAdapter::Instantiate(NUQIPLMClientCoreSpecializedEntity& representation,
                                             std::string_view instanceType) const {
  NUQEntity& reference = NUQEntity::Of(&representation);
  NUQ_RETURN_IF_FAILED(reference.Write(NUQAttr::kIsOnceInstantiable, true));
  NUQOmxSR<NUQEntity> instance;
  NUQ_RETURN_IF_FAILED(PLMRepStorage::CreateInstance(NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(instanceType),
                                                     nullptr, NUQEntity::Of(this), reference, instance));
  const HRESULT result = FinalizeRepInst(*instance);
  if (FAILED(result)) PLMRepStorage::Discard(*instance);
  return result;
}
