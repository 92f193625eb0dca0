#include "LinkableTest.h"
#include "NUQIPLOInfoIterator.h"
#include "NUQIPLOUnfold.h"
#include "NUQIPathAccess.h"
#include "NUQPrdPLOPrivateServices.h"
#include "NUQSession.h"
#include "PLMIPublication.h"
#include "PortBuilder.h"

/// The shape publishes its face; the handle publishes that face too, and the door the handle's port.
class LinksThroughPorts : public LinkableTest {
 protected:
  static Path UnfoldedPath(const NUQIPLOUnfold_var& unfold) {
    Path path;
    // A path that does not unfold is empty, which the tests compare.
    std::ignore = unfold->GetUnfoldedPathOfFirstInstances(path);
    return path;
  }

  /// The codes of the path, the object and the representation instance.
  static std::array<HRESULT, 3> UnfoldCodes(const NUQIPLOUnfold_var& unfold) {
    Path path;
    NUQILinkableObject_var object;
    NUQIPrdRepInstance_var repInstance;
    return {unfold->GetUnfoldedPathOfFirstInstances(path), unfold->GetRefObj(object),
            unfold->GetUnfoldedRepInstance(repInstance)};
  }

  std::vector<NUQIPLOInfo_var> Shortcuts(const NUQIPLOInfo_var& place) const {
    NUQIPLOInfoIterator_var iterator;
    EXPECT_EQ(factory->CreatePLOInfoIterator(place, iterator), S_OK);
    std::vector<NUQIPLOInfo_var> shortcuts;
    for (NUQIPLOInfo_var next; SUCCEEDED(iterator->NextPLOInfo(next));) shortcuts.push_back(next);
    return shortcuts;
  }

  const Object onShape = Port::Publish(shape, "Skin", face);
  const Object onHandle = Port::Publish(handle, "Face", Plo({}, shape1, face));
  const Object onDoor = Port::Publish(door, "Grip", Plo({handle1}, nullptr, onHandle));
};

TEST_F(LinksThroughPorts, UnfoldToThePlaceAtTheEndOfTheChain) {
  const Object alias = Port::Publish(door, "Alias", onDoor);
  const Object relay = Port::Publish(handle, "Relay", Plo({}, shape1, onShape));
  const Objects ways{Plo({door1}, nullptr, onDoor),
                     Describe({door1}, nullptr, onDoor),
                     Plo({door1}, nullptr, alias),
                     Plo({door1, handle1}, shape1, onShape),
                     Describe({door1, handle1}, shape1, onShape),
                     Plo({door1, handle1}, nullptr, relay),
                     Port::Publish(car, "Grip", Plo({door1}, nullptr, onDoor))};
  for (int way = 1; way <= ways.Size(); ++way) {
    SCOPED_TRACE(way);
    const NUQIPLOUnfold_var unfold = ways[way];
    NUQILinkableObject_var object;
    NUQIPrdRepInstance_var repInstance;
    NUQIPrdObject_var root;
    NUQIPrdObject_var occurrence;
    NUQMathTransformation position;
    EXPECT_THAT((std::array{unfold->GetRefObj(object), unfold->GetUnfoldedRepInstance(repInstance),
                            unfold->GetUnfoldedRoot(root), unfold->GetUnfoldedOccurrence(occurrence),
                            unfold->GetUnfoldedTransformation(position)}),
                testing::Each(S_OK));
    EXPECT_THAT(UnfoldedPath(unfold), ElementsAre(door1, handle1));
    EXPECT_EQ((Objects{object, repInstance, root, occurrence}),
              (Objects{face, shape1, car, Occurrence({door1, handle1})}));
    EXPECT_EQ(position.GetVector(), (NUQMathVector{5, 0, 0}));
  }

  PLMIOmbVirtualObjectDescriptor_var unfolded;
  ASSERT_EQ(As<PLMIPublication>(ways.Last())->GetUnfoldedVOD(unfolded), S_OK);
  EXPECT_EQ(unfolded->GetDesignation(),
            (NUQOmbDesignation{{As<NUQIPLMComponent>(door1), As<NUQIPLMComponent>(handle1)}, shape1, face}));
}

