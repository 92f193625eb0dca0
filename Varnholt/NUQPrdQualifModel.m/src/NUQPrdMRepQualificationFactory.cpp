/*
 * Creates, finds, orders and deletes the relations and entities that make up qualifications and
 * profiles. The local helpers turn handles into one another, compose children and check the shape
 * of a profile; the public methods build on them. Nothing is cached, so a lookup goes back to the
 * structure or tree order services. Creation runs from the outside in: profile, specialized
 * profile, entry, and last the relation that is the qualification. The Instantiate methods add the
 * filling of attributes to the plain creation.
 */
#include "NUQPrdMRepQualificationFactory.h"

#include "NUQHyxPLMCoreServices.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQITypeDictionary.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMClientCoreAttrMgr.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdModelerKey.h"
#include "NUQUuid.h"
#include "PLMPersistTreeOrderServices.h"

namespace {

using namespace NUQTypeName;
using Structure = NUQPLMBasicStructureServices;
using Store = NUQPrdMRepQualificationFactory;
using SpecializedProfile = Store::SpecializedProfile;

NUQEntitySR GetSpecializedEntity(const NUQBaseUnknown_var& object) { return NUQEntitySR(object); }

Structure::Relation GetRelationOfQualification(const NUQQualificationSR& qualification) {
  return Structure::Relation(qualification);
}

NUQQualificationProfileSR GetProfileInterface(const NUQEntitySR& entity) { return NUQQualificationProfileSR(entity); }

SpecializedProfile GetSpecializedProfileInterface(const NUQEntitySR& entity) { return SpecializedProfile(entity); }

// The generated identifier keeps names apart when many objects share a prefix.
NUQUnicodeString WithUuid(std::string_view prefix) {
  return NUQUnicodeString(prefix) + NUQUuid::Generate().UUID_to_chaine();
}

/// Entries and qualifications have no model attributes.
void SetCoreNameWithUuid(const NUQBaseUnknown* entity, std::string_view prefix) {
  // A name is a label: an object whose name cannot be written stays nameless.
  std::ignore = NUQPLMClientCoreAttrMgr(entity, kPrdModelerKey).SetString(NUQAttr::kName, WithUuid(prefix));
}

// Zero relations and two relations both give null: with two, neither is preferred.
NUQQualificationSR OnlyQualification(const Structure::Relations& relations) {
  return relations.Size() == 1 ? Store::GetQualificationInterface(relations.First()) : nullptr;
}

// A qualification starts and ends at the same entity, so either end is its owner. A relation
// between two different entities is not a qualification, and gives null.
NUQEntitySR GetFakeQualificationOfQualification(const NUQQualificationSR& qualification) {
  const Structure::Relation relation = GetRelationOfQualification(qualification);
  return relation && relation->GetSource() == relation->GetTarget() ? relation->GetSource() : nullptr;
}

NUQOmxArray<NUQEntitySR> Composed(const NUQBaseUnknown_var& composer, std::string_view relationType) {
  return Structure::GetEntitiesRelatedToRelationFromEntity(GetSpecializedEntity(composer), kPrdModelerKey,
                                                           relationType);
}

NUQEntitySR Compose(const NUQBaseUnknown_var& composer, std::string_view type, std::string_view relationType) {
  return Structure::CreateComposedBusinessObject(NUQOmxSR<NUQIInstance>(composer), kPrdModelerKey, type, relationType);
}

// A failed composition needs no test here: naming skips a null object and the returned handle is
// null too.
SpecializedProfile CreateSpecializedProfile(const NUQQualificationProfileSR& profile, std::string_view type,
                                            std::string_view namePrefix) {
  const NUQEntitySR specialized = Compose(profile, type, kProfileToSpecializedProfile);
  Store::SetNameWithUuid(specialized, namePrefix);
  return GetSpecializedProfileInterface(specialized);
}

struct SpecializedProfiles {
  SpecializedProfile essential;
  SpecializedProfile prioritized;
};

SpecializedProfiles FindSpecializedProfiles(const NUQQualificationProfileSR& profile) {
  SpecializedProfiles found;
  const NUQOmxArray<NUQEntitySR> entities = Composed(profile, kProfileToSpecializedProfile);
  for (const NUQEntitySR& entity : entities) {
    const SpecializedProfile specialized = GetSpecializedProfileInterface(entity);
    if (Structure::DoesObjectSupportsType(entity, kEssentialProfile)) found.essential = specialized;
    if (Structure::DoesObjectSupportsType(entity, kPrioritizedProfile)) found.prioritized = specialized;
  }
  // The count catches duplicates, which the loop would overwrite unseen. Essential and prioritized
  // give 2 == 2, essential alone 1 == 1; two essential ones give 2 against 1, and a prioritized
  // one alone lacks the essential, so both of these cases return two null handles.
  const bool isSound = found.essential && entities.Size() == (found.prioritized ? 2 : 1);
  return isSound ? found : SpecializedProfiles();
}

// Lets a creation result pass straight in: null stays null, and an object whose attributes cannot
// be filled is reported as null though it already exists.
template <class Handle>
Handle Filled(const Handle& object, std::string_view type, const NUQInstanciationContext* context) {
  if (!object) return nullptr;
  // Without a context there is no proxy, and the filling runs with null in its place.
  const NUQIInstance_var proxy = context ? context->RetrieveProxy() : nullptr;
  const HRESULT result = NUQHyxPLMCoreServices::FillAttributesFromProxyOrBusinessLogicOnObject(
      object, Store::GetTypeFromDictionary(type), /*environment=*/nullptr, proxy, /*occasion=*/nullptr);
  return SUCCEEDED(result) ? object : nullptr;
}

}  // namespace

