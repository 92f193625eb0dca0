#include "NUQPLMBasicStructureServices.h"

#include "NUQHyxObjectServices.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQPLMClientCore.h"
#include "NUQPLMClientCoreEntityRelationsMgr.h"
#include "NUQPLMTypeH.h"

namespace {

using Services = NUQPLMBasicStructureServices;

/// One way of following relations: which are listed, and which of their ends is the far one.
struct Direction {
  decltype(&NUQPLMClientCoreEntityRelationsMgr::ListRelationsFromEntity) list;
  decltype(&NUQIPLMClientCoreRelation::GetTarget) farEnd;
};
constexpr Direction kLeaving{&NUQPLMClientCoreEntityRelationsMgr::ListRelationsFromEntity,
                             &NUQIPLMClientCoreRelation::GetTarget};
constexpr Direction kArriving{&NUQPLMClientCoreEntityRelationsMgr::ListRelationsToEntity,
                              &NUQIPLMClientCoreRelation::GetSource};

NUQIType_var TypeNamed(std::string_view name) { return NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(name); }

Services::Relations ListRelations(const NUQBaseUnknown* object, NUQModelerKey key, std::string_view relationType,
                                  const Direction& direction) {
  NUQIAdpType* type = object ? NUQPLMTypeId(relationType).GetIAdpType() : nullptr;
  NUQListPtrNUQIPLMClientCoreSpecializedEntity relations;
  if (!type || FAILED((NUQPLMClientCoreEntityRelationsMgr(object, key).*direction.list)(*type, relations))) return {};
  return {relations.begin(), relations.end()};
}

Services::References ListRelatedReferences(const NUQNavReferenceSR& reference, NUQModelerKey key,
                                           std::string_view relationType, const Direction& direction) {
  Services::References related;
  for (const Services::Relation& relation : ListRelations(reference.Get(), key, relationType, direction)) {
    if (relation) related.Append(NUQNavReferenceSR((*relation.*direction.farEnd)()));
  }
  return related;
}

NUQNavReferenceSR OnlyOne(const Services::References& references) {
  return references.Size() == 1 ? references.First() : nullptr;
}

void Delete(const NUQListPtrNUQIPLMClientCoreSpecializedEntity& entities) {
  NUQPLMClientCore* transaction = NUQPLMClientCore::GetCurrent();
  // A deletion that is refused leaves the entities; the callers see them remain.
  if (transaction && !entities.IsEmpty()) std::ignore = transaction->DeleteEntities(entities);
}

}  // namespace

bool NUQPLMBasicStructureServices::DoesObjectSupportsType(const NUQBaseUnknown_var& object, std::string_view typeName) {
  return NUQHyxObjectTypeAccessProtectedServices::DoesObjectSupportsType(object, typeName);
}

bool NUQPLMBasicStructureServices::DoesObjectSupportsAsFirstKVType(const NUQBaseUnknown_var& object,
                                                                   std::string_view typeName) {
  const NUQIType_var type = TypeNamed(typeName);
  return type && type == NUQHyxObjectTypeAccessProtectedServices::GetFirstKVType(object);
}

bool NUQPLMBasicStructureServices::AreReferencesProducts(const NUQListValNUQBaseUnknown_var& objects) {
  return std::all_of(objects.begin(), objects.end(), IsPrdReference);
}

HRESULT NUQPLMBasicStructureServices::GetProductReference(const NUQIPLMProducts_var& product,
                                                          NUQIPLMProducts_var& reference) {
  if (!product) return E_INVALIDARG;
  const NUQIPrdObject_var object = product;
  if (!object) return E_FAIL;

  const NUQIPrdObject_var found = object->IsReference() ? object : object->ReferenceObject();
  if (!found) return E_FAIL;
  reference = found;
  return S_OK;
}

NUQEntitySR NUQPLMBasicStructureServices::CreateBusinessObject(NUQModelerKey key, std::string_view typeName) {
  NUQEntitySR object;
  return SUCCEEDED(NUQHyxPLMCoreServices::CreateBusinessObjectFromType(TypeNamed(typeName), key, object)) ? object
                                                                                                          : nullptr;
}

