#include "NUQIPLMClientCoreInstance.h"
#include "NUQIPLMPrivateAxisSystem.h"
#include "NUQPrdPositioningSRServices.h"
#include "NUQUFOServiceOutput.h"
#include "PositioningTest.h"

namespace {

class ShellInsertion : public PositioningTest {
 protected:
  static bool IsInProgress(const Object& reference) {
    return As<NUQIPLMPrivateAxisSystem>(reference)->IsAxisSystemOperationInProgress();
  }
  static Object ReferenceOf(const Object& instance) { return As<NUQIPLMClientCoreInstance>(instance)->GetReference(); }

  const Object shell = Shell();
};

TEST_F(ShellInsertion, WrapsAnAxisSystemThatTheRulesWouldHoldInPlace) {
  const Object secondDoor = Add(body, door);
  Add(car, doorNode);

  ASSERT_EQ(TryInsertShell(body, {doorInBody, secondDoor}, shell), S_OK);
  EXPECT_EQ(ReferenceOf(doorInBody), shell);
  EXPECT_EQ(ReferenceOf(secondDoor), shell);
  ASSERT_EQ(Children(shell).Size(), 1);
  EXPECT_EQ(ReferenceOf(Children(shell).First()), door);
  EXPECT_TRUE(IsFixed(Children(shell).First()));
  EXPECT_FALSE(IsInProgress(body));
  EXPECT_FALSE(IsInProgress(shell));
}

TEST_F(ShellInsertion, RaisesBothFlagsForTheNestedAddAndDeclaresNoReplacement) {
  std::vector<std::pair<bool, bool>> flagsAtCreation;
  const auto toEvents = NUQPLMCommonPrivateEventServices(kProductEventChannel).Subscribe([&](const NUQPLMEvent& event) {
    if (event.action == Action::Create && event.father == shell) {
      flagsAtCreation.emplace_back(IsInProgress(body), IsInProgress(shell));
    }
  });
  int declarations = 0;
  const auto toDeclarations = NUQUFOServiceOutput::Subscribe([&](const NUQUFOServiceOutput&) { ++declarations; });

  ASSERT_EQ(TryInsertShell(body, {doorInBody}, shell), S_OK);
  EXPECT_THAT(flagsAtCreation, ElementsAre(std::pair(true, true)));
  EXPECT_EQ(declarations, 0);
}

TEST_F(ShellInsertion, RefusesUnsuitableArgumentsBeforeAnyChange) {
  const Object foreignDoor = Add(elsewhere, door);
  const Object partInBody = Add(body, part);
  const Object shelf = Reference("Shelf");
  const Object doorOnShelf = Add(shelf, door);
  recorder.Clear();

  const std::tuple<Object, Objects, Object> cases[] = {
      {body, {}, shell},
      {body, {nullptr}, shell},
      {body, {doorInBody, nullptr}, shell},
      {body, {doorInBody, foreignDoor}, shell},
      {body, {doorInBody, roofInBody}, shell},
      {body, {partInBody}, shell},
      {shelf, {doorOnShelf}, shell},
      {body, {doorInBody}, AxisSystem("NoShell")},
      {body, {doorInBody}, nullptr},
  };
  for (const auto& [axisSystem, instances, candidate] : cases) {
    EXPECT_EQ(TryInsertShell(axisSystem, instances, candidate), E_INVALIDARG) << testing::PrintToString(instances);
    EXPECT_FALSE(IsInProgress(axisSystem));
  }
  EXPECT_EQ(ReferenceOf(doorInBody), door);
  EXPECT_THAT(recorder.events, IsEmpty());
  EXPECT_EQ(NUQError::NUQGetLastError(), nullptr);
}

TEST_F(ShellInsertion, RefusesAShellThatIsInUse) {
  const Object filled = Shell();
  Add(filled, door);
  const Object placed = Shell();
  Add(elsewhere, placed);
  const Object architecture = Shell();
  LogicalNode({architecture});
  const Object target = Shell();
  const Object targetInBody = Add(body, target);
  ASSERT_EQ(TryPosition(bolt, target), S_OK);
  ASSERT_EQ(TryRemove(body, targetInBody), S_OK);

  for (const Object& used : {filled, placed, architecture, target}) {
    EXPECT_EQ(NUQPrdPositioningSRServices::CheckIntegrityRulesBeforeInsertShell(Ref(body), Inst(doorInBody), Ref(used)),
              S_FALSE);
    EXPECT_EQ(TryInsertShell(body, {doorInBody}, used), E_INVALIDARG);
  }
  EXPECT_EQ(ReferenceOf(doorInBody), door);
  EXPECT_EQ(Children(filled).Size(), 1);
}

TEST_F(ShellInsertion, TheFlagSuspendsTheRulesUntilAnInsertionLowersIt) {
  Add(shell, door);
  As<NUQIPLMPrivateAxisSystem>(shell)->SetAxisSystemOperationInProgress();
  EXPECT_EQ(TryAdd(shell, roof), S_OK);
  EXPECT_FALSE(IsInProgress(body));

  EXPECT_EQ(TryInsertShell(shell, {}, Shell()), E_INVALIDARG);
  EXPECT_THAT(TryAdd(shell, handle), IsRefusedWith("ProductERR_3015"));
}

}  // namespace