NUQIType_var NUQPrdMRepQualificationFactory::GetTypeFromDictionary(std::string_view name) {
  return NUQGlobalFunctions::GetTypeDictionary()->FindType(name);
}

void NUQPrdMRepQualificationFactory::SetNameWithUuid(const NUQBaseUnknown_var& object, std::string_view prefix) {
  const NUQIPsiModelAttributes_var attributes = object;
  // A name is a label: an object whose name cannot be written stays nameless.
  if (attributes) std::ignore = attributes->SetStringSva(NUQAttr::kName, WithUuid(prefix));
}

NUQQualificationSR NUQPrdMRepQualificationFactory::GetQualificationInterface(const Structure::Relation& relation) {
  const NUQEntitySR entity = GetSpecializedEntity(relation);
  return entity ? entity->QueryComponent<NUQIPrdMultiRepQualification>() : nullptr;
}

NUQQualificationSR NUQPrdMRepQualificationFactory::GetQualificationOfEntity(const NUQEntitySR& entity) {
  return OnlyQualification(Structure::GetRelationsFromEntity(entity, kPrdModelerKey, kQualificationRelation));
}

NUQQualificationSR NUQPrdMRepQualificationFactory::CreateQualificationRelation(const NUQEntitySR& entity,
                                                                               std::string_view type) {
  NUQQualificationSR qualification =
      GetQualificationInterface(Structure::CreateDaisyRelationFromEntity(entity, kPrdModelerKey, type));
  if (qualification) SetCoreNameWithUuid(qualification.Get(), "");
  return qualification;
}

bool NUQPrdMRepQualificationFactory::IsQualificationType(std::string_view name) {
  const NUQIType_var type = GetTypeFromDictionary(name);
  // A name the dictionary does not know gives a null type and so false, before IsaKindOf is
  // reached. Subtypes of the qualification relation pass.
  return type && type->IsaKindOf(GetTypeFromDictionary(kQualificationRelation));
}

NUQQualificationSR NUQPrdMRepQualificationFactory::CreateQualificationOnRep(const NUQNavRepReferenceSR& rep,
                                                                            std::string_view type) {
  // Both tests come before the relation is made, so a refused type leaves the representation as it
  // was.
  if (type == kQualificationAllRep || !IsQualificationType(type)) return nullptr;
  return CreateQualificationRelation(GetSpecializedEntity(rep), type);
}

NUQQualificationSR NUQPrdMRepQualificationFactory::GetQualificationOfRep(const NUQNavRepReferenceSR& rep) {
  return OnlyQualification(Structure::GetRelationsFromRepReference(rep, kPrdModelerKey, kQualificationRelation));
}

void NUQPrdMRepQualificationFactory::DeleteQualificationOfRep(const NUQNavRepReferenceSR& rep) {
  Structure::DeleteRelationsFromRepReference(rep, kPrdModelerKey, kQualificationRelation);
}

NUQQualificationSR NUQPrdMRepQualificationFactory::CreateFakeQualification(const SpecializedProfile& profile,
                                                                           std::string_view type) {
  // Tested first so that a wrong name leaves no empty entry behind.
  if (!IsQualificationType(type)) return nullptr;
  const NUQEntitySR entry = Compose(profile, kQualificationEntry, kSpecializedProfileToEntry);
  if (!entry) return nullptr;

  SetCoreNameWithUuid(entry.Get(), "FakeQualification_");
  // The relation goes from the entry to itself, which is how the entry is found again from its
  // qualification.
  return CreateQualificationRelation(entry, type);
}

NUQQualificationSR NUQPrdMRepQualificationFactory::FindQualificationOfType(const SpecializedProfile& profile,
                                                                           std::string_view type) {
  // Runs in the order the structure services give, not the one read back by ListQualifications. A
  // subtype matches too, so asking for a general type can return a more specific one.
  for (const NUQEntitySR& entry : Composed(profile, kSpecializedProfileToEntry)) {
    NUQQualificationSR qualification = GetQualificationOfEntity(entry);
    if (Structure::DoesObjectSupportsType(qualification, type)) return qualification;
  }
  return nullptr;
}

