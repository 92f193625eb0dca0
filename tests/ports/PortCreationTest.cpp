#include "KnowledgeValues.h"
#include "LinkableTest.h"
#include "NUQBusinessRules.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQICCPObject.h"
#include "NUQIOmbPortsLocator.h"
#include "NUQIPLMNavEntity.h"
#include "NUQIPublicationInternalFactory.h"
#include "PLMIPublications.h"
#include "PLMPSISessionHelpers.h"
#include "PortBuilder.h"

using namespace NUQAttr;
using testing::Pair;

class PortCreation : public LinkableTest {
 protected:
  /// The creations and removals of ports since the last call.
  std::vector<std::pair<Action, Object>> TakeEvents(const Object& owner) {
    std::vector<std::pair<Action, Object>> taken;
    for (const NUQPLMEvent& event : std::exchange(recorder.events, {})) {
      if (event.entityType != NUQPLMModelerEventEntityType::Port) continue;
      EXPECT_EQ(event.father, owner);
      EXPECT_TRUE(event.flag);
      taken.emplace_back(event.action, event.objects.First());
    }
    return taken;
  }

  static int Count(const NUQIPLMPorts_var& owner) {
    int count = -1;
    EXPECT_EQ(owner->CountPorts(count), S_OK);
    return count;
  }

  HRESULT CreateWith(const Parameters& publicParameters, const Parameters& controlledParameters) {
    return As<NUQIPublicationInternalFactory>(door)->CreatePublicationWithParameters(
        NUQPLMType::Find(NUQTypeName::kPort), publicParameters, controlledParameters, created.Out(),
        NUQIPLMPort::ClassId());
  }

  static NUQIInstance_var Proxy(const Parameters& values, std::string_view type = NUQTypeName::kPort) {
    NUQIInstance_var proxy = NUQHyxPLMCoreServices::CreateProxy(TypeNamed(type));
    for (const NUQIHyxParm_var& value : values) EXPECT_EQ(proxy->SetValue(value->Name(), value), S_OK);
    return proxy;
  }

  Object created;
};

TEST_F(PortCreation, GivesEitherKindOfOwnerAPortThatIsFoundEveryWayUntilItIsRemoved) {
  for (const auto& [owner, pointed] : {std::pair(handle, Plo({}, shape1, face)), std::pair(shape, face)}) {
    const NUQIPLMPorts_var ports = owner;
    NUQIPLMPort_var port;
    EXPECT_EQ(Count(owner), 0);
    ASSERT_EQ(ports->CreatePort(nullptr, "Grip", nullptr, pointed, port), S_OK);
    EXPECT_THAT(TakeEvents(owner), ElementsAre(Pair(Action::Create, port)));
    EXPECT_EQ(Stored(port, kFunctionalName), "Grip");
    EXPECT_EQ(As<NUQIInstance>(port)->Type(), TypeNamed("WEQPort"));
    EXPECT_EQ(port->Owner(), owner);

    EXPECT_EQ(ports->CreatePort(nullptr, "Other", nullptr, nullptr, port), E_INVALIDARG);
    EXPECT_THAT(Port::TryPublish(owner, "Grip"), IsRefusedWith("ProductERR_2302"));
    EXPECT_EQ(Count(owner), 1);
    EXPECT_EQ(Port::Find(owner, "Grip"), port);
    EXPECT_THAT(Port::Names(owner), ElementsAre("Grip"));
    NUQIOmbPortNamingInterface_var located;
    NUQUnicodeString name;
    ASSERT_EQ(As<NUQIOmbPortsLocator>(owner)->GetPortFromName("Grip", located), S_OK);
    EXPECT_EQ(located->GetPortName(name), S_OK);
    EXPECT_EQ(name, "Grip");

    ASSERT_EQ(ports->RemovePortByName("Grip"), S_OK);
    EXPECT_THAT(TakeEvents(owner), ElementsAre(Pair(Action::Remove, port)));
    EXPECT_EQ(Count(owner), 0);
    EXPECT_EQ(ports->FindPort("Grip", port), E_FAIL);
    EXPECT_EQ(ports->RemovePortByName("Grip"), E_FAIL);
  }
}

