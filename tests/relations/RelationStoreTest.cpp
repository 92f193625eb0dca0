/*
 * Checks the store beneath the relation services: the order of an owner's relations, the lookups
 * by target path and by last element, and what is left of a relation when its target or owner is
 * deleted, unloaded or copied. Relations are read back either from the owner or through the static
 * lookups of PLMLinkFacade, and both views have to agree after a change. A facade may be held past
 * the life of its relation; its calls then fail with a result code.
 */
#include "NUQEntityStore.h"
#include "NUQIPCCSRAttributes.h"
#include "NUQOmbLinkApplicativeServices.h"
#include "NUQOmbLinkStatusServices.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPathSuffixes.h"
#include "NUQPrdPGPConstants.h"
#include "NUQPrdPositioningSpecConstants.h"
#include "NUQPrdSRPathServices.h"
#include "SharedSubAssemblyTest.h"

namespace {

using NUQPrdSRServices::CreateSR;

const PrdSRPathName& kPosition = NUQPrdPGPConstants::SR_ON_INST_PMR_PATH;
const PrdSRRole& kPositionRole = NUQPrdPGPConstants::SR_ON_INST_PMR_ROLE;
const PrdSRPathName& kSpec = NUQPrdPositioningSpecConstants::SR_POSSPEC_PATH;
const NUQPLMTypeH kBlockType("Note");

class RelationStore : public SharedSubAssemblyTest {
 protected:
  // Positions start at 1. CountRelations is negative for a deleted owner, in which case the loop
  // does not run and the list is empty.
  static std::vector<PLMLinkFacade> Relations(const Object& owner, std::string_view pathName) {
    std::vector<PLMLinkFacade> relations;
    for (int position = 1; position <= CountRelations(owner, pathName); ++position) {
      relations.push_back(As<NUQIPC2Component>(owner)->GetSR(pathName, position));
    }
    return relations;
  }

  // A failed bind is recorded by the expectation but does not stop the test, so the handle is
  // returned either way.
  static NUQIPCCSRAttributes_var AttributesOf(const PLMLinkFacade& relation) {
    NUQIPCCSRAttributes_var attributes;
    EXPECT_EQ(NUQIPCCSRAttributes::Bind(relation, attributes), S_OK);
    return attributes;
  }

