/*
 * Tests what pasting and cloning do to an instance that is positioned on another object. The tests
 * position an instance, take a clipboard record of it with Copy or Cut, and then paste that record
 * under several fathers. Refusals are compared by error code, and the owners of the specifications
 * on a target show which copies are positioned on it.
 */
#include "Clipboard.h"
#include "NUQIPLMProductCloneInstance.h"
#include "NUQPrdPositioningSRServices.h"
#include "PositioningTest.h"
#include "RepresentationBuilder.h"

using namespace Clipboard;

namespace {

class PositionedCopies : public PositioningTest {
 protected:
  static NUQPrdPositioningSRServices::Instances PositionedOn(const Object& target) {
    NUQPrdPositioningSRServices::Instances owners;
    EXPECT_EQ(NUQPrdPositioningSRServices::GetPositioningSpecOwners(Ref(target), owners), S_OK);
    return owners;
  }

  // The clones land in the fixture's list, so a test can read them after checking the result.
  HRESULT TryClone(const Object& father, const Object& instance) {
    return As<NUQIPLMProductCloneInstance>(father)->CloneInstances({instance}, clones);
  }

  const Object shelf = Reference("Shelf");
  NUQListPtrNUQIPLMComponent clones;
};

TEST_F(PositionedCopies, KeepTheirSpecificationsWhereTheTargetsBelong) {
  ASSERT_EQ(TryPosition(bolt, roof), S_OK);
  const Object record = Copy({{bolt}});
  EXPECT_THAT(PositionedOn(roof), ElementsAre(bolt));
  EXPECT_EQ(RefusalOf(shelf, record), "ProductERR_3017");
  EXPECT_EQ(RefusalOf(doorNode, record), "ProductERR_3005");

  const Object copy = Paste(car, record, {car});
  EXPECT_TRUE(IsFixed(copy));
  ASSERT_EQ(TryClone(car, bolt), S_OK);
  EXPECT_THAT(PositionedOn(roof), ElementsAre(bolt, copy, clones.First()));
}

TEST_F(PositionedCopies, AreCheckedByWhatWasCopiedOnceTheOriginalIsGoneOrChanged) {
  ASSERT_EQ(TryPosition(bolt, roof), S_OK);
  const Object changed = Copy({{bolt}});
  // Both records are taken before the bolt is unpositioned below, so the checks on them cannot
  // rely on the state that the bolt has later.
  const Object cut = Cut({{Paste(car, changed)}});
  ASSERT_EQ(TryUnposition(bolt, roof), S_OK);
  EXPECT_THAT(PositionedOn(roof), IsEmpty());

  for (const Object& record : {changed, cut}) {
    EXPECT_EQ(RefusalOf(shelf, record), "ProductERR_3017");
    EXPECT_EQ(RefusalOf(doorNode, record), "ProductERR_3005");
    EXPECT_TRUE(IsPositioned(Paste(car, record)));
  }
  // The bolt has lost its specification by now, so a cut of it goes under the shelf, which refused
  // the earlier records.
  EXPECT_FALSE(IsPositioned(Paste(shelf, Cut({{bolt}}))));
}

TEST_F(PositionedCopies, OfLogicalNodesAreFixedAndNestedAsTheirArchitectures) {
  const Object doorInCar = Paste(car, Copy({{doorNode}}));
  EXPECT_TRUE(IsFixed(doorInCar));
  EXPECT_TRUE(IsFixed(Paste(car, Copy({{doorInCar}}), {car})));
  // The same paste leaves a plain bolt unfixed, so it is the copied logical node that makes the
  // difference.
  EXPECT_FALSE(IsFixed(Paste(car, Copy({{bolt}}), {car})));
  EXPECT_EQ(RefusalOf(car, Copy({{LogicalNode({elsewhere})}})), "ProductERR_3011");
}

TEST_F(PositionedCopies, FailWithoutAnErrorUnderANodeThatHasNoArchitecture) {
  const Object bare = LogicalNode({});
  EXPECT_EQ(TryPaste(bare, Copy({{bolt}})), E_FAIL);
  EXPECT_THAT(Children(bare), IsEmpty());
}

TEST_F(PositionedCopies, LeaveAShellItsOneChild) {
  const Object doorInCar = Add(car, doorNode);
  const Object shell = Shell();
  ASSERT_EQ(TryInsertShell(body, {doorInBody}, shell), S_OK);
  const Object doorInShell = Children(shell).First();
  EXPECT_EQ(RefusalOf(shell, Copy({{elsewhere}})), "ProductERR_3015");
  EXPECT_EQ(RefusalOf(shell, Copy({{Rep::Shape("Shape")}})), "ProductERR_3015");

  ASSERT_EQ(TryPosition(doorInCar, shell), S_OK);
  EXPECT_THAT(TryClone(shell, doorInShell), IsRefusedWith("ProductERR_3007"));
  EXPECT_THAT(Children(shell), ElementsAre(doorInShell));
}

}  // namespace
