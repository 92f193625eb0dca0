#include "NUQIPrdPositioningSpecServicesFactory.h"
#include "NUQInstantiateComponent.h"
#include "NUQOmbCuteUniversalLink.h"
#include "NUQPLMClientCoreCnxCollectionMgr.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPrdPositioningSRServices.h"
#include "NUQPrdPositioningSpecConstants.h"
#include "NUQPrdPositioningSpecEvent.h"
#include "PositioningTest.h"

namespace {

using State = NUQPrdPositioningSpecEvent::NUQPrdPosSpecEventModificationType;

class Specification : public PositioningTest {
 protected:
  static NUQOmxArray<PrdComponentOrId> Targets(const Object& instance) {
    return As<NUQIPrdPositioningSpecTarget>(instance)->GetPositioningSpecTargets();
  }
  static PrdComponentOrId Loaded(const Object& target) { return As<NUQIPC2Component>(target); }

  NUQListPtrNUQIPLMNavInstance Owners(const Object& target) const {
    NUQListPtrNUQIPLMNavInstance owners{Inst(roofInBody)};
    EXPECT_EQ(services->GetPositioningSpecOwners(Ref(target), owners), S_OK);
    return owners;
  }

  void ExpectOnlyAnnouncement(const Object& instance, const Object& target, State before, State after) {
    // Writing the fixed flag is announced by the attribute layer.
    std::erase_if(recorder.events, [](const NUQPLMEvent& event) { return event.action == Action::ModifyAttributes; });
    ASSERT_THAT(recorder.Actions(), ElementsAre(Action::Message));
    const NUQPLMEvent& event = recorder.events.front();
    EXPECT_THAT(event.objects, ElementsAre(instance));
    for (const auto& [message, state] :
         {std::pair(event.firstMessage, before), std::pair(event.secondMessage, after)}) {
      const NUQOmxSR<NUQPrdPositioningSpecEvent> change(message);
      EXPECT_EQ(change->GetModificationType(), state);
      EXPECT_EQ(change->GetTargetId(), IdOf(target));
    }
    recorder.Clear();
  }

