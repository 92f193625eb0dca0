#include "LinkableTest.h"
#include "NUQEntityStore.h"
#include "NUQIModeler3DMMServices.h"
#include "NUQIOmbProxy.h"
#include "NUQIPLMClientCoreInformSEOnAction.h"
#include "NUQIPLOUnfold.h"
#include "NUQIPrdRepositionablePublicationsDef.h"
#include "NUQOmbLinkPrivateServicesForFBDI.h"
#include "NUQRegistration.h"
#include "PLMIPublication.h"
#include "PortBuilder.h"
#include "ScopedComponent.h"

class ListeningDefinition final : public NUQIPrdRepositionablePublicationsDef {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT ListRepositionablePublications(const Object&, Objects&) override { return E_NOTIMPL; }
  HRESULT IsRepositionablePublication(const Object&) override { return E_NOTIMPL; }
  HRESULT NotifyPublicationChanged(const Object& publication, int) override {
    notified.Append(publication);
    return S_OK;
  }

  Objects notified;
};
NUQ_DEFINE_EXTENSION(ListeningDefinition, ClassKind::Stateful, "PCCMemListeningReference");
NUQ_BIND_BOA(NUQIPrdRepositionablePublicationsDef, ListeningDefinition);

/// A feature of another application that stands for whatever it is told to. It stops answering after a while, so that
/// a walk which never ends without it fails instead.
class StandInFeature final : public NUQOmbFeature {
  NUQ_DECLARE_CLASS;

 public:
  using NUQBaseClass = NUQOmbFeature;
  static constexpr int kPatience = 100;

  StandInFeature() : NUQOmbFeature({}) {}
  Object Original() const { return ++answers < kPatience ? original : nullptr; }

  Object original;
  mutable int answers = 0;
};
NUQ_DEFINE_PLAIN(StandInFeature, "NUQNull");

class StandInOfFeature final : public NUQIOmbProxy {
  NUQ_DECLARE_CLASS;

 public:
  Object GetProxiedObject() const override { return NUQHandle<StandInFeature>(this)->Original(); }
};
NUQ_DEFINE_EXTENSION(StandInOfFeature, ClassKind::Stateless, "StandInFeature");
NUQ_BIND_BOA(NUQIOmbProxy, StandInOfFeature);

namespace {

using Pointing = LinkableTest;

NUQOmxSR<StandInFeature> StandIn(const Object& representation, const Object& original) {
  auto feature = NUQMake<StandInFeature>();
  feature->original = original;
  Rep::Content(representation).AddFeature(feature);
  return feature;
}

struct Substitution final : NUQIModeler3DMMServices {
  Object Resolve(const Object&) const override { return substitute; }

  Object substitute;
};

std::pair<HRESULT, Object> PointedObject(const NUQIPLMPort_var& port) {
  NUQILinkableObject_var object;
  const HRESULT result = port->GetPointedObject(object);
  return {result, object};
}

Object TargetBehind(const NUQIPLMPort_var& port) {
  NUQILinkableObject_var target;
  // A target that cannot be had is null, which the tests compare.
  std::ignore = Mediator(PointedObject(port).second)->GetRefObj(target);
  return target;
}

int Status(const NUQIPLMPort_var& port, int mask = kPublicationBroken) {
  int status = -1;
  EXPECT_EQ(port->GetStatus(status, mask), S_OK);
  return status;
}

Object Copy(const Object& original, const Object& father = nullptr) {
  return NUQEntityStore::Current().Copy(*NUQEntity::From(original.Get()), NUQEntity::From(father.Get()), nullptr);
}

}  // namespace

TEST_F(Pointing, OnAProductGivesBackTheVeryObject) {
  const NUQIPLMPort_var port = Port::Publish(car, "Grip");
  NUQIPLOInfo_var description;
  EXPECT_EQ(PointedObject(port), std::pair(S_FALSE, Object()));
  EXPECT_EQ(port->GetPointedObjectAsPLO(description), S_FALSE);
  EXPECT_THAT(description, Describes({}));
  EXPECT_EQ(port->GetPointedObjectAsPLO(description), E_INVALIDARG);

  NUQILinkableObject_var place = Plo({door1, handle1}, shape1, face);
  ASSERT_EQ(port->SetPointedObject(place), S_OK);
  EXPECT_EQ(PointedObject(port), std::pair(S_OK, Object(place)));
  EXPECT_THAT(Port::Pointed(port), Describes({door1, handle1}, shape1, face));
  EXPECT_EQ(port->GetPointedObject(place), E_INVALIDARG);
}