TEST_F(PortCreation, PlacesThePortUnderItsOwnerWhileItLives) {
  const NUQIPrdObject_var port = Port::Publish(door, "Hinge");
  Object object;
  NUQPLMCoreType coreType{};
  EXPECT_EQ(port->FatherProduct(), door);
  EXPECT_EQ(port->RootFather(), door);
  EXPECT_EQ(As<NUQIInstance>(port)->GetOwner(), door);
  EXPECT_EQ(As<NUQICCPObject>(port)->GetCCPContainer(object.Out()), S_OK);
  EXPECT_EQ(object, door);
  EXPECT_EQ(As<NUQIPLMNavEntity>(port)->GetPLMCoreType(coreType), S_OK);
  EXPECT_EQ(coreType, NUQPLMCoreType::Port);

  ASSERT_EQ(As<NUQIPLMPorts>(door)->RemovePort(port.Get()), S_OK);
  NUQILinkableObject_var pointed;
  int status = 0;
  EXPECT_EQ(port->GetFatherProduct(object.Out(), CLSID_NUQBaseUnknown), E_FAIL);
  EXPECT_EQ(As<NUQIInstance>(port)->GetOwner(), nullptr);
  EXPECT_EQ(As<NUQIPLMPort>(port)->GetPointedObject(pointed), E_FAIL);
  EXPECT_EQ(As<NUQIPLMPort>(port)->SetPointedObject(handle1), E_FAIL);
  EXPECT_EQ(As<NUQIPLMPort>(port)->GetStatus(status, kPublicationBroken), E_FAIL);
}

TEST_F(PortCreation, RefusesBadArgumentsWithoutAnErrorOrAPort) {
  const NUQIPLMPorts_var ports = door;
  NUQIPLMPort_var port;
  // Refused, so that an older error is current.
  std::ignore = TryAdd(door, car);
  EXPECT_EQ(Port::TryPublish(door, ""), E_INVALIDARG) << "an older error is not taken for this call's";
  EXPECT_EQ(Port::TryPublish(door, "Weld", nullptr, NUQTypeName::kConnection), E_INVALIDARG);
  EXPECT_EQ(ports->CreatePortFromTypeProxy(Proxy({}, NUQTypeName::kConnection), "Weld", nullptr, nullptr, port),
            E_FAIL);
  EXPECT_EQ(ports->CreatePortFromTypeProxy(nullptr, "Weld", nullptr, nullptr, port), E_INVALIDARG);
  EXPECT_EQ(NUQError::NUQGetLastError(), nullptr);
  EXPECT_EQ(Count(door), 0);

  const Object gone = Reference("Gone");
  EXPECT_EQ(TryDelete(gone), S_OK);
  EXPECT_EQ(Port::TryPublish(gone, "Late"), E_FAIL);
}

TEST_F(PortCreation, IsTakenBackWhenThePointedObjectIsRefused) {
  const NUQSubscription forgetful =
      NUQPLMCommonPrivateEventServices("Product").Subscribe([](const NUQPLMEvent&) { NUQError::NUQGetLastError(); });
  EXPECT_THAT(Port::TryPublish(handle, "Seat", Plo({seat1})), IsRefusedWith("PublicationERR_OtherRoot"));
  EXPECT_THAT(TakeEvents(handle), ElementsAre(Pair(Action::Create, testing::_), Pair(Action::Remove, testing::_)));
  EXPECT_EQ(Count(handle), 0);
}

TEST_F(PortCreation, FailsWhenAListenerDeletesThePortOrItsOwner) {
  for (const bool deletesOwner : {false, true}) {
    const NUQSubscription hostile =
        NUQPLMCommonPrivateEventServices("Product").Subscribe([&](const NUQPLMEvent& event) {
          if (event.entityType != NUQPLMModelerEventEntityType::Port || event.action != Action::Create) return;
          // The listener tries; the test looks at the creation.
          std::ignore = TryDelete(deletesOwner ? event.father : event.objects.First());
        });
    const Object lamp = Reference("Lamp");
    const Object place = Plo({Add(lamp, seat)});
    PLMIPublication_var publication;
    EXPECT_EQ(As<PLMIPublications>(lamp)->AddFromType(nullptr, "Seat", {}, {}, place, publication), E_FAIL);
    const Object bell = Reference("Bell");
    EXPECT_EQ(Port::TryPublish(bell, "Seat", Plo({Add(bell, seat)})), E_FAIL);
    EXPECT_THAT(Port::Names(bell), IsEmpty());
  }
}