TEST_F(LinksThroughPorts, AreShownAsThePlaceTheyLeadTo) {
  const auto path =
      NUQOmxSR<NUQPathElement>::Adopt(As<NUQIPathAccess>(Plo({door1}, nullptr, onDoor))->GetPathElement());
  ASSERT_TRUE(path);
  EXPECT_THAT(path->Elements(),
              ElementsAre(testing::_, Occurrence({door1}), Occurrence({door1, handle1}), shape1, face));
}

TEST_F(LinksThroughPorts, UnfoldAsFarAsThePortsLead) {
  const Object unset = Port::Publish(door, "Unset");
  const Object bare = Port::Publish(door, "Bare", handle1);
  const Object removed = Port::Publish(door, "Removed", Plo({handle1}));
  const Object toRemoved = Plo({door1}, nullptr, removed);
  EXPECT_EQ(TryDelete(removed), S_OK);
  for (const Object& port : {unset, bare, removed}) EXPECT_THAT(UnfoldCodes(port), testing::Each(E_FAIL));
  for (const Object& snapshot : {Plo({door1}, nullptr, unset), toRemoved}) {
    EXPECT_THAT(UnfoldCodes(snapshot), ElementsAre(S_OK, E_FAIL, E_FAIL));
    EXPECT_THAT(UnfoldedPath(snapshot), ElementsAre(door1));
  }

  // The port adds no instance: only the snapshot takes that for a success.
  EXPECT_THAT(UnfoldCodes(Plo({handle1}, nullptr, onHandle)), testing::Each(S_OK));
  EXPECT_THAT(UnfoldCodes(Describe({handle1}, nullptr, onHandle)), ElementsAre(E_FAIL, S_OK, S_OK));
}

TEST_F(LinksThroughPorts, UnfoldThroughAVeryLongChain) {
  constexpr int kDepth = 10'000;
  Object below = handle;
  Object port = onHandle;
  for (int level = 0; level < kDepth; ++level) {
    const Object above = Reference("Level");
    port = Port::Publish(above, "Face", Plo({Entity(NUQTypeName::kInstance, "", above, below)}, nullptr, port));
    below = above;
  }
  EXPECT_EQ(UnfoldedPath(port).Size(), kDepth);
  EXPECT_THAT(UnfoldCodes(port), testing::Each(S_OK));
}

TEST_F(LinksThroughPorts, AreOfferedAsShortcutsTheDeepestFirst) {
  const Object onCar = Port::Publish(car, "Direct", Plo({door1, handle1}, shape1, face));
  Port::Publish(handle, "Whole", Plo({}, shape1));
  Port::Publish(car, "Handle", Plo({door1, handle1}));

  const NUQIPLOInfo_var place = Describe({door1, handle1}, shape1, face);
  EXPECT_EQ(place->SetUpdateContract(Contract::TOC), S_OK);
  const std::vector<NUQIPLOInfo_var> shortcuts = Shortcuts(place);
  ASSERT_THAT(shortcuts, ElementsAre(Describes({door1, handle1}, shape1, onShape),
                                     Describes({door1, handle1}, nullptr, onHandle), Describes({}, nullptr, onCar)));
  for (const NUQIPLOInfo_var& shortcut : shortcuts) {
    Contract contract{};
    EXPECT_EQ(shortcut->GetUpdateContract(contract), S_OK);
    EXPECT_EQ(contract, Contract::TOC);
    EXPECT_EQ(shortcut->CheckPLOInfo(), S_OK);
  }
  EXPECT_THAT(Shortcuts(shortcuts[1]), ElementsAre(Describes({door1}, nullptr, onDoor)));
  EXPECT_THAT(Shortcuts(Describe({}, nullptr, face)), ElementsAre(Describes({}, nullptr, onShape)));
  EXPECT_THAT(Shortcuts(Describe({seat1})), IsEmpty());
}