  const NUQIPrdPositioningSpecServicesFactory_var services =
      NUQInstantiateComponent<NUQIPrdPositioningSpecServicesFactory>("NUQPrdPositioningSpecServicesFactory");
};

TEST_F(Specification, IsAddedAndRemovedOnceEach) {
  recorder.Clear();
  ASSERT_EQ(TryPosition(bolt, roof), S_OK);
  ASSERT_EQ(TryPosition(bolt, roof), S_OK);
  EXPECT_THAT(Targets(bolt), ElementsAre(Loaded(roof)));
  EXPECT_THAT(Owners(roof), ElementsAre(bolt));
  EXPECT_TRUE(IsFixed(bolt));
  ExpectOnlyAnnouncement(bolt, roof, State::Absent, State::Present);

  ASSERT_EQ(TryUnposition(bolt, roof), S_OK);
  ASSERT_EQ(TryUnposition(bolt, roof), S_OK);
  EXPECT_FALSE(IsPositioned(bolt));
  EXPECT_THAT(Owners(roof), IsEmpty());
  EXPECT_FALSE(IsFixed(bolt));
  ExpectOnlyAnnouncement(bolt, roof, State::Present, State::Absent);
}

TEST_F(Specification, FixesAnOrdinaryInstanceUntilTheLastOneGoes) {
  ASSERT_EQ(TryPosition(bolt, roof), S_OK);
  ASSERT_EQ(TryPosition(bolt, handle), S_OK);
  EXPECT_THAT(Targets(bolt), ElementsAre(Loaded(roof), Loaded(handle)));
  ASSERT_EQ(TryUnposition(bolt, roof), S_OK);
  EXPECT_TRUE(IsFixed(bolt));
  ASSERT_EQ(TryUnposition(bolt, handle), S_OK);
  EXPECT_FALSE(IsFixed(bolt));

  const Object doorInCar = Add(car, doorNode);
  for (const bool isFixed : {false, true}) {
    Store(doorInCar, NUQAttr::kIsFixedInstance, isFixed);
    ASSERT_EQ(TryPosition(doorInCar, door), S_OK);
    EXPECT_EQ(IsFixed(doorInCar), isFixed);
    ASSERT_EQ(TryUnposition(doorInCar, door), S_OK);
    EXPECT_EQ(IsFixed(doorInCar), isFixed);
  }
}

TEST_F(Specification, IsRefusedWithoutATrace) {
  const Object shellOfRoof = Shell();
  ASSERT_EQ(TryInsertShell(body, {roofInBody}, shellOfRoof), S_OK);
  const Object doorInCar = Add(car, doorNode);
  const Object onShelf = Add(Reference("Shelf"), part);
  const Object underBareNode = Add(LogicalNode({}), part);
  recorder.Clear();

  const std::tuple<Object, Object, std::string> refusals[] = {
      {onShelf, roof, "ProductERR_3002"},       {bolt, elsewhere, "ProductERR_3005"},
      {underBareNode, roof, "ProductERR_3005"}, {bolt, handle, "ProductERR_3012"},
      {doorInCar, body, "ProductERR_3013"},     {doorInCar, shellOfRoof, "ProductERR_3006"},
  };
  for (const auto& [instance, target, error] : refusals) {
    EXPECT_THAT(TryPosition(instance, target), IsRefusedWith(error));
    EXPECT_FALSE(IsPositioned(instance));
  }
  EXPECT_EQ(TryPosition(bolt, nullptr), E_INVALIDARG);
  EXPECT_EQ(TryPosition(bolt, doorInBody), E_INVALIDARG);
  EXPECT_EQ(TryUnposition(bolt, nullptr), E_INVALIDARG);
  EXPECT_FALSE(IsPositioned(bolt));
  EXPECT_FALSE(IsFixed(bolt));
  EXPECT_THAT(recorder.events, IsEmpty());
}

TEST_F(Specification, NeitherContainsNorLiesInsideAnotherOfTheInstance) {
  ASSERT_EQ(TryPosition(bolt, door), S_OK);
  EXPECT_THAT(TryPosition(bolt, handle), IsRefusedWith("ProductERR_3008"));
  EXPECT_THAT(TryPosition(bolt, body), IsRefusedWith("ProductERR_3008"));
  EXPECT_THAT(services->CheckIntegrityRulesBeforeAddPositioningSpec(Inst(bolt), Ref(door)),
              IsRefusedWith("ProductERR_3008"));

  // The search above the target ends at the stop.
  EXPECT_EQ(services->CheckIntegrityRulesForPosSpecTargetAsSiblingOfPosSpecTargets(Ref(handle), Ref(door), {Ref(body)}),
            S_OK);
}

TEST_F(Specification, SeesTheComponentsOfItsNodeAsTheyAreNow) {
  const Object bolts[] = {Add(car, part), Add(car, part)};
  const Object doorInCar = Add(car, doorNode);
  EXPECT_THAT(TryPosition(bolt, handle), IsRefusedWith("ProductERR_3012"));

  // A second "PositioningArch" relation leaves the component without an architecture.
  const Object twin = Entity(NUQTypeName::kPositioningArch, {}, doorNode, roof);
  EXPECT_EQ(TryPosition(bolt, handle), S_OK);
  ASSERT_EQ(TryDelete(twin), S_OK);
  EXPECT_THAT(TryPosition(bolts[0], handle), IsRefusedWith("ProductERR_3012"));

  ASSERT_EQ(TryRemove(car, doorInCar), S_OK);
  EXPECT_EQ(TryPosition(bolts[0], handle), S_OK);
  EXPECT_EQ(TryPosition(bolts[1], handle), S_OK);
}

TEST_F(Specification, ReportsItsFlagsEvenWhenRefused) {
  const Object shell = Shell();
  ASSERT_EQ(TryInsertShell(body, {roofInBody}, shell), S_OK);
  bool isLogicalNode = false;
  bool isShellTarget = false;
  EXPECT_THAT(NUQPrdPositioningSRServices::CheckIntegrityRulesBeforeAddPositioningSpec(
                  Inst(Add(car, doorNode)), Ref(shell), isLogicalNode, isShellTarget),
              IsRefusedWith("ProductERR_3006"));
  EXPECT_TRUE(isLogicalNode);
  EXPECT_TRUE(isShellTarget);
}

TEST_F(Specification, OutlivesAnUnloadedOrDeletedTarget) {
  const Object doorInCar = Add(car, doorNode);
  ASSERT_EQ(TryPosition(doorInCar, door), S_OK);
  EXPECT_THAT(TryPosition(doorInCar, body), IsRefusedWith("ProductERR_3009"));

  const NUQPLMID_Simple doorId = IdOf(door);
  ASSERT_EQ(NUQPLMLifeCycle::Unload(door.Get()), S_OK);
  EXPECT_EQ(TryUnposition(doorInCar, door), S_OK);
  EXPECT_THAT(Targets(doorInCar), ElementsAre(PrdComponentOrId(doorId)));
  EXPECT_THAT(TryPosition(doorInCar, body), IsRefusedWith("ProductERR_3009"));

  ASSERT_EQ(TryPosition(bolt, roof), S_OK);
  ASSERT_EQ(TryRemove(body, roofInBody), S_OK);
  ASSERT_EQ(TryDelete(roof), S_OK);
  EXPECT_THAT(Targets(bolt), IsEmpty());
  EXPECT_TRUE(IsPositioned(bolt));
}

TEST_F(Specification, GoesWithItsInstance) {
  const Object second = Add(car, part);
  ASSERT_EQ(TryPosition(second, roof), S_OK);
  ASSERT_EQ(TryPosition(bolt, roof), S_OK);
  EXPECT_THAT(Owners(roof), ElementsAre(second, bolt));

  ASSERT_EQ(TryRemove(car, second), S_OK);
  EXPECT_THAT(Owners(roof), ElementsAre(bolt));
  EXPECT_FALSE(IsPositioned(second));
  EXPECT_THAT(TryPosition(second, roof), IsRefusedWith("ProductERR_3002"));
}

TEST_F(Specification, SurvivesAListenerThatRemovesItsInstance) {
  const Object second = Add(car, part);
  ASSERT_EQ(TryPosition(second, roof), S_OK);
  const NUQSubscription remover =
      NUQPLMCommonPrivateEventServices(kProductEventChannel).Subscribe([&](const NUQPLMEvent& event) {
        if (event.action == Action::ModifyAttributes || event.action == Action::Message)
          // The listener tries; the test looks at the specification.
          std::ignore = TryRemove(car, event.objects.First());
      });

  EXPECT_EQ(TryPosition(bolt, roof), E_UNEXPECTED);
  EXPECT_EQ(TryUnposition(second, roof), S_OK);
  EXPECT_TRUE(second->IsNull());
  EXPECT_THAT(Owners(roof), IsEmpty());
}

TEST_F(Specification, IsReportedAndSkippedWhenItPointsAtAPath) {
  NUQPLMClientCoreCnxCollectionMgr stored(NUQEntitySR(bolt).Get(), NUQPrdPositioningSpecConstants::SR_POSSPEC_PATH,
                                          uDefaultKey);
  ASSERT_EQ(stored.AppendTarget(NUQOmbCuteUniversalLink::Create(Objects{handleInDoor, handle}).value()), S_OK);
  ASSERT_EQ(TryPosition(bolt, roof), S_OK);
  recorder.Clear();

  EXPECT_THAT(Targets(bolt), ElementsAre(Loaded(roof)));
  EXPECT_THAT(recorder.Reports(), ElementsAre("pointedPath.Size() == 1"));
  EXPECT_THAT(Owners(handle), IsEmpty());
}

TEST_F(Specification, TheServicesObjectTellsItsOverloadsApart) {
  EXPECT_THAT(services->CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(Ref(doorNode), Ref(car)),
              IsRefusedWith("ProductERR_3011"));
  EXPECT_EQ(services->CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(Ref(doorNode), Ref(car), Ref(handle)),
            S_OK);
  EXPECT_THAT(
      services->CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(Ref(car), Ref(doorNode), Inst(doorInBody)),
      IsRefusedWith("ProductERR_3011"));
  EXPECT_EQ(services->CheckIntegrityRulesForProductStructureReferenceAdd(Ref(doorNode), Ref(car)), S_OK);

  ASSERT_EQ(TryPosition(bolt, door), S_OK);
  ASSERT_EQ(TryPosition(bolt, roof), S_OK);
  EXPECT_THAT(services->CheckIntegrityRulesForPosSpecTargetsAsParentOfPosArchTarget(Inst(bolt), Ref(doorNode)),
              IsRefusedWith("ProductERR_3009"));

  const Object shell = Shell();
  Add(shell, elsewhere);
  EXPECT_EQ(services->CheckIntegrityRulesForAxisSystemReferenceAdd(Ref(handle), Ref(shell)), S_OK);
  EXPECT_THAT(services->CheckIntegrityRulesBeforePaste(Ref(shell), Ref(handle)), IsRefusedWith("ProductERR_3015"));
}

}  // namespace
