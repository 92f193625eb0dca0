/*
 * Checks the services that ask about types, follow and delete relations, and reset what is stored
 * on instances. Relations run from a source to a target; the relation tests build a few on the car
 * structure, query them by type and check what survives a deletion. Failures come in different
 * shapes, such as null or false from queries, an HRESULT from edits and NUQPreconditionError for
 * unsuitable arguments, and the tests pin down which one applies.
 */
#include "NUQIPLMRepositionableDefinition.h"
#include "NUQIRepositionableFactory.h"
#include "NUQIScopingObjectForOldPGPPMRPrivateReps.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMLifeCycle.h"
#include "NavigationTest.h"
#include "ScopedComponent.h"

using namespace NUQTypeName;
using Services = NUQPLMBasicStructureServices;
using BasicStructure = CarTest;

namespace {

constexpr NUQModelerKey kKey = NUQPsiPrdModelerKeyRegistration::PrdModelerKey;

// Makes a relation of the positioning type unless another is named; the result is null when the
// type is unknown or an end is missing.
Services::Relation Relate(const Object& source, const Object& target, std::string_view type = kPositioningArch) {
  return Services::CreateRelationFromEntity(NUQEntitySR(source), NUQEntitySR(target), kKey, type);
}

}  // namespace

TEST_F(BasicStructure, TellsATypeFromItsBases) {
  const Object shell = Reference("Shell", kShellAxisSystemReference);
  EXPECT_TRUE(Services::DoesObjectSupportsType(shell, kAxisSystemReference));
  EXPECT_FALSE(Services::DoesObjectSupportsType(shell, kReferenceExtPos));
  EXPECT_FALSE(Services::DoesObjectSupportsType(shell, "Unknown"));
  EXPECT_FALSE(Services::DoesObjectSupportsType(nullptr, kReference));

  EXPECT_TRUE(Services::DoesObjectSupportsAsFirstKVType(shell, kShellAxisSystemReference));
  EXPECT_FALSE(Services::DoesObjectSupportsAsFirstKVType(shell, kAxisSystemReference));
  // Neither the missing object nor the unknown name has a type; the two absences must not compare
  // as equal.
  EXPECT_FALSE(Services::DoesObjectSupportsAsFirstKVType(nullptr, "Unknown"));
}

TEST_F(BasicStructure, TellsReferencesFromInstances) {
  // An empty list passes, as it holds nothing that is not a product reference; one instance or
  // null spoils the whole list.
  EXPECT_TRUE(Services::AreReferencesProducts({}));
  EXPECT_TRUE(Services::AreReferencesProducts({car, door}));
  EXPECT_FALSE(Services::AreReferencesProducts({car, leftDoor}));
  EXPECT_FALSE(Services::AreReferencesProducts({car, nullptr}));

  NUQIPLMProducts_var reference;
  EXPECT_EQ(Services::GetProductReference(nullptr, reference), E_INVALIDARG);
  EXPECT_EQ(Services::GetProductReference(leftDoor, reference), S_OK);
  EXPECT_EQ(reference, door);
  EXPECT_EQ(Services::GetProductReference(car, reference), S_OK);
  ASSERT_EQ(TryDelete(leftDoor), S_OK);
  // A failed call leaves the output alone, so it still holds car from the earlier call.
  EXPECT_EQ(Services::GetProductReference(leftDoor, reference), E_FAIL);
  EXPECT_EQ(reference, car);
}

