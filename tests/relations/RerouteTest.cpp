/*
 * Checks that relations owned by an instance follow it to another version of its reference. A test
 * creates relations with Override, makes leftDoor point to the new version and then calls
 * TryReroute with the old reference. Paths are rewritten within the existing relations, so facades
 * taken earlier show the new elements.
 */
#include "NUQIPLMNavInstance.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPrdPGPConstants.h"
#include "NUQPrdSRPathServices.h"
#include "SharedSubAssemblyTest.h"

namespace {

const PrdSRRole& kRole = NUQPrdPGPConstants::SR_ON_INST_PGP_ROLE;

class Reroute : public SharedSubAssemblyTest {
 protected:
  PLMLinkFacade Override(const Path& path) const {
    return NUQPrdSRServices::CreateSR(leftDoor.Get(), path, NUQPrdPGPConstants::SR_ON_INST_PGP_PATH);
  }
  // Only the old reference is passed; the new one is what leftDoor points to at that moment. Point
  // therefore has to run before this call.
  HRESULT TryReroute(const Object& oldReference) const {
    return NUQPrdSRServices::RerouteSRsDuringReplace(As<NUQIPLMNavInstance>(leftDoor),
                                                     As<NUQIPLMNavReference>(oldReference), kRole);
  }

  static Object NewVersion(const Object& reference) {
    NUQEntitySR version;
    EXPECT_EQ(NUQPLMLifeCycle::CreateVersion(reference.Get(), version), S_OK);
    return version;
  }
  // Gives the counterpart of the instance that was added last to the older version, as a new
  // version lists its children in the same order.
  static Object LastChild(const Object& reference) {
    NUQOmxList<NUQIPC2Component> children;
    EXPECT_EQ(As<NUQIPC2Component>(reference)->HasAggregatedComponents(children), S_OK);
    return children.Last();
  }
  static Path Pointed(const PLMLinkFacade& relation) {
    Path path;
    EXPECT_EQ(relation.GetTargetComponents(path), S_OK);
    return path;
  }
};

TEST_F(Reroute, FollowsANewVersionEvenOnceTheOldElementsAreGone) {
  const PLMLinkFacade relation = Override({topHinge, hingePin, pinShape});
  const Object newDoor = NewVersion(door);
  Point(leftDoor, newDoor);
  // The old first element is gone before the reroute, so its counterpart must be found without it.
  // hingePin and pinShape stay as they are, because hinge has no new version.
  ASSERT_EQ(TryDelete(topHinge), S_OK);

  ASSERT_EQ(TryReroute(door), S_OK);
  const Path expected{LastChild(newDoor), hingePin, pinShape};
  EXPECT_EQ(Pointed(relation), expected);
  // The lookup by path must know the rewritten path too, not just the relation.
  EXPECT_THAT(PLMLinkFacade::GetLinksForSourceRoleAndTargetPath(leftDoor.Get(), kRole, expected),
              ElementsAre(relation));
}

TEST_F(Reroute, NeedsTwoVersionsOfOneReference) {
  EXPECT_EQ(TryReroute(nullptr), E_INVALIDARG);
  // leftDoor still points to door, so old and new are the same reference; hinge is no version of
  // door at all. A real other version is accepted even when there is nothing to reroute.
  EXPECT_EQ(TryReroute(door), E_UNEXPECTED);
  EXPECT_EQ(TryReroute(hinge), E_UNEXPECTED);
  EXPECT_EQ(TryReroute(NewVersion(door)), S_OK);
}

TEST_F(Reroute, ChangesNothingWhenOneElementHasNoCounterpart) {
  const Object newDoor = NewVersion(door);
  // Lock is added to door after newDoor was made, so it has no counterpart there. That one failure
  // also keeps the relation to topHinge unchanged, although topHinge does have a counterpart.
  Override({Instance("Lock", door, pin)});
  const PLMLinkFacade relation = Override({topHinge});
  Point(leftDoor, newDoor);

  EXPECT_EQ(TryReroute(door), E_FAIL);
  EXPECT_THAT(Pointed(relation), ElementsAre(topHinge));
}

TEST_F(Reroute, StaysWithinOneVersionOfASubAssembly) {
  const Object newHinge = NewVersion(hinge);
  // door now holds hinge through topHinge and newHinge through BottomHinge. Only the first element
  // may change; switching the second to hingePin would lead into the other version of the hinge.
  const PLMLinkFacade relation = Override({Instance("BottomHinge", door, newHinge), LastChild(newHinge)});
  const Object newDoor = NewVersion(door);
  Point(leftDoor, newDoor);

  ASSERT_EQ(TryReroute(door), S_OK);
  EXPECT_THAT(Pointed(relation), ElementsAre(LastChild(newDoor), LastChild(newHinge)));
}

TEST_F(Reroute, VisitsASharedSubAssemblyOnce) {
  Object level = pin;
  // Each level holds the next one twice, which makes 2 to the power of 60 paths over 60 levels. A
  // walk by path would not end in useful time; a walk by reference meets 60 levels.
  for (int depth = 0; depth < 60; ++depth) {
    const Object below = Reference("Level");
    Instance("One", level, below);
    Instance("Other", level, below);
    level = below;
  }
  Override({Instance("Lock", door, pin)});
  Point(leftDoor, NewVersion(door));
  EXPECT_EQ(TryReroute(door), S_OK);
}

}  // namespace
