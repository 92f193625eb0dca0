/*
 * Creates, finds, lists and deletes relations through the relation services and checks results
 * together with what the recorder noted. Position and graphic relations are owned by an instance
 * such as leftDoor, with a path that starts below it; repositionability relations are owned by a
 * reference such as door or hinge. Reports pile up in the recorder during a test, so a test clears
 * it before it checks the reports of one later step.
 */
#include "NUQPLMLifeCycle.h"
#include "NUQPrdPGPConstants.h"
#include "NUQPrdSRPathServices.h"
#include "SharedSubAssemblyTest.h"

namespace {

using namespace NUQPrdSRServices;
using testing::HasSubstr;
namespace Services = NUQPrdSRServices;

const PrdSRPathName& kPosition = NUQPrdPGPConstants::SR_ON_INST_PMR_PATH;
// Relations are created under a path name but looked up by role, so this role and kPosition must
// go together.
const PrdSRRole& kPositionRole = NUQPrdPGPConstants::SR_ON_INST_PMR_ROLE;
const PrdSRPathName& kGraphic = NUQPrdPGPConstants::SR_ON_INST_PGP_PATH;
const PrdSRPathName& kRepositionability = NUQPrdPGPConstants::SR_ON_REF_PMR_PATH;

using RelationServices = SharedSubAssemblyTest;

// Calling GetOrCreateSR twice must give one relation; the count is checked too, because equal
// facades alone would not rule out a second relation.
TEST_F(RelationServices, CreatesOnceAndFindsByRoleAndExactPath) {
  const Path path{topHinge, hingePin};
  const PLMLinkFacade relation = GetOrCreateSR(leftDoor.Get(), path, kPositionRole, kPosition);
  EXPECT_EQ(GetOrCreateSR(leftDoor.Get(), path, kPositionRole, kPosition), relation);
  EXPECT_EQ(CountRelations(leftDoor, kPosition), 1);

  std::unique_ptr<PLMLinkFacade> found;
  EXPECT_EQ(FindSR(leftDoor.Get(), Path{}, kPositionRole, found), E_INVALIDARG);
  // A prefix, a suffix and an extension of the stored path are no match. The answer is still S_OK,
  // so a caller has to look at found and not only at the result.
  for (const Path& other : {Path{topHinge}, Path{hingePin}, Path{topHinge, hingePin, pinShape}}) {
    EXPECT_EQ(FindSR(leftDoor.Get(), other, kPositionRole, found), S_OK);
  }
  // Neither role nor path matches: nothing is found.
  std::ignore = FindSR(rightDoor.Get(), path, kPositionRole, found);
  std::ignore = FindSR(leftDoor.Get(), path, NUQPrdPGPConstants::SR_ON_INST_PGP_ROLE, found);
  EXPECT_EQ(found, nullptr);

  bool hasAny = false;
  EXPECT_EQ(Services::PMR::ScopesAnyNewPMRPosition(*leftDoor, hasAny), S_OK);
  EXPECT_TRUE(hasAny);
  // car is a reference and leftDoor an instance, so both calls get the wrong kind of owner. That
  // is E_FAIL, not S_OK with false.
  EXPECT_EQ(Services::PMR::ScopesAnyNewPMRPosition(*car, hasAny), E_FAIL);
  EXPECT_EQ(Services::PMR::ScopesAnyNewPMRRepositionability(*leftDoor, hasAny), E_FAIL);
  EXPECT_EQ(DeleteAllSRs(*leftDoor, kPosition), S_OK);
  EXPECT_EQ(HasAnySemanticRelation(*leftDoor, kPosition, hasAny), S_OK);
  EXPECT_FALSE(hasAny);
  // The facade refers to the relation and keeps no copy, so it turns null once the relation is
  // deleted through its owner.
  EXPECT_TRUE(relation.IsNull());
  EXPECT_THAT(recorder.events, IsEmpty());
}

// CreateSR does not look for an existing relation, so two calls leave two equal ones.
// GetOrCreateSR then reports the duplicate, creates nothing and takes the one made first.
TEST_F(RelationServices, ReportsDuplicatesAndTakesTheOldest) {
  const PLMLinkFacade oldest = CreateSR(leftDoor.Get(), Path{topHinge}, kPosition);
  CreateSR(leftDoor.Get(), Path{topHinge}, kPosition);
  EXPECT_EQ(GetOrCreateSR(leftDoor.Get(), Path{topHinge}, kPositionRole, kPosition), oldest);
  EXPECT_THAT(recorder.Reports(), ElementsAre(HasSubstr("at least 2 SRs with same Role")));
}

TEST_F(RelationServices, RefusesMalformedPathsAndOwners) {
  // The cases are an empty path, a null element, and a reference ahead of another element. A
  // reference may be pointed to when it is the whole path, as Path{pin} is further on.
  for (const Path& path : {Path{}, Path{topHinge, nullptr}, Path{hinge, hingePin}}) {
    EXPECT_THROW(CreateSR(leftDoor.Get(), path, kPosition), NUQPreconditionError);
  }
  // A null owner or an unknown path name gives a null facade, while a malformed path throws.
  EXPECT_TRUE(CreateSR(nullptr, Path{topHinge}, kPosition).IsNull());
  EXPECT_TRUE(CreateSR(leftDoor.Get(), Path{topHinge}, PrdSRPathName("PathUnknown")).IsNull());

  // Clearing here leaves only the report of the next call, which finds no relation to take the
  // last of.
  recorder.Clear();
  EXPECT_TRUE(details::_GetLastSR(*leftDoor, kPosition).IsNull());
  EXPECT_THAT(recorder.Reports(), ElementsAre("size >= 1"));
}

TEST_F(RelationServices, ListsWhatCanBeFollowed) {
  // This instance is deleted after a relation points to it, which leaves a broken relation between
  // the valid ones.
  const Object gone = Instance("Gone", door, hinge);
  for (const Path& path : {Path{topHinge, hingePin, pinShape}, Path{gone}, Path{topHinge}, Path{pinShape}}) {
    CreateSR(leftDoor.Get(), path, kGraphic);
  }
  ASSERT_EQ(TryDelete(gone), S_OK);

  // The list starts with an entry to show that the call appends. Of the four relations, the one to
  // the deleted instance is skipped without failure, and the owner is put in front of the other
  // three paths.
  OccurrencePaths paths{Path{rightDoor}};
  EXPECT_EQ(PGP::AppendPGPOccsAndRepOccsPaths(*leftDoor, paths), S_OK);
  EXPECT_THAT(paths, ElementsAre(Path{rightDoor}, Path{leftDoor, topHinge, hingePin, pinShape},
                                 Path{leftDoor, topHinge}, Path{leftDoor, pinShape}));

  NUQOmxList<PLMIOmbVirtualObjectDescriptor> descriptors;
  ASSERT_EQ(GetSRsUnderOwner(leftDoor, kGraphic, descriptors, /*prefixWithOwner=*/true), S_OK);
  ASSERT_EQ(descriptors.Size(), 3);
  // A descriptor splits its path: the instances go to components and a final representation
  // instance goes to repInstance.
  EXPECT_THAT(descriptors[0]->GetDesignation().components, ElementsAre(leftDoor, topHinge, hingePin));
  EXPECT_EQ(descriptors[0]->GetDesignation().repInstance, pinShape);
  EXPECT_THAT(descriptors[1]->GetDesignation().components, ElementsAre(leftDoor, topHinge));
  // This call needs an empty list, unlike the appending one above; the three descriptors still in
  // it make it fail.
  EXPECT_EQ(GetSRsUnderOwner(leftDoor, kGraphic, descriptors, false), E_INVALIDARG);

  // A bare reference has no descriptor: the listing ends there.
  CreateSR(leftDoor.Get(), Path{pin}, kGraphic);
  descriptors.RemoveAll();
  EXPECT_EQ(GetSRsUnderOwner(leftDoor, kGraphic, descriptors, false), E_FAIL);
  // A failed listing keeps the descriptors built before the failure, so E_FAIL does not mean an
  // empty list.
  ASSERT_EQ(descriptors.Size(), 3);
  EXPECT_THAT(descriptors[2]->GetDesignation().components, IsEmpty());
  EXPECT_EQ(descriptors[2]->GetDesignation().repInstance, pinShape);
}

// The chain is counted from the lowest level up. For leftDoor, topHinge, hingePin, the hinge must
// grant {hingePin} and then the door {topHinge, hingePin}; a grant on the door alone counts 0,
// both count 2.
TEST_F(RelationServices, CountsAPositionOnlyWhileEveryLevelIsRepositionable) {
  const Path whole{leftDoor, topHinge, hingePin};
  const Path below{topHinge, hingePin};
  const auto expect = [&](std::size_t chain, HRESULT listing, int listed) {
    // Neither 9 nor a leftover value can pass for an answer, since the expected chains are 0, 1
    // and 2.
    std::size_t size = 9;
    bool areAll = false;
    OccurrencePaths paths;
    EXPECT_EQ(::PMR::internals::GetRepositionabilityChainSize(whole, size), S_OK);
    EXPECT_EQ(size, chain);
    EXPECT_EQ(::PMR::internals::AreAllSuffixesRepositionable(below, areAll), S_OK);
    // The path below leftDoor has two suffixes, so all of them are repositionable exactly when the
    // chain reaches 2.
    EXPECT_EQ(areAll, chain >= 2);
    EXPECT_EQ(Services::PMR::AppendRepositionedOccurrencesPaths(*leftDoor, paths), listing);
    EXPECT_EQ(paths.Size(), listed);
  };
  CreateSR(leftDoor.Get(), below, kPosition);
  CreateSR(door.Get(), below, kRepositionability);
  // The position exists but the hinge grants nothing, so it is left out of the listing without an
  // error.
  expect(0, S_OK, 0);
  CreateSR(hinge.Get(), Path{hingePin}, kRepositionability);
  expect(2, S_OK, 1);
  EXPECT_THAT(recorder.Reports(), IsEmpty());

  // A second equal grant on the door makes that level invalid: the chain falls from 2 to 1, the
  // hinge's own level, and the listing fails. The three queries in expect leave three reports.
  CreateSR(door.Get(), below, kRepositionability);
  expect(1, E_FAIL, 0);
  EXPECT_THAT(recorder.Reports(), testing::Contains(HasSubstr("2 identical PMR Repositionability")).Times(3));

  // Starts as true to show that the failing call writes false.
  bool areAll = true;
  ASSERT_EQ(TryDelete(leftDoor), S_OK);
  EXPECT_EQ(::PMR::internals::AreAllSuffixesRepositionable(whole, areAll), E_FAIL);
  EXPECT_FALSE(areAll);
}

// The relations are made in the order {topHinge, hingePin}, {gone}, {topHinge}. Removal runs from
// the last one back, so topHinge moves before hingePin.
TEST_F(RelationServices, WithdrawsRepositionabilityYoungestFirstAndLogsWhatIsDamaged) {
  const Object gone = Instance("Gone", door, hinge);
  for (const Path& path : {Path{topHinge, hingePin}, Path{gone}, Path{topHinge}}) {
    CreateSR(door.Get(), path, kRepositionability);
  }
  ASSERT_EQ(TryDelete(gone), S_OK);
  Place(topHinge, Translation(1, 2, 3));
  // Marked as saved so that the modified state checked below can come only from the removal.
  EXPECT_EQ(NUQPLMLifeCycle::MarkSaved(topHinge.Get()), S_OK);
  recorder.Clear();

  EXPECT_EQ(Services::PMR::RemoveAllSRsOnRef(*door), S_OK);
  EXPECT_EQ(CountRelations(door, kRepositionability), 0);
  EXPECT_TRUE(NUQPLMLifeCycle::IsModified(topHinge.Get()));
  EXPECT_EQ(Stored(topHinge, NUQAttr::kMatrix[0]), NUQOmxAny(1.0));
  ASSERT_THAT(recorder.Reports(), ElementsAre("PRD_RemoveAllPMRSRsOnRef_BadSR1"));
  // The number is E_FAIL printed as a signed decimal. The broken relation is logged and still
  // removed, as the count of 0 shows.
  EXPECT_EQ(recorder.diagnostics[0].text, "GetTargetComponents returned-2147467259");
  Objects moved;
  for (const NUQPLMEvent& event : recorder.events) {
    if (event.action == Action::Move) moved.AppendAll(event.objects);
  }
  EXPECT_THAT(moved, ElementsAre(topHinge, hingePin));

  // Removing from a reference that has no relations left succeeds; only the unloaded reference
  // fails.
  EXPECT_EQ(Services::PMR::RemoveAllSRsOnRef(*door), S_OK);
  EXPECT_EQ(NUQPLMLifeCycle::Unload(door.Get()), S_OK);
  EXPECT_EQ(Services::PMR::RemoveAllSRsOnRef(*door), E_FAIL);
}

}  // namespace