TEST_F(Pointing, OnARepresentationGivesASnapshotOfWhatTheObjectStandsFor) {
  const NUQIPLMPort_var port = Port::Publish(shape, "Grip", face);
  EXPECT_EQ(TargetBehind(port), face);
  ASSERT_EQ(port->SetPointedObject(Plo({}, nullptr, face)), S_OK);
  EXPECT_EQ(TargetBehind(port), face) << "a snapshot is not wrapped a second time";

  const auto modeler = NUQMake<Substitution>();
  const auto substituted = ScopedComponent("NUQEModeler3DMMServices", modeler);
  modeler->substitute = Rep::Feature(shape, {.alias = "Edge"});
  EXPECT_EQ(TargetBehind(port), modeler->substitute);
  modeler->substitute = factory;
  EXPECT_EQ(PointedObject(port), std::pair(E_FAIL, Object()));
}

TEST_F(Pointing, RefusesForeignStaleAndCircularPlacesAndKeepsTheOldOne) {
  const NUQIPLMPort_var port = Port::Publish(door, "Handle", Plo({handle1}));
  const Object second = Port::Publish(door, "Second", Plo({}, nullptr, port));
  const Object third = Port::Publish(door, "Third", second);
  const Object knob1 = Add(handle, Reference("Knob"));
  const Object stale = Plo({handle1, knob1});
  EXPECT_EQ(TryRemove(handle, knob1), S_OK);

  const std::pair<Object, const char*> cases[] = {{Plo({door1}), "PublicationERR_OtherRoot"},
                                                  {face, "PublicationERR_OtherRoot"},
                                                  {stale, "NUQVOCheckErr_2"},
                                                  {Plo({}, nullptr, port), "PublicationERR_Circle"},
                                                  {port, "PublicationERR_Circle"},
                                                  {Plo({}, nullptr, third), "PublicationERR_Circle"}};
  for (const auto& [object, error] : cases) EXPECT_THAT(port->SetPointedObject(object), IsRefusedWith(error));
  EXPECT_EQ(port->SetPointedObject(nullptr), E_INVALIDARG);
  EXPECT_THAT(Port::Pointed(port), Describes({handle1}));
}

TEST_F(Pointing, IsBrokenByARemovalAnywhereAlongTheChain) {
  const NUQIPLMPort_var inner = Port::Publish(door, "Handle", handle1);
  const NUQIPLMPort_var outer = Port::Publish(car, "Handle", Plo({door1}, nullptr, inner));
  EXPECT_EQ(Status(outer), 0);
  EXPECT_EQ(TryRemove(door, handle1), S_OK);
  EXPECT_EQ(Status(outer), kPublicationBroken);
  EXPECT_EQ(Status(outer, ~kPublicationBroken), 0);
  EXPECT_EQ(NUQError::NUQGetLastError(), nullptr);
  EXPECT_EQ(PointedObject(inner), std::pair(E_FAIL, Object()));

  EXPECT_EQ(inner->SetPointedObject(Add(door, handle)), S_OK);
  EXPECT_EQ(Status(outer), 0);
  EXPECT_EQ(TryDelete(inner), S_OK);
  PLMPublicationProperties properties;
  EXPECT_EQ(As<PLMIPublication>(outer)->GetStatus(properties), S_OK);
  EXPECT_TRUE(properties.isPointing && properties.isBroken);
}

TEST_F(Pointing, IsPurgedBeforeItsStatusOnlyOnA3DPart) {
  Store(handle, NUQAttr::kUsage, "3DPart");
  for (const auto& [owner, purges] : {std::pair(handle, 1), std::pair(door, 0)}) {
    const NUQIPLMComponent_var port = Port::Publish(owner, "Port");
    Status(port);
    EXPECT_EQ(NUQOmbLinkPrivateServicesForFBDI::CountPurges(port.Get()), purges);
  }
}

TEST_F(Pointing, TellsTheOwnersDefinitionOfEveryAttemptAndOfABrokenSynchronization) {
  NUQPLMType::Declare({.name = "ListeningReference", .base = NUQTypeName::kReference, .hasOwnLateType = true});
  const Object owner = Reference("Owner", "ListeningReference");
  Objects& notified = static_cast<ListeningDefinition&>(*As<NUQIPrdRepositionablePublicationsDef>(owner)).notified;
  const Object instance = Add(owner, seat);
  const NUQIPLMPort_var port = Port::Publish(owner, "Seat", instance);
  EXPECT_EQ(port->SetPointedObject(door1), E_FAIL);
  EXPECT_EQ(As<PLMIPublication>(port)->Synchronize(), S_OK);
  EXPECT_THAT(std::exchange(notified, {}), ElementsAre(port, port));

  EXPECT_EQ(TryRemove(owner, instance), S_OK);
  EXPECT_EQ(As<PLMIPublication>(port)->Synchronize(), E_FAIL);
  EXPECT_EQ(As<NUQIPLMClientCoreInformSEOnAction>(port)->BeforeSynchronize("", 3), S_OK);
  EXPECT_THAT(notified, ElementsAre(port, port));
}