  static NUQOmxKeyValueBlock BlockOf(int value) {
    NUQOmxKeyValueBlock block;
    EXPECT_EQ(block.SetValue("value", value), S_OK);
    return block;
  }
};

// Each relation gets an instance of its own as target, so a lookup by path can match at most one
// of the twelve.
TEST_F(RelationStore, KeepsOrderAndIndexWhateverIsBroken) {
  std::vector<PLMLinkFacade> expected;
  for (int count = 0; count < 12; ++count) {
    expected.push_back(CreateSR(leftDoor.Get(), Path{Instance("Screw", door, pin)}, kPosition));
  }
  // The indexes apply to the shrinking list: 10 is the last of the 11 left after the first break,
  // and 5 the last of 6. Together they cover first, last, middle and repeated positions and leave
  // 4 relations.
  for (const int index : {0, 10, 4, 4, 0, 1, 5, 2}) {
    Path pointed;
    // The target has to be read before the break, since the lookups below need the path that the
    // relation used to have.
    ASSERT_EQ(expected[index].GetTargetComponents(pointed), S_OK);
    ASSERT_EQ(expected[index].Break(), S_OK);
    expected.erase(expected.begin() + index);
    EXPECT_THAT(PLMLinkFacade::GetLinksForSourceRoleAndTargetPath(leftDoor.Get(), kPositionRole, pointed), IsEmpty());
    EXPECT_THAT(PLMLinkFacade::GetPointingLinksThroughRelationLastElementAndRole(pointed.Last().Get(), kPositionRole),
                IsEmpty());
    // Skipping the listing after the two breaks at 4 lets three breaks follow one another without
    // the owner's relations being listed in between.
    if (index != 4) {
      EXPECT_EQ(Relations(leftDoor, kPosition), expected);
    }
  }

  // Each survivor must be found alone under its own path, although its position among the owner's
  // relations has shifted.
  for (const PLMLinkFacade& relation : expected) {
    Path pointed;
    // A broken relation gives what it still has.
    std::ignore = relation.GetTargetComponents(pointed);
    EXPECT_THAT(PLMLinkFacade::GetLinksForSourceRoleAndTargetPath(leftDoor.Get(), kPositionRole, pointed),
                ElementsAre(relation));
  }
}

// Compares two lookups: one takes a suffix as a path of its own, the other takes a start position
// in suffixes prepared once for the whole path.
TEST_F(RelationStore, FindsEachSuffixOfAPathReadOnceAsThatPath) {
  for (const Path& pointed :
       {Path{topHinge, hingePin}, Path{hingePin}, Path{topHinge}, Path{hingePin, pinShape}, Path{hingePin}}) {
    ASSERT_TRUE(CreateSR(leftDoor.Get(), pointed, kPosition));
  }

  // The total shows that the two lookups do not merely agree on finding nothing. The relation to
  // {topHinge} adds nothing to it, because none of the paths ends there.
  std::size_t found = 0;
  // The last two paths have a null and a reference before hingePin. Longer suffixes match nothing
  // there, but {hingePin} must still be found.
  for (const Path& path : {Path{leftDoor, topHinge, hingePin, pinShape}, Path{leftDoor, topHinge, hingePin},
                           Path{leftDoor, nullptr, hingePin}, Path{leftDoor, door, hingePin}}) {
    const NUQPathSuffixes suffixes(path);
    // The bound is included on purpose: first equal to the size stands for the empty suffix, on
    // which both lookups must also agree.
    for (std::size_t first = 0; first <= suffixes.Size(); ++first) {
      const std::vector<PLMLinkFacade> expected = PLMLinkFacade::GetLinksForSourceRoleAndTargetPath(
          leftDoor.Get(), kPositionRole, NUQObjectSpan(path).From(first));
      EXPECT_EQ(PLMLinkFacade::GetLinksForSourceRoleAndTargetSuffix(leftDoor.Get(), kPositionRole, suffixes, first),
                expected)
          << first;
      found += expected.size();
    }
  }
  // {hingePin, pinShape} once; {topHinge, hingePin} once; {hingePin}, which was made twice, in three paths.
  EXPECT_EQ(found, 8U);
}

TEST_F(RelationStore, OutlivesItsTargetAndTellsUnloadedFromDeleted) {
  for (const bool isDeleted : {false, true}) {
    const Object target = Reference("Datum");
    // Taken while the target is loaded, to be compared with the id that the relation itself keeps.
    const NUQPLMID_Simple id = As<NUQIPC2Component>(target)->GetPLMID();
    const PLMLinkFacade relation = CreateSR(leftDoor.Get(), Path{target}, kSpec);
    Path pointed;
    ASSERT_EQ(relation.GetTargetComponents(pointed), S_OK);
    EXPECT_THAT(pointed, ElementsAre(target));

    ASSERT_EQ(isDeleted ? TryDelete(target) : NUQPLMLifeCycle::Unload(target.Get()), S_OK);
    // Both cases fail to give the target, and the result code tells them apart: Unreachable after
    // an unload, Broken after a deletion.
    EXPECT_EQ(NUQOmbLinkStatusServices::GetLinkStatusFromRc(relation.GetTargetComponents(pointed)),
              isDeleted ? NUQOmbLinkStatus::Broken : NUQOmbLinkStatus::Unreachable);
    // pointed still held the target from the earlier call, so this shows that a failing call
    // empties its output.
    EXPECT_THAT(pointed, IsEmpty());
    EXPECT_EQ(relation.GetTargetId().AsSimple(), id);
    // An existing relation outlives its target, but a new one cannot be made to a target that is
    // unloaded or deleted.
    EXPECT_TRUE(CreateSR(leftDoor.Get(), Path{target}, kSpec).IsNull());
  }
  // One relation from each round is still counted, reachable or not.
  EXPECT_EQ(CountRelations(leftDoor, kSpec), 2);
}

TEST_F(RelationStore, GoesWithItsOwnerAndLeavesSafeFacades) {
  const PLMLinkFacade relation = CreateSR(leftDoor.Get(), Path{topHinge}, kPosition);
  const NUQIPCCSRAttributes_var attributes = AttributesOf(relation);
  EXPECT_EQ(relation.GetPointingObject(), leftDoor);

  ASSERT_EQ(TryDelete(leftDoor), S_OK);
  Path pointed;
  EXPECT_TRUE(relation.IsNull());
  // Deleting the owner takes the relation along. The facade and the attributes taken earlier can
  // still be called; they answer null or E_FAIL.
  EXPECT_EQ(relation.GetPointingObject(), nullptr);
  EXPECT_EQ(relation.GetTargetComponents(pointed), E_FAIL);
  EXPECT_EQ(relation.Break(), E_FAIL);
  EXPECT_EQ(attributes->SetBlock(kBlockType, BlockOf(1)), E_FAIL);
  // A negative count sets a deleted owner apart from a living one without relations, which gives
  // 0.
  EXPECT_LT(CountRelations(leftDoor, kPosition), 0);
  // topHinge belongs to door and outlives leftDoor, so the lookup from the target's side must have
  // dropped the relation as well.
  EXPECT_THAT(PLMLinkFacade::GetPointingLinksThroughRelationLastElementAndRole(topHinge.Get(), kPositionRole),
              IsEmpty());
}

TEST_F(RelationStore, ReplacesABlockAndRemovesAnEmptyOne) {
  const NUQIPCCSRAttributes_var attributes = AttributesOf(CreateSR(leftDoor.Get(), Path{topHinge}, kPosition));
  NUQOmxKeyValueBlock block;
  EXPECT_EQ(attributes->SetBlock(kBlockType, BlockOf(1)), S_OK);
  EXPECT_EQ(attributes->SetBlock(kBlockType, BlockOf(2)), S_OK);
  // The type is built anew from the same name, so blocks are matched by the value of the type and
  // not by the object used to set them.
  ASSERT_EQ(attributes->GetBlock(NUQPLMTypeH("Note"), block), S_OK);
  EXPECT_EQ(*block.Find("value"), NUQOmxAny(2));
  // An absent block is S_FALSE, which is not an error code; a check for failure alone would miss
  // it.
  EXPECT_EQ(attributes->GetBlock(NUQPLMTypeH("Other"), block), S_FALSE);

  // Setting an empty block removes the entry, so afterwards it reads as one that was not set.
  EXPECT_EQ(attributes->SetBlock(kBlockType, {}), S_OK);
  EXPECT_EQ(attributes->GetBlock(kBlockType, block), S_FALSE);
}

// A copy keeps a relation only if its path still makes sense below the copy's reference.
// {topHinge} needs door, while {pin} is a bare reference and holds under any.
TEST_F(RelationStore, PassesOnToACopyWhatStillHoldsForIt) {
  EXPECT_EQ(AttributesOf(CreateSR(leftDoor.Get(), Path{topHinge}, kPosition))->SetBlock(kBlockType, BlockOf(7)), S_OK);
  CreateSR(leftDoor.Get(), Path{pin}, kSpec);
  const auto copyOf = [&](const Object& reference) -> Object {
    return NUQEntityStore::Current().Copy(NUQEntity::Of(leftDoor.Get()), NUQEntity::From(car.Get()),
                                          NUQEntity::From(reference.Get()));
  };

  const Object twin = copyOf(door);
  // A second copy is deleted before the first is read, so twin must have a relation and attributes
  // that do not depend on it.
  ASSERT_EQ(TryDelete(copyOf(door)), S_OK);
  ASSERT_EQ(CountRelations(twin, kPosition), 1);
  NUQOmxKeyValueBlock block;
  EXPECT_EQ(AttributesOf(Relations(twin, kPosition).front())->GetBlock(kBlockType, block), S_OK);

  // The copy points to a reference without topHinge: the position is dropped and the relation to
  // pin stays.
  const Object stranger = copyOf(Reference("Hatch"));
  EXPECT_EQ(CountRelations(stranger, kPosition), 0);
  EXPECT_EQ(CountRelations(stranger, kSpec), 1);
}

TEST_F(RelationStore, FindsEachPointingOwnerOnce) {
  const auto owners = [](const Object& target, const NUQOmbFilterOnInverseLink& filter) {
    return NamesOf(NUQOmbLinkApplicativeServices::FindPointingObjectsInSessionV2(target, filter));
  };
  // rightDoor gets two relations to pin. Owners come back in the order of their first relation,
  // without the repeat.
  for (const Object& owner : {rightDoor, car, leftDoor, rightDoor}) CreateSR(owner.Get(), Path{pin}, kSpec);
  CreateSR(leftDoor.Get(), Path{topHinge, hingePin}, kPosition);

  // The lookup goes by the last element of the path, so it finds a relation that reaches hingePin
  // through topHinge.
  EXPECT_EQ(PLMLinkFacade::GetPointingLinksThroughRelationLastElementAndRole(hingePin.Get(), kPositionRole),
            Relations(leftDoor, kPosition));

  NUQOmbFilterOnInverseLink filter;
  EXPECT_THAT(owners(pin, filter), ElementsAre("RightDoor", "Car", "LeftDoor"));
  // The filter object is reused, so each setting adds to the earlier ones. car is a reference and
  // drops out here.
  filter.SetLateTypeFilter("PCCMemWEQInstance");
  EXPECT_THAT(owners(pin, filter), ElementsAre("RightDoor", "LeftDoor"));
  // hingePin is pointed to only as the end of a longer path. Such owners are listed once the VO
  // filter is switched on, whereas pin needed no such setting.
  EXPECT_THAT(owners(hingePin, filter), IsEmpty());
  filter.SetIncludingVOFilter(true);
  EXPECT_THAT(owners(hingePin, filter), ElementsAre("LeftDoor"));
  filter.SetLinkTypeFilter(NUQOmbLinkType::Structural);
  EXPECT_THAT(owners(pin, filter), IsEmpty());
}

}  // namespace