TEST_F(BasicStructure, FollowsRelationsBothWays) {
  const NUQNavReferenceSR from(car);
  const NUQNavReferenceSR to(door);
  EXPECT_EQ(Relate(car, door, "Unknown"), nullptr);
  EXPECT_EQ(Relate(car, nullptr), nullptr);
  ASSERT_NE(Relate(car, door), nullptr);

  EXPECT_EQ(Services::GetReferenceRelatedToRelationFromReference(from, "", kPositioningArch), door);
  EXPECT_EQ(Services::GetReferenceRelatedFromRelationToReference(to, "", kPositioningArch), car);
  EXPECT_THAT(Services::GetReferencesRelatedFromRelationToReference(to, "", kPositioningArch), ElementsAre(car));
  EXPECT_EQ(Services::GetReferencesRelatedToRelationFromReferenceCount(to, "", kPositioningArch), 0U);

  // shape is a representation reference, not a product. It still counts, giving 2, and keeps its
  // place in the list as null, while the single-result query gives null because the target is no
  // longer unique.
  Relate(car, shape);
  EXPECT_EQ(Services::GetReferenceRelatedToRelationFromReference(from, "", kPositioningArch), nullptr);
  EXPECT_EQ(Services::GetReferencesRelatedToRelationFromReferenceCount(from, "", kPositioningArch), 2U);
  EXPECT_THAT(Services::GetReferencesRelatedToRelationFromReference(from, "", kPositioningArch),
              ElementsAre(door, nullptr));
}

TEST_F(BasicStructure, DeletesTheLoadedTargetsOfRelations) {
  const NUQEntitySR profile = Services::CreateBusinessObject(kKey, kEssentialProfile);
  const auto compose = [&] {
    return Services::CreateComposedBusinessObject(NUQOmxSR<NUQIInstance>(car), kKey, kQualificationEntry,
                                                  kSpecializedProfileToEntry);
  };
  const NUQEntitySR composer(car);
  const NUQEntitySR first = compose();
  const NUQEntitySR second = compose();
  Relate(car, profile, kSpecializedProfileToEntry);
  // An unloaded target is passed over: three relations leave car, but the query gives two objects.
  ASSERT_EQ(NUQPLMLifeCycle::Unload(profile.Get()), S_OK);
  EXPECT_THAT(Services::GetEntitiesRelatedToRelationFromEntity(composer, kKey, kSpecializedProfileToEntry),
              ElementsAre(first, second));

  Services::DeleteAggregatedEntitiesRelatedToRelationsFromEntity(composer, kKey, kSpecializedProfileToEntry);
  EXPECT_TRUE(first->IsNull() && second->IsNull());
  EXPECT_FALSE(car->IsNull());
}

TEST_F(BasicStructure, DeletesRelationsOfASubtypeAndKeepsTheirEnds) {
  // The relation is of a more special type than the one asked for below; querying and deleting by
  // kQualificationRelation take in its subtypes.
  const auto loop = Services::CreateDaisyRelationFromEntity(NUQEntitySR(shape), kKey, kQualificationAllRep);
  const NUQNavRepReferenceSR representation(shape);
  EXPECT_THAT(Services::GetRelationsFromRepReference(representation, kKey, kQualificationRelation), ElementsAre(loop));

  Services::DeleteRelationsFromRepReference(representation, kKey, kQualificationRelation);
  EXPECT_TRUE(loop->IsNull());
  EXPECT_FALSE(shape->IsNull());
}

TEST_F(BasicStructure, ResetsTheFlagsOfDuplicatesUpToTheFirstFailure) {
  Store(leftDoor, NUQAttr::kHasInstanciationValue, true);
  Store(leftDoor, NUQAttr::kHasPGPRep, true);
  // The null fails while the first flag is being reset, so leftDoor loses that flag and keeps the
  // second. The work goes flag by flag over the list, and nothing is rolled back.
  EXPECT_EQ(Services::ResetAttributesOnDuplicateInstances({leftDoor, nullptr}), E_FAIL);
  EXPECT_EQ(Stored(leftDoor, NUQAttr::kHasInstanciationValue), NUQOmxAny(false));
  EXPECT_EQ(Stored(leftDoor, NUQAttr::kHasPGPRep), NUQOmxAny(true));

  EXPECT_EQ(Services::ResetAttributesOnDuplicateInstances({leftDoor}), S_OK);
  EXPECT_EQ(Stored(leftDoor, NUQAttr::kHasPGPRep), NUQOmxAny(false));
}