NUQQualifications NUQPrdMRepQualificationFactory::ListQualifications(const SpecializedProfile& profile) {
  NUQListPtrNUQIPLMComponent entries;
  // A listing that fails leaves the list empty: no qualifications.
  std::ignore = PLMPersistTreeOrderServices::GetChildrenInPersistedOrder(
      profile.Get(), kPrdModelerKey, GetTypeFromDictionary(kQualificationEntry), entries);
  NUQQualifications qualifications;
  for (const auto& entry : entries) {
    // An entry with no qualification, or more than one, is left out and takes up no position: of
    // three entries whose second is bare, the third is at position 2.
    if (const auto qualification = GetQualificationOfEntity(GetSpecializedEntity(entry))) {
      qualifications.Append(qualification);
    }
  }
  return qualifications;
}

HRESULT NUQPrdMRepQualificationFactory::PersistQualificationOrder(const SpecializedProfile& profile,
                                                                  const NUQQualifications& order) {
  if (!profile) return E_FAIL;
  NUQListPtrNUQIPLMComponent entries;
  for (const NUQQualificationSR& qualification : order) {
    // The order is kept on the entries, which are the profile's children, so each qualification is
    // traced back to its entry. One without an entry is skipped.
    if (const NUQIPLMComponent_var entry = GetFakeQualificationOfQualification(qualification)) entries.Append(entry);
  }
  return PLMPersistTreeOrderServices::PersistChildrenOrder(profile.Get(), kPrdModelerKey, entries);
}

void NUQPrdMRepQualificationFactory::DeleteFakeQualification(const SpecializedProfile& profile,
                                                             const NUQQualificationSR& qualification) {
  const NUQEntitySR entry = GetFakeQualificationOfQualification(qualification);
  // The membership test guards objects that are not entries of this profile. For a qualification
  // on a representation, the step above yields the representation itself, which would otherwise be
  // deleted.
  if (Composed(profile, kSpecializedProfileToEntry).Contains(entry)) Structure::DeleteAggregatedEntity(entry);
}

// The specialized profile itself stays and can take new entries.
void NUQPrdMRepQualificationFactory::RemoveAllFakeQualifications(const SpecializedProfile& profile) {
  Structure::DeleteAggregatedEntitiesRelatedToRelationsFromEntity(GetSpecializedEntity(profile), kPrdModelerKey,
                                                                  kSpecializedProfileToEntry);
}

NUQQualificationProfileSR NUQPrdMRepQualificationFactory::CreateQualificationProfile() {
  const NUQQualificationProfileSR profile =
      GetProfileInterface(Structure::CreateBusinessObject(kPrdModelerKey, kQualificationProfile));
  if (!profile) return nullptr;

  SetNameWithUuid(profile, "Profile_");
  // The essential profile must exist before the next line, which reaches it through
  // GetEssentialProfile. Each failure gives null, so a caller that gets a profile can count on one
  // essential entry.
  if (!CreateSpecializedProfile(profile, kEssentialProfile, "EssentialProfile_")) return nullptr;
  return profile->GetOrCreateEssentialQualification(kQualificationAllRep) ? profile : nullptr;
}

SpecializedProfile NUQPrdMRepQualificationFactory::CreatePrioritizedProfile(const NUQQualificationProfileSR& profile) {
  return CreateSpecializedProfile(profile, kPrioritizedProfile, "PrioritizedProfile_");
}

SpecializedProfile NUQPrdMRepQualificationFactory::GetEssentialProfile(const NUQQualificationProfileSR& profile) {
  // Null also when the prioritized side is wrong, as with two prioritized profiles, because the
  // shape is judged as a whole.
  return FindSpecializedProfiles(profile).essential;
}

SpecializedProfile NUQPrdMRepQualificationFactory::GetPrioritizedProfile(const NUQQualificationProfileSR& profile) {
  return FindSpecializedProfiles(profile).prioritized;
}

void NUQPrdMRepQualificationFactory::DeletePrioritizedProfile(const NUQQualificationProfileSR& profile) {
  Structure::DeleteAggregatedEntity(GetSpecializedEntity(GetPrioritizedProfile(profile)));
}

NUQQualificationSR NUQPrdMRepQualificationFactory::InstantiateQualificationOnRep(
    const NUQNavRepReferenceSR& rep, std::string_view type, const NUQInstanciationContext* context) {
  // Tests for any relation at all instead of calling GetQualificationOfRep, whose null can also
  // mean that there are two or more.
  if (!Structure::GetRelationsFromRepReference(rep, kPrdModelerKey, kQualificationRelation).IsEmpty()) return nullptr;
  return Filled(CreateQualificationOnRep(rep, type), type, context);
}

NUQQualificationProfileSR NUQPrdMRepQualificationFactory::InstantiateQualificationProfile(
    const NUQInstanciationContext* context) {
  // The filling comes last, when the essential profile and its first entry are there.
  return Filled(CreateQualificationProfile(), kQualificationProfile, context);
}
