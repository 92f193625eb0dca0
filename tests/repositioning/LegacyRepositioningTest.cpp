/*
 * Checks the legacy model, in which a reference grants movable sub-paths of its instances and
 * positions are kept under a scoping object such as car. Grants are made first, then instances are
 * removed, versions created or positions deleted, to see which grants and positions survive.
 * Several tests end with a call of the current model, which is accepted only once the legacy data
 * no longer stands in its way.
 */
#include "NUQIPLMRepositionable.h"
#include "NUQIScopingObjectForOldPGPPMRPrivateReps.h"
#include "NUQInstancePathIds.h"
#include "NUQPLMLifeCycle.h"
#include "RepositioningTest.h"

namespace {

using NUQPrdOccPositionServices::donotuse::GetDescriptionOfMovableObject;

class LegacyRepositioning : public RepositioningTest {
 protected:
  static Objects MovingTogether(const Objects& path) {
    // Starts with a null element, so a call that appended instead of replacing would show it.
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
  // This grant leads to pin, not to hinge, and a longer grant does not imply {door}. So car still
  // moves alone on both paths.
  LoosenInLegacyModel({door, pin});
  EXPECT_THAT(MovingTogether(toHinge), ElementsAre(car));
  EXPECT_THAT(MovingTogether({car, door}), ElementsAre(car));
  LoosenInLegacyModel({door});
  EXPECT_THAT(MovingTogether(toHinge), ElementsAre(car, door));
  // A null ends the path that is followed. With pin at the end, both {door} and {door, pin} match
  // and the longer one wins.
  EXPECT_THAT(MovingTogether({car, door, nullptr}), ElementsAre(car, door));
  EXPECT_THAT(MovingTogether({car, door, pin}), ElementsAre(car, door, pin));

  // The path must begin with an instance: nothing, null and a reference are refused, and the
  // earlier content of the output is cleared.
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
  // A grant belongs to the instance with which it begins, so door has none even though it shares
  // its reference with otherDoor.
  EXPECT_FALSE(As<NUQIPLMRepositionable>(door)->GetImpactedDefinition());
  EXPECT_EQ(As<NUQIPLMRepositionable>(otherDoor)->GetImpactedDefinition(), carRef);

  ASSERT_EQ(TryRemove(carRef, otherDoor), S_OK);
  // carRef is flexible as long as one sub-path remains, so both that began with otherDoor must
  // have gone with it.
  EXPECT_FALSE(IsFlexible(carRef));
  EXPECT_EQ(Level({door})->SetRepositionable(), S_OK);
}

TEST_F(LegacyRepositioning, ASubPathEndsWithAnyOfItsInstances) {
  LoosenInLegacyModel({door, hinge});
  // hinge is the end of the sub-path and is removed from doorRef, while the grant is held by
  // carRef. The removal has to reach the grants of the references above as well.
  ASSERT_EQ(TryRemove(doorRef, hinge), S_OK);
  EXPECT_FALSE(IsFlexible(carRef));
  EXPECT_EQ(NUQGetRepositionableFactory()->SetRepositionable({door, hinge}), E_INVALIDARG);
  EXPECT_EQ(Level({door})->SetRepositionable(), S_OK);
}

TEST_F(LegacyRepositioning, ItsPositionsKeepTheCurrentModelAwayUntilTheyAreRemoved) {
  Loosen({door});
  RepositionInLegacyModel(toHinge, Translation(0, 0, 7));
  // The legacy position lies on the longer path down to hinge, yet it also blocks {car, door} for
  // the current model.
  EXPECT_THAT(Target({car, door})->SetPosition(kQuarterTurn), IsRefusedWith("ProductERR_2323"));

  EXPECT_EQ(As<NUQIScopingObjectForOldPGPPMRPrivateReps>(car)->RemoveLegacyPositions(), S_OK);
  // Without the legacy position, the instances' own positions add up again: 10 from car, 20 from
  // door, 30 from hinge.
  EXPECT_THAT(Absolute(toHinge), IsAt(Translation(10, 20, 30)));
  EXPECT_EQ(Target({car, door})->SetPosition(kQuarterTurn), S_OK);
}

TEST_F(LegacyRepositioning, ANewVersionStartsWithoutIt) {
  LoosenInLegacyModel({door});
  NUQEntitySR version;
  ASSERT_EQ(NUQPLMLifeCycle::CreateVersion(carRef.Get(), version), S_OK);
  EXPECT_FALSE(IsFlexible(version));
  // The version has instances of its own, so the grant is made on its first child and not on door.
  EXPECT_EQ(Level({Children(version).First()})->SetRepositionable(), S_OK);
}

TEST_F(LegacyRepositioning, ARunOfAPathFindsWhatThePathItselfFinds) {
  const Object pin = Add(doorRef, hingeRef);
  LoosenInLegacyModel({door});
  LoosenInLegacyModel({door, hinge});
  LoosenInLegacyModel({door, pin});
  // Granted and withdrawn again, so that both lookups can be checked for not finding a stale
  // entry.
  ASSERT_EQ(NUQGetRepositionableFactory()->UnsetRepositionable({door, pin}), S_OK);
  const NUQIScopingObjectForOldPGPPMRPrivateReps_var positions = car;
  for (const Objects& path : {Objects{car, door}, Objects{car, door, hinge}}) {
    ASSERT_NE(positions->GetLegacyOverloadManagerForEdit()->GetOverloadForEdit(path), nullptr);
  }
  const NUQIRepositionableFactory_var factory = NUQGetRepositionableFactory();
  const NUQILegacyOverloadManager_var manager = positions->GetLegacyOverloadManager();

  int movable = 0;
  int overloaded = 0;
  // The last two paths have a reference or a null in the middle, and no run of them may match.
  const Objects paths[] = {
      {car, door, hinge}, {car, door, pin}, {otherCar, door, hinge}, {car, doorRef, hinge}, {car, nullptr, hinge}};
  for (const Objects& path : paths) {
    const NUQInstancePathIds ids(path);
    // Runs go from first up to but not including last, so the equal bounds also cover the empty
    // run.
    for (std::size_t last = 0; last <= ids.Size(); ++last) {
      std::vector<std::size_t> movableEnds;
      for (std::size_t first = 0; first <= last; ++first) {
        const Objects run(path.begin() + static_cast<std::ptrdiff_t>(first),
                          path.begin() + static_cast<std::ptrdiff_t>(last));
        bool isMovable = false;
        // Starts opposite to isMovable, so a call that succeeds without writing its answer would
        // be noticed.
        bool isRunMovable = true;
        ASSERT_EQ(factory->IsRepositionableInContext(run, isMovable), S_OK);
        ASSERT_EQ(factory->IsRunRepositionableInContext(ids.Of(first, last), isRunMovable), S_OK);
        EXPECT_EQ(isRunMovable, isMovable) << first << " to " << last;
        const NUQBaseUnknown_var overload = manager->GetOverload(run);
        EXPECT_EQ(manager->GetOverloadOfRun(ids.Of(first, last)), overload) << first << " to " << last;
        // Lengths are gathered with first rising, so the longest comes first, and ListMovableEnds
        // must keep that order. In the first path up to 3, only {door, hinge} is movable, which
        // gives 2.
        if (isMovable) movableEnds.push_back(last - first);
        movable += isMovable ? 1 : 0;
        overloaded += overload ? 1 : 0;
      }
      // The preset entry shows that the call replaces the list.
      std::vector<std::size_t> lengths{99};
      ASSERT_EQ(factory->ListMovableEnds(ids, last, lengths), S_OK);
      EXPECT_EQ(lengths, movableEnds) << "up to " << last;
    }
  }
  // {door} and {door, hinge} in the first three paths but {door, pin}; {car, door} in the first two.
  EXPECT_EQ(movable, 5);
  // Two for {car, door}, and one for {car, door, hinge} in the first path.
  EXPECT_EQ(overloaded, 3);
}

}  // namespace