TEST_F(LinksThroughPorts, AreDrawnFromOneIteratorByBothOfItsInterfaces) {
  const NUQIPrdObject_var from = car;
  NUQIPLOIterator_var iterator;
  EXPECT_EQ(factory->CreatePLOIteratorFromPathAndTarget(nullptr, {door1, handle1}, onHandle.Get(), iterator), E_FAIL);
  ASSERT_EQ(factory->CreatePLOIteratorFromPathRepInstanceAndTarget(from.Get(), {door1, handle1}, shape1.Get(),
                                                                   face.Get(), iterator),
            S_OK);
  NUQIPLOInfo_var first;
  ASSERT_EQ(As<NUQIPLOInfoIterator>(iterator)->NextPLOInfo(first), S_OK);

  NUQIPrdObject_var root;
  NUQIPrdObject_var port;
  Path path{seat1};
  for (const HRESULT expected : {S_OK, E_FAIL}) {
    EXPECT_EQ(iterator->Next(root, path, port), expected);
    EXPECT_EQ((Objects{root, port}), (Objects{car, onHandle}));
    EXPECT_THAT(path, ElementsAre(seat1, door1, handle1));
  }

  ASSERT_EQ(factory->CreatePLOIteratorFromPathAndTarget(from.Get(), {door1, handle1}, onHandle.Get(), iterator), S_OK);
  EXPECT_EQ(iterator->Next(root, path, port), S_OK);
  EXPECT_EQ(port, onDoor);
}

TEST_F(LinksThroughPorts, AreNeitherRewoundNorOfferedForAPathWithAHole) {
  NUQIPLOInfoIterator_var iterator;
  EXPECT_EQ(factory->CreatePLOInfoIterator(Describe({door1, nullptr}), iterator), E_FAIL);
  ASSERT_EQ(factory->CreatePLOInfoIterator(Describe({}, shape1, face), iterator), S_OK);
  EXPECT_EQ(iterator->Reset(), E_NOTIMPL);
  EXPECT_EQ(As<NUQIPLOIterator>(iterator)->Rewind(), E_NOTIMPL);
  EXPECT_THAT(recorder.diagnostics, testing::SizeIs(2));
}

TEST_F(LinksThroughPorts, LeadNowhereOnceTheSessionHasEnded) {
  const Object plo = Plo({door1}, nullptr, onDoor);
  NUQIPLOInfoIterator_var shortcuts;
  ASSERT_EQ(factory->CreatePLOInfoIterator(Describe({door1, handle1}, shape1, face), shortcuts), S_OK);
  NUQSession::Close();

  EXPECT_THAT(UnfoldCodes(onDoor), testing::Each(E_FAIL));
  EXPECT_EQ(As<NUQIPathAccess>(plo)->GetPathElement(), nullptr);
  NUQIPrdObject_var root;
  NUQIPrdObject_var port;
  Path path;
  EXPECT_EQ(As<NUQIPLOIterator>(shortcuts)->Next(root, path, port), E_FAIL);
  EXPECT_EQ(As<NUQIPLMPort>(onDoor)->SetPointedObject(plo), E_FAIL);
  EXPECT_EQ(As<NUQIPLMPorts>(door)->RemoveAllPorts(), E_FAIL);
  NUQIPLMPort_var late;
  EXPECT_EQ(As<NUQIPLMPorts>(door)->CreatePort(nullptr, "Late", nullptr, nullptr, late), E_FAIL);
}