TEST_F(PortCreation, TakesValuesFromTheProxyOrElseTheRuleButNeverTheIdentifier) {
  HRESULT ruleResult = S_OK;
  NUQBusinessRules::Current().initializeAttributes = [&](const NUQBusinessRules::AttributeInitialization& request) {
    EXPECT_EQ(request.proxy.SetValue(kDirection, TextParameter("", request.environment->name)), S_OK);
    EXPECT_EQ(request.proxy.SetValue(kFunctionalName, TextParameter("", "Ruled")), S_OK);
    return ruleResult;
  };
  const NUQIPLMPorts_var ports = door;
  const NUQIAdpEnvironment environment{"In"};
  NUQIPLMPort_var ruled;
  NUQIPLMPort_var proxied;
  ASSERT_EQ(ports->CreatePort(nullptr, "A", &environment, nullptr, ruled), S_OK);
  const NUQIInstance_var proxy = Proxy({TextParameter(kFunctionalName, "A"), TextParameter(kDirection, "Out")});
  ASSERT_EQ(ports->CreatePortFromTypeProxy(proxy, "B", &environment, handle1, proxied), S_OK);
  EXPECT_EQ(Stored(ruled, kDirection), "In");
  EXPECT_EQ(Stored(proxied, kDirection), "Out");
  EXPECT_THAT(Port::Pointed(proxied), Describes({handle1}));

  TakeEvents(door);
  ruleResult = E_UNEXPECTED;
  NUQIPLMPort_var unfilled;
  EXPECT_EQ(ports->CreatePort(nullptr, "C", &environment, nullptr, unfilled), E_UNEXPECTED);
  EXPECT_THAT(TakeEvents(door), IsEmpty());
  EXPECT_THAT(Port::Names(door), ElementsAre("A", "B", "C"));
}

TEST_F(PortCreation, WithParametersIsNamedByTheFirstControlledIdentifierOnly) {
  Port::Publish(door, "Taken");
  TakeEvents(door);
  const NUQIHyxParm_var lock = TextParameter(kFunctionalName, "Lock");
  const NUQIHyxParm_var taken = TextParameter(kFunctionalName, "Taken");
  const NUQIHyxParm_var unset =
      NUQHyxGlobalFunctions::GetVolatileFactory()->CreateParameter(lock->Type(), kFunctionalName);
  EXPECT_EQ(CreateWith({}, {}), E_FAIL);
  EXPECT_EQ(CreateWith({}, {unset, lock}), E_FAIL);
  EXPECT_EQ(CreateWith({lock}, {}), E_INVALIDARG);
  EXPECT_EQ(CreateWith({}, {lock, TextParameter(kDirection, "In")}), E_INVALIDARG);
  EXPECT_THAT(CreateWith({}, {taken, lock}), IsRefusedWith("ProductERR_2302"));

  ASSERT_EQ(CreateWith({TextParameter(kExternalId, "P-7")}, {lock, taken, TextParameter(kDiscipline, "Piping")}), S_OK);
  EXPECT_THAT(Port::Names(door), ElementsAre("Taken", "Lock"));
  EXPECT_EQ(NameOf(created), "P-7");
  EXPECT_EQ(Stored(created, kDiscipline), "Piping");
  EXPECT_THAT(TakeEvents(door), ElementsAre(Pair(Action::Create, created)));
}

TEST_F(PortCreation, IsUndoneOnlyByTheOwnerAndAlwaysAnnounced) {
  const Object lamp = Reference("Lamp");
  const NUQIPLMPorts_var ports = lamp;
  const Object plus = Port::Publish(lamp, "Plus");
  const Object minus = Port::Publish(lamp, "Minus", plus);
  for (const Object& stranger : {Object(Port::Publish(door, "Plus")), Add(lamp, seat), Object()}) {
    EXPECT_EQ(ports->RemovePort(stranger.Get()), E_INVALIDARG);
  }

  NUQIPrdIterator_var iterator;
  ASSERT_EQ(ports->GetPortIterator(iterator.Out()), S_OK);
  recorder.Clear();
  ASSERT_EQ(ports->RemoveAllPorts(), S_OK);
  EXPECT_THAT(TakeEvents(lamp), ElementsAre(Pair(Action::Remove, plus), Pair(Action::Remove, minus)));
  Object untouched = lamp;
  EXPECT_EQ(iterator->Next(untouched), E_FAIL);
  EXPECT_EQ(untouched, lamp);

  const Object last = Port::Publish(lamp, "Plus");
  recorder.Clear();
  ASSERT_EQ(TryDelete(lamp), S_OK);
  EXPECT_THAT(TakeEvents(lamp), ElementsAre(Pair(Action::Remove, last)));
}