TEST_F(BasicStructure, WritesTheFixedFlagOnlyWhenItChanges) {
  // An unset flag counts as false, so there is nothing to write; car is a reference, for which the
  // call succeeds without an event.
  EXPECT_EQ(Services::SetIsFixedInstanceAttributeOnInstance(leftDoor, false), S_OK);
  EXPECT_EQ(Services::SetIsFixedInstanceAttributeOnInstance(car, true), S_OK);
  EXPECT_THAT(recorder.events, IsEmpty());
  EXPECT_EQ(Services::SetIsFixedInstanceAttributeOnInstance(leftDoor, true), S_OK);
  EXPECT_EQ(Stored(leftDoor, NUQAttr::kIsFixedInstance), NUQOmxAny(true));

  ASSERT_EQ(TryDelete(leftDoor), S_OK);
  EXPECT_EQ(Services::SetIsFixedInstanceAttributeOnInstance(leftDoor, false), E_FAIL);
  EXPECT_EQ(Services::SetIsFixedInstanceAttributeOnInstance(nullptr, true), E_FAIL);
  // A live relation breaks the precondition and throws, unlike null or a deleted instance, which
  // give E_FAIL.
  EXPECT_THROW(std::ignore = Services::SetIsFixedInstanceAttributeOnInstance(Relate(car, door), true),
               NUQPreconditionError);
}

TEST_F(BasicStructure, DropsOneKindOfLegacyOverload) {
  const NUQIPrdInstance_var instance = leftDoor;
  const NUQIScopingObjectForOldPGPPMRPrivateReps_var scope = leftDoor;
  ASSERT_NE(scope->GetLegacyOverloadManagerForEdit()->GetOverloadForEdit({leftDoor, doorBolt}), nullptr);

  using enum PLMOccurrenceSelectiveActivity;
  EXPECT_EQ(Services::RemovePersistentComponent(nullptr, Positions), E_INVALIDARG);
  EXPECT_EQ(Services::RemovePersistentComponent(instance.Get(), PLMOccurrenceSelectiveActivity{1}), E_FAIL);
  // The overload manager outlives this removal and goes with the positions, so the graphic
  // properties have to be removed first for both steps to show.
  EXPECT_EQ(Services::RemovePersistentComponent(instance.Get(), GraphicProperties), S_OK);
  EXPECT_NE(scope->GetLegacyOverloadManager(), nullptr);
  EXPECT_EQ(Services::RemovePersistentComponent(instance.Get(), Positions), S_OK);
  EXPECT_EQ(scope->GetLegacyOverloadManager(), nullptr);
}

TEST_F(BasicStructure, UnsetsTheMovablePathsThatBeginWithAnInstance) {
  const NUQIRepositionableFactory_var factory = NUQGetRepositionableFactory();
  const Objects paths[] = {{leftDoor}, {rightDoor, doorBolt}, {leftDoor, doorBolt}};
  for (const Objects& path : paths) ASSERT_EQ(factory->SetRepositionable(path), S_OK);
  const NUQIPrdInstance_var instance = leftDoor;
  {
    // Without a factory component the service cannot do its work and fails; the block ends the
    // replacement before the real run below.
    const auto noLegacyModel = ScopedComponent(std::string(kRepositionableFactoryName), nullptr);
    EXPECT_EQ(Services::UnsetRepositionableImpactedObjects(car, instance.Get()), E_FAIL);
  }

  EXPECT_EQ(Services::UnsetRepositionableImpactedObjects(car, instance.Get()), S_OK);
  for (const Objects& path : paths) {
    bool isMovable = false;
    EXPECT_EQ(factory->IsRepositionableInContext(path, isMovable), S_OK);
    // Two of the paths start with leftDoor and lose their mark; the one through rightDoor keeps
    // it, though it too ends in doorBolt.
    EXPECT_EQ(isMovable, path.First() == rightDoor);
  }
  EXPECT_THROW(std::ignore = Services::UnsetRepositionableImpactedObjects(nullptr, instance.Get()),
               NUQPreconditionError);
}