TEST_F(LinksThroughPorts, NeedThePortAtTheEndOfTheirPath) {
  const Object otherShape = Rep::Shape("Other");
  const Object elsewhere = Port::Publish(otherShape, "Skin", otherShape);
  const std::pair<NUQIPLOInfo_var, const char*> cases[] = {
      {Describe({door1}, nullptr, onHandle), "ProductERR_1202"},
      {Describe({door1, handle1}, nullptr, onShape), "ProductERR_1202"},
      {Describe({door1, handle1}, shape1, elsewhere), "ProductERR_1205"},
      {Describe({door1, handle1}, shape1, onHandle), "ProductERR_1205"}};
  for (const auto& [description, error] : cases) {
    NUQILinkableObject_var plo;
    EXPECT_THAT(description->CheckPLOInfo(), IsRefusedWith(error));
    EXPECT_THAT(description->GetPLO(plo), IsRefusedWith(error));
  }
  EXPECT_EQ(Describe({}, nullptr, onDoor)->CheckPLOInfo(), S_OK);

  const NUQIPLOInfo_var toRemoved = Describe({door1, handle1}, shape1, onShape);
  EXPECT_EQ(TryDelete(onShape), S_OK);
  EXPECT_EQ(toRemoved->CheckPLOInfo(), E_UNEXPECTED);
}

TEST_F(LinksThroughPorts, ToAPortOfTheRootRepresentationPassTheChecksThatTheyAreBuiltWith) {
  const Object otherShape = Rep::Shape("Other");
  const Object elsewhere = Port::Publish(otherShape, "Skin", otherShape);
  NUQILinkableObject_var plo;
  ASSERT_EQ(factory->CreatePLOType4(NUQIPrdObject_var(shape).Get(), {}, onShape.Get(), Contract::TIC, plo), S_OK);
  const NUQIPLOInfo_var built = Describe({}, nullptr, onShape);
  EXPECT_EQ(built->GetPLO(plo), S_OK);
  EXPECT_EQ(built->CheckPLOInfo(), S_OK);
  EXPECT_EQ(NUQPrdPLOPrivateServices::CheckPLOInput(shape, {}, nullptr, onShape.Get()), S_OK);
  for (const NUQIPLOInfo_var& shortcut : Shortcuts(Describe({}, nullptr, face))) {
    EXPECT_EQ(shortcut->CheckPLOInfo(), S_OK);
  }
  EXPECT_THAT(NUQPrdPLOPrivateServices::CheckPLOInput(shape, {}, nullptr, elsewhere.Get()),
              IsRefusedWith("ProductERR_1210"));
}

TEST_F(LinksThroughPorts, AreMadeFromAPickedPortWhateverLiesBelowIt) {
  const Object ofCar = NewRootOccurrence(car);
  const Object ofDoor = Under(ofCar, {door1});
  const Object ofHandle = Under(ofDoor, {handle1});
  const Object ofShape = Under(ofHandle, {shape1});
  const std::pair<Objects, testing::Matcher<NUQIPLOInfo_var>> cases[] = {
      {{ofCar, ofDoor, onDoor}, Describes({door1}, nullptr, onDoor)},
      {{ofCar, ofDoor, onDoor, ofHandle, ofShape, face}, Describes({door1}, nullptr, onDoor)},
      {{ofCar, ofDoor, ofHandle, ofShape, onHandle}, Describes({door1, handle1}, nullptr, onHandle)},
      {{ofCar, ofDoor, ofHandle, ofShape, onShape, face}, Describes({door1, handle1}, shape1, onShape)},
      {{car, door1, handle1, shape1, onShape}, Describes({door1, handle1}, shape1, onShape)},
      {{door, onDoor}, Describes({}, nullptr, onDoor)}};
  for (const auto& [elements, described] : cases) {
    SCOPED_TRACE(testing::PrintToString(elements));
    const auto selection = NUQMake<NUQPathElement>();
    for (const Object& element : elements) selection->AddChildElement(element.Get());
    NUQIPLOInfo_var picked;
    ASSERT_EQ(factory->CreatePLOInfoFromPathElement(*selection, nullptr, picked), S_OK);
    EXPECT_THAT(picked, described);
    EXPECT_EQ(picked->CheckPLOInfo(), S_OK);
    EXPECT_EQ(selection->Elements(), elements);
  }
}