TEST_F(PortCreation, ThroughThePublicationsRunsTheSameChecksAndLoadsTheRepresentation) {
  PLMPSISessionHelpers* helpers = nullptr;
  EXPECT_EQ(PLMPSISessionHelpers::GetSessionHelpers(helpers), S_OK);
  helpers->SetCurrentEnvironment({"Plant"});
  NUQBusinessRules::Current().initializeAttributes = [](const NUQBusinessRules::AttributeInitialization& request) {
    return request.proxy.SetValue(kUsage, TextParameter("", request.environment->name));
  };
  NUQOmbRepStreams& streams = Rep::Content(shape).streams;
  streams.loadingMode = NUQOmbLoadMode::kPLM;

  const PLMIPublications_var publications = handle;
  const auto place = PLMIOmbVirtualObjectDescriptor::MakeDescriptor({.repInstance = shape1, .target = face});
  PLMIPublication_var grip;
  ASSERT_EQ(publications->AddFromType(nullptr, "Grip", {TextParameter(kExternalId, "P-1")}, {}, *place, grip), S_OK);
  EXPECT_EQ(streams.loadingMode, NUQOmbLoadMode::kPartEdit);
  EXPECT_EQ(Stored(grip, kUsage), "Plant");
  EXPECT_EQ(NameOf(grip), "P-1");
  EXPECT_THAT(Port::Pointed(grip), Describes({}, shape1, face));
  EXPECT_THAT(TakeEvents(handle), ElementsAre(Pair(Action::Create, grip)));

  PLMIPublication_var other;
  const NUQIInstance_var proxy = Proxy({TextParameter(kDirection, "Out")});
  EXPECT_THAT(publications->AddFromProxy(proxy, "Grip", *place, other), IsRefusedWith("ProductERR_2302"));
  EXPECT_THAT(publications->AddFromProxy(proxy, "Seat", seat1, other), IsRefusedWith("PublicationERR_OtherRoot"));
  EXPECT_EQ(publications->AddFromType(TypeNamed(NUQTypeName::kConnection), "Weld", {}, {}, nullptr, other),
            E_INVALIDARG);
  ASSERT_EQ(publications->AddFromProxy(proxy, "Again", grip, other), S_OK);
  EXPECT_EQ(Stored(other, kDirection), "Out");
  EXPECT_THAT(Port::Names(handle), ElementsAre("Grip", "Again"));
}

TEST_F(PortCreation, ByDuplicationGivesAPortThatCanGoItsOwnWay) {
  const PLMIPublications_var publications = car;
  const NUQIPLMPort_var original = Port::Publish(car, "Door", Plo({door1}));
  PLMIPublication_var copy;
  EXPECT_THAT(publications->DuplicatePublication(original.Get(), "Door", copy), IsRefusedWith("ProductERR_2302"));
  ASSERT_EQ(publications->DuplicatePublication(original.Get(), "Copy", copy), S_OK);
  EXPECT_THAT(Port::Pointed(copy), Describes({door1}));

  EXPECT_THAT(publications->ReplaceAndRenamePublication(copy.Get(), seat1, "Door"), IsRefusedWith("ProductERR_2302"));
  EXPECT_EQ(publications->ReplaceAndRenamePublication(copy.Get(), handle1, "Handle"), E_FAIL);
  EXPECT_THAT(Port::Pointed(Port::Find(car, "Copy")), Describes({door1}));
  ASSERT_EQ(publications->ReplaceAndRenamePublication(copy.Get(), seat1, "Seat"), S_OK);
  EXPECT_THAT(Port::Pointed(Port::Find(car, "Seat")), Describes({seat1}));
  EXPECT_THAT(Port::Pointed(original), Describes({door1}));
}
