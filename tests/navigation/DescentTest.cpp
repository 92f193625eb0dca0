/*
 * Checks whether one reference lies below another in the product structure, directly or through
 * several levels. The queries climb from the lower reference through its instances to the
 * references that hold them, and IsReferenceAParent accordingly takes the lower one first. The
 * remaining tests cover finding an instance's reference and listing children.
 */
#include "NUQIPC2Component.h"
#include "NUQPrdNavigationServices.h"
#include "NavigationTest.h"

using namespace NUQPrdNavigationServices;
using Descent = CarTest;

namespace {

NUQNavReferenceSR Nav(const Object& reference) { return AsNavReference(reference); }
NUQPLMID_Simple IdOf(const Object& reference) { return As<NUQIPC2Component>(reference)->GetPLMID(); }

}  // namespace

TEST_F(Descent, IsStrictAndTransitive) {
  const Object garage = Reference("Garage");
  const Object parked = Instance("Parked", garage, car);

  EXPECT_TRUE(IsReferenceAParent(Nav(door), Nav(garage)));
  EXPECT_FALSE(IsReferenceAParent(Nav(garage), Nav(door)));
  EXPECT_FALSE(IsReferenceAParent(Nav(door), Nav(door)));
  EXPECT_FALSE(IsReferenceAParent(nullptr, Nav(door)));
  EXPECT_TRUE(IsReferenceADirectParent(Nav(bolt), Nav(car)));
  EXPECT_FALSE(IsReferenceADirectParent(Nav(door), Nav(garage)));

  // The null entry is passed over, and in the next call door does not count as its own child.
  EXPECT_TRUE(IsOneReferenceAChild(Nav(garage), {nullptr, Nav(door)}));
  EXPECT_FALSE(IsOneReferenceAChild(Nav(door), {Nav(door), Nav(car)}));
  EXPECT_TRUE(IsReferenceAParentOfOne({IdOf(garage), IdOf(door)}, Nav(garage)));
  EXPECT_FALSE(IsReferenceAParentOfOne({IdOf(garage), IdOf(door)}, Nav(door)));
}

TEST_F(Descent, LeavesOutAnInstanceAtTheFirstLevelOnly) {
  const Object garage = Reference("Garage");
  const NUQNavInstanceSR parked(Instance("Parked", garage, car));
  // The exclusion bears on instances of the lower reference itself: car hangs in garage by parked
  // alone, but door still reaches garage through parked, and reaches car by rightDoor when
  // leftDoor is left out.
  EXPECT_FALSE(IsReferenceAParent(Nav(car), Nav(garage), parked));
  EXPECT_TRUE(IsReferenceAParent(Nav(door), Nav(garage), parked));
  EXPECT_TRUE(IsReferenceAParent(Nav(door), Nav(car), AsNavInstance(leftDoor)));
}

TEST_F(Descent, MeetingTheTopEndsThatLevelOnly) {
  const Object shelf = Reference("Shelf");
  Instance("Spare", shelf, bolt);

  EXPECT_TRUE(IsOneReferenceAParent(Nav(bolt), Nav(door), {Nav(door)}));
  EXPECT_FALSE(IsOneReferenceAParent(Nav(doorBolt), Nav(door), {Nav(car)}));
  // The bolt's first instance lies under the door, so those under the car and the shelf are not looked at.
  EXPECT_FALSE(IsOneReferenceAParent(Nav(bolt), Nav(door), {Nav(car), Nav(shelf)}));

  const Object washer = Reference("Washer");
  const Object box = Reference("Box");
  Instance("", bolt, washer);
  Instance("", box, washer);
  Instance("", shelf, box);
  // The climb from washer goes to bolt and box. Meeting door above bolt ends the search there, yet
  // box is still followed and leads to shelf.
  EXPECT_TRUE(IsOneReferenceAParent(Nav(washer), Nav(door), {Nav(shelf)}));
}

TEST_F(Descent, IsAnsweredAtOnceOnSharedAndOnDeepStructures) {
  // With two instances a level the first structure has 2^40 paths from top to bottom, so a
  // reference must not be climbed again for each path; the second, 100,000 levels deep, could
  // exhaust the stack of a plain recursion.
  for (const Objects& levels : {Levels(41, 2), Levels(100'000, 1)}) {
    const NUQNavReferenceSR top = Nav(levels.First());
    const NUQNavReferenceSR bottom = Nav(levels.Last());
    EXPECT_TRUE(IsReferenceAParent(bottom, top));
    EXPECT_FALSE(IsOneReferenceAParent(bottom, top, {Nav(car)}));
    EXPECT_FALSE(IsOneReferenceAChild(top, {Nav(car)}));
  }
}

TEST_F(Descent, GivesTheReferenceOfEitherKindOfInstance) {
  bool isProduct = false;
  EXPECT_EQ(GetRefOrRepRef(doorBolt, isProduct), bolt);
  EXPECT_TRUE(isProduct);
  EXPECT_EQ(GetRefOrRepRef(doorShape, isProduct), shape);
  EXPECT_FALSE(isProduct);
  // Set to true beforehand so that the reset to false on a non-instance shows.
  isProduct = true;
  EXPECT_EQ(GetRefOrRepRef(door, isProduct), nullptr);
  EXPECT_FALSE(isProduct);
}

TEST_F(Descent, ListsChildrenOfReferencesOnly) {
  NUQListPtrNUQIPLMClientCoreSpecializedEntity children;
  EXPECT_TRUE(ListChildrenOfType(door, children, {NUQPLMCoreType::RepInstance, NUQPLMCoreType::Instance}));
  EXPECT_FALSE(ListChildrenOfType(doorShape, children, {NUQPLMCoreType::Instance}));
  EXPECT_THAT(children, ElementsAre(doorShape, doorBolt));
}