NUQEntitySR NUQPLMBasicStructureServices::CreateComposedBusinessObject(const NUQOmxSR<NUQIInstance>& composer,
                                                                       NUQModelerKey key, std::string_view typeName,
                                                                       std::string_view relationType) {
  NUQEntitySR object;
  const HRESULT result = NUQHyxPLMCoreServices::CreateComposedBusinessObjectFromType(
      composer.Get(), TypeNamed(typeName), key, TypeNamed(relationType), object);
  return SUCCEEDED(result) ? object : nullptr;
}

Services::Relation NUQPLMBasicStructureServices::CreateRelationFromEntity(const NUQEntitySR& source,
                                                                          const NUQEntitySR& target, NUQModelerKey key,
                                                                          std::string_view relationType) {
  NUQEntitySR relation;
  const HRESULT result = NUQHyxPLMCoreServices::CreateRelationObjectFromType(TypeNamed(relationType), key, source.Get(),
                                                                             target.Get(), relation);
  return SUCCEEDED(result) ? Relation(relation) : nullptr;
}

Services::Relation NUQPLMBasicStructureServices::CreateDaisyRelationFromEntity(const NUQEntitySR& entity,
                                                                               NUQModelerKey key,
                                                                               std::string_view relationType) {
  return CreateRelationFromEntity(entity, entity, key, relationType);
}

Services::Relations NUQPLMBasicStructureServices::GetRelationsFromEntity(const NUQEntitySR& entity, NUQModelerKey key,
                                                                         std::string_view relationType) {
  return ListRelations(entity.Get(), key, relationType, kLeaving);
}

Services::Relations NUQPLMBasicStructureServices::GetRelationsFromRepReference(const NUQNavRepReferenceSR& reference,
                                                                               NUQModelerKey key,
                                                                               std::string_view relationType) {
  return ListRelations(reference.Get(), key, relationType, kLeaving);
}

NUQOmxArray<NUQEntitySR> NUQPLMBasicStructureServices::GetEntitiesRelatedToRelationFromEntity(
    const NUQEntitySR& entity, NUQModelerKey key, std::string_view relationType) {
  NUQOmxArray<NUQEntitySR> targets;
  for (const Relation& relation : GetRelationsFromEntity(entity, key, relationType)) {
    if (NUQEntitySR target = relation ? relation->GetTarget() : nullptr) targets.Append(std::move(target));
  }
  return targets;
}

Services::References NUQPLMBasicStructureServices::GetReferencesRelatedToRelationFromReference(
    const NUQNavReferenceSR& reference, NUQModelerKey key, std::string_view relationType) {
  return ListRelatedReferences(reference, key, relationType, kLeaving);
}

Services::References NUQPLMBasicStructureServices::GetReferencesRelatedFromRelationToReference(
    const NUQNavReferenceSR& reference, NUQModelerKey key, std::string_view relationType) {
  return ListRelatedReferences(reference, key, relationType, kArriving);
}

unsigned NUQPLMBasicStructureServices::GetReferencesRelatedToRelationFromReferenceCount(
    const NUQNavReferenceSR& reference, NUQModelerKey key, std::string_view relationType) {
  return ListRelations(reference.Get(), key, relationType, kLeaving).Size();
}

NUQNavReferenceSR NUQPLMBasicStructureServices::GetReferenceRelatedToRelationFromReference(
    const NUQNavReferenceSR& reference, NUQModelerKey key, std::string_view relationType) {
  return OnlyOne(ListRelatedReferences(reference, key, relationType, kLeaving));
}

NUQNavReferenceSR NUQPLMBasicStructureServices::GetReferenceRelatedFromRelationToReference(
    const NUQNavReferenceSR& reference, NUQModelerKey key, std::string_view relationType) {
  return OnlyOne(ListRelatedReferences(reference, key, relationType, kArriving));
}

void NUQPLMBasicStructureServices::DeleteAggregatedEntity(const NUQEntitySR& entity) {
  if (entity) Delete({entity});
}

void NUQPLMBasicStructureServices::DeleteAggregatedEntitiesRelatedToRelationsFromEntity(const NUQEntitySR& entity,
                                                                                        NUQModelerKey key,
                                                                                        std::string_view relationType) {
  Delete(GetEntitiesRelatedToRelationFromEntity(entity, key, relationType));
}

void NUQPLMBasicStructureServices::DeleteRelationsFromRepReference(const NUQNavRepReferenceSR& reference,
                                                                   NUQModelerKey key, std::string_view relationType) {
  const Relations relations = GetRelationsFromRepReference(reference, key, relationType);
  Delete({relations.begin(), relations.end()});
}
