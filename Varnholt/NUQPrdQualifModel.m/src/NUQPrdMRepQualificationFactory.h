#pragma once

#include "NUQIDelegateInstanciation.h"
#include "NUQIPrdMRepSpecializedQualificationProfile.h"
#include "NUQIPrdMultiRepQualificationProfile.h"
#include "NUQPLMBasicStructureServices.h"

/// The store of the qualification model.
///
/// A qualification is a relation from an entity to itself. A profile composes an essential and at most one prioritized
/// profile; each of those composes ordered entries, the fake qualifications, which carry one qualification each.
/// Every failure gives null. A name that is no qualification type is refused before anything changes.
class NUQPrdMRepQualificationFactory {
 public:
  using SpecializedProfile = NUQOmxSR<NUQIPrdMRepSpecializedQualificationProfile>;

  static NUQIType_var GetTypeFromDictionary(std::string_view name);
  static bool IsQualificationType(std::string_view name);
  /// Does nothing for an object without model attributes.
  static void SetNameWithUuid(const NUQBaseUnknown_var& object, std::string_view prefix);

  /// The caller has checked the type with `IsQualificationType`.
  static NUQQualificationSR CreateQualificationRelation(const NUQEntitySR& entity, std::string_view type);
  static NUQQualificationSR GetQualificationInterface(const NUQPLMBasicStructureServices::Relation& relation);
  /// Null unless the entity carries exactly one.
  static NUQQualificationSR GetQualificationOfEntity(const NUQEntitySR& entity);

  /// Null for "WEQQualificationRelation_ALL_REP", which only a profile can ask for.
  static NUQQualificationSR CreateQualificationOnRep(const NUQNavRepReferenceSR& rep, std::string_view type);
  static NUQQualificationSR GetQualificationOfRep(const NUQNavRepReferenceSR& rep);
  static void DeleteQualificationOfRep(const NUQNavRepReferenceSR& rep);

  static NUQQualificationSR CreateFakeQualification(const SpecializedProfile& profile, std::string_view type);
  /// The oldest entry of the type or of a subtype.
  static NUQQualificationSR FindQualificationOfType(const SpecializedProfile& profile, std::string_view type);
  static NUQQualifications ListQualifications(const SpecializedProfile& profile);
  static HRESULT PersistQualificationOrder(const SpecializedProfile& profile, const NUQQualifications& order);
  static void DeleteFakeQualification(const SpecializedProfile& profile, const NUQQualificationSR& qualification);
  static void RemoveAllFakeQualifications(const SpecializedProfile& profile);

  static NUQQualificationProfileSR CreateQualificationProfile();
  static SpecializedProfile CreatePrioritizedProfile(const NUQQualificationProfileSR& profile);
  /// Both are null unless the store holds the essential profile alone, or one of each.
  static SpecializedProfile GetEssentialProfile(const NUQQualificationProfileSR& profile);
  static SpecializedProfile GetPrioritizedProfile(const NUQQualificationProfileSR& profile);
  static void DeletePrioritizedProfile(const NUQQualificationProfileSR& profile);

  /// These also fill in the attributes; when that fails the object stays in the store. A representation that is
  /// qualified already is refused.
  static NUQQualificationSR InstantiateQualificationOnRep(const NUQNavRepReferenceSR& rep, std::string_view type,
                                                          const NUQInstanciationContext* context);
  static NUQQualificationProfileSR InstantiateQualificationProfile(const NUQInstanciationContext* context);
};
