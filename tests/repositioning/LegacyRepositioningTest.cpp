#include "NUQIPLMRepositionable.h"
#include "NUQIScopingObjectForOldPGPPMRPrivateReps.h"
#include "NUQPLMLifeCycle.h"
#include "RepositioningTest.h"

namespace {

using NUQPrdOccPositionServices::donotuse::GetDescriptionOfMovableObject;

class LegacyRepositioning : public RepositioningTest {
 protected:
  static Objects MovingTogether(const Objects& path) {
    Objects description{nullptr};
    EXPECT_EQ(GetDescriptionOfMovableObject(path, description), S_OK);
    return description;
  }

  static bool IsFlexible(const Object& reference) {
    return Ask(As<NUQIPLMRepositionableDefinition>(reference), &NUQIPLMRepositionableDefinition::HasMovableSubPaths);
  }
};

TEST_F(LegacyRepositioning, TheLongestFollowedSubPathMovesWithTheFirstInstance) {
  const Object pin = Add(doorRef, hingeRef);
  EXPECT_THAT(MovingTogether(toHinge), ElementsAre(car));
  LoosenInLegacyModel({door, pin});
  EXPECT_THAT(MovingTogether(toHinge), ElementsAre(car));
  EXPECT_THAT(MovingTogether({car, door}), ElementsAre(car));
  LoosenInLegacyModel({door});
  EXPECT_THAT(MovingTogether(toHinge), ElementsAre(car, door));
  EXPECT_THAT(MovingTogether({car, door, nullptr}), ElementsAre(car, door));
  EXPECT_THAT(MovingTogether({car, door, pin}), ElementsAre(car, door, pin));

  for (const Objects& path : {Objects{}, Objects{nullptr, door}, Objects{carRef, door}}) {
    Objects description{car};
    EXPECT_EQ(GetDescriptionOfMovableObject(path, description), E_INVALIDARG);
    EXPECT_THAT(description, IsEmpty());
  }
}

TEST_F(LegacyRepositioning, RemovingAnInstanceWithdrawsTheSubPathsThatItBegins) {
  const Object otherDoor = Add(carRef, doorRef);
  LoosenInLegacyModel({otherDoor});
  LoosenInLegacyModel({otherDoor, hinge});
  EXPECT_FALSE(As<NUQIPLMRepositionable>(door)->GetImpactedDefinition());
  EXPECT_EQ(As<NUQIPLMRepositionable>(otherDoor)->GetImpactedDefinition(), carRef);

  ASSERT_EQ(TryRemove(carRef, otherDoor), S_OK);
  EXPECT_FALSE(IsFlexible(carRef));
  EXPECT_EQ(Level({door})->SetRepositionable(), S_OK);
}

TEST_F(LegacyRepositioning, ASubPathEndsWithAnyOfItsInstances) {
  LoosenInLegacyModel({door, hinge});
  ASSERT_EQ(TryRemove(doorRef, hinge), S_OK);
  EXPECT_FALSE(IsFlexible(carRef));
  EXPECT_EQ(NUQGetRepositionableFactory()->SetRepositionable({door, hinge}), E_INVALIDARG);
  EXPECT_EQ(Level({door})->SetRepositionable(), S_OK);
}

TEST_F(LegacyRepositioning, ItsPositionsKeepTheCurrentModelAwayUntilTheyAreRemoved) {
  Loosen({door});
  RepositionInLegacyModel(toHinge, Translation(0, 0, 7));
  EXPECT_THAT(Target({car, door})->SetPosition(kQuarterTurn), IsRefusedWith("ProductERR_2323"));

  EXPECT_EQ(As<NUQIScopingObjectForOldPGPPMRPrivateReps>(car)->RemoveLegacyPositions(), S_OK);
  EXPECT_THAT(Absolute(toHinge), IsAt(Translation(10, 20, 30)));
  EXPECT_EQ(Target({car, door})->SetPosition(kQuarterTurn), S_OK);
}

TEST_F(LegacyRepositioning, ANewVersionStartsWithoutIt) {
  LoosenInLegacyModel({door});
  NUQEntitySR version;
  ASSERT_EQ(NUQPLMLifeCycle::CreateVersion(carRef.Get(), version), S_OK);
  EXPECT_FALSE(IsFlexible(version));
  EXPECT_EQ(Level({Children(version).First()})->SetRepositionable(), S_OK);
}

}  // namespace