TEST_F(Pointing, OfACopyFollowsItsRepresentationAndNeverLeadsIntoTheOriginal) {
  const Object edge = Rep::Feature(shape, {.alias = "Edge"});
  const NUQIPLMPort_var early = Port::Publish(shape, "Early");
  const Object onEdge = Port::Publish(shape, "Edge", edge);
  const Object late = Port::Publish(shape, "Late", onEdge);
  EXPECT_EQ(early->SetPointedObject(late), S_OK);

  const Object twin = Copy(shape);
  const Object twinEdge = Rep::Content(twin).Features()[1];
  EXPECT_EQ(TargetBehind(Copy(early, twin)), twinEdge);
  EXPECT_EQ(TargetBehind(Copy(onEdge, twin)), twinEdge);
  const Object twinLate = Copy(late, twin);
  EXPECT_EQ(TargetBehind(twinLate), Port::Find(twin, "Edge"));
  EXPECT_EQ(TargetBehind(Copy(Port::Publish(shape, "Whole", shape), twin)), twin);
  EXPECT_EQ(PointedObject(Copy(Port::Publish(car, "Seat", seat1), door)).first, S_FALSE);
}

TEST_F(Pointing, RefusesWhatStandsForAPortWhoseChainLeadsBackToIt) {
  const NUQIPLMPort_var first = Port::Publish(shape, "First", face);
  const NUQIPLMPort_var second = Port::Publish(shape, "Second", face);
  ASSERT_THAT(first->SetPointedObject(StandIn(shape, first)), IsRefusedWith("PublicationERR_Circle"));
  ASSERT_EQ(first->SetPointedObject(StandIn(shape, second)), S_OK);
  ASSERT_THAT(second->SetPointedObject(StandIn(shape, first)), IsRefusedWith("PublicationERR_Circle"));

  // The chain is followed through what the objects stand for.
  const Object onHandle = Port::Publish(handle, "Grip", Plo({}, shape1, first));
  NUQILinkableObject_var object;
  EXPECT_EQ(As<NUQIPLOUnfold>(Plo({handle1}, nullptr, onHandle))->GetRefObj(object), S_OK);
  EXPECT_EQ(object, face);
  EXPECT_EQ(TargetBehind(second), face);
}

TEST_F(Pointing, EndsEveryWalkAtACircleThatAForeignObjectClosesLater) {
  const auto feature = StandIn(shape, face);
  const NUQIPLMPort_var port = Port::Publish(shape, "Grip", feature);
  const Object onHandle = Port::Publish(handle, "Grip", Plo({}, shape1, port));
  const NUQIPLOUnfold_var through = Plo({handle1}, nullptr, onHandle);
  EXPECT_EQ(Status(onHandle), 0);
  feature->original = port;

  Path path;
  NUQILinkableObject_var object;
  NUQIPrdObject_var occurrence;
  NUQIPrdRepInstance_var stale = shape1;
  PLMIOmbVirtualObjectDescriptor_var unfolded;
  const HRESULT codes[] = {through->GetUnfoldedPathOfFirstInstances(path),
                           through->GetRefObj(object),
                           As<NUQIPLOUnfold>(onHandle)->GetUnfoldedOccurrence(occurrence),
                           As<NUQIPLOUnfold>(port)->GetUnfoldedRepInstance(stale),
                           As<NUQIPLOUnfold>(port)->GetUnfoldedPathOfFirstInstances(path),
                           As<PLMIPublication>(port)->GetUnfoldedVOD(unfolded),
                           As<PLMIPublication>(port)->Synchronize()};
  EXPECT_LT(feature->answers, StandInFeature::kPatience) << "a walk went round the circle";
  EXPECT_THAT(codes, testing::Each(E_FAIL));
  EXPECT_THAT(path, IsEmpty());
  EXPECT_EQ(occurrence, nullptr);
  EXPECT_EQ(stale, nullptr);
  EXPECT_EQ(Status(port), kPublicationBroken);
  EXPECT_EQ(Status(onHandle), kPublicationBroken) << "what a foreign object stands for is never taken as known";
  EXPECT_THAT(recorder.Reports(), testing::Contains("PLMPortChain_Circle").Times(testing::Ge(6)));

  // What lies before the circle is still found.
  NUQIPrdRepInstance_var repInstance;
  EXPECT_EQ(through->GetUnfoldedRepInstance(repInstance), S_OK);
  EXPECT_EQ(repInstance, shape1);
}
