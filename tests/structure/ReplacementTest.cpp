/*
 * Checks the exchange of the reference behind an instance, for one instance or for all instances
 * of the same reference. Each test starts with one bolt in the frame and one in the door. Replace
 * goes through the frame's NUQIPLMProducts and has to start from an instance in the frame, while
 * ReplaceDirectly hands PLMIReplaceReference instances of any father. A refusal by the first check
 * changes nothing, whereas one met midway leaves the earlier replacements in place.
 */
#include "AssemblyTest.h"
#include "NUQIInstance.h"
#include "NUQIPLMProducts.h"
#include "NUQPrdInternalFlags.h"
#include "NUQPrdNavigationSteps.h"
#include "PLMIReference.h"
#include "PLMIReplaceReference.h"

namespace {

class Replacement : public AssemblyTest {
 protected:
  HRESULT Replace(const Object& instance, const Object& reference, bool all = false) const {
    NUQIPLMProducts_var replaced;
    const HRESULT result = As<NUQIPLMProducts>(frame)->ReplaceProduct(
        As<NUQIPLMProducts>(instance).Get(), As<NUQIPLMProducts>(reference).Get(), all, replaced.Out());
    // On success the output is the same instance, not a new one, and on failure it is null; every
    // call through this helper checks that as well.
    EXPECT_EQ(replaced, SUCCEEDED(result) ? instance : nullptr);
    return result;
  }

  HRESULT ReplaceDirectly(const Objects& instances, const NUQIPLMNavReference_var& reference) const {
    NUQListPtrNUQIPLMNavInstance replaced;
    return As<PLMIReplaceReference>(frame)->ReplaceReference({instances.begin(), instances.end()}, reference.Get(),
                                                             replaced);
  }

  const Object frame = Reference("Frame");
  const Object door = Reference("Door");
  const Object bolt = Reference("Bolt");
  const Object screw = Reference("Screw");
  // Members are initialised in the order of their declaration, so the two bolts have to stay below
  // the references that they use.
  const Object inFrame = Add(frame, bolt);
  const Object inDoor = Add(door, bolt);
};

TEST_F(Replacement, KeepsNameAndPositionAndAnnouncesAnInsertion) {
  Place(inFrame, Translation(1, 2, 3));
  // The replacement treats these flags differently: this one goes back to false, while kHasPGPRep
  // stays true.
  Store(inFrame, NUQAttr::kHasInstanciationValue, true);
  Store(inFrame, NUQAttr::kHasPGPRep, true);
  Store(inFrame, NUQAttr::kIsJRVLControlled, false);
  recorder.Clear();

  ASSERT_EQ(Replace(inFrame, screw), S_OK);

  EXPECT_EQ(ReferenceOf(inFrame), screw);
  EXPECT_EQ(ReferenceOf(inDoor), bolt);
  EXPECT_EQ(NameOf(inFrame), "Bolt.1");
  EXPECT_EQ(Stored(inFrame, NUQAttr::kMatrix[11]), NUQOmxAny(3.));
  EXPECT_EQ(Stored(inFrame, NUQAttr::kHasInstanciationValue), NUQOmxAny(false));
  EXPECT_EQ(Stored(inFrame, NUQAttr::kHasPGPRep), NUQOmxAny(true));
  ASSERT_THAT(recorder.Actions(), ElementsAre(Action::Create, Action::Remove, Action::ModifyAttributes));
  EXPECT_THAT(recorder.events[0].objects, ElementsAre(inFrame));
}

TEST_F(Replacement, OfAllInstancesSparesThoseInsideTheNewReference) {
  const auto [kit, bag] = Chain("Kit", "Bag");
  // This bolt lies inside the kit. Turning it into a kit would put the kit into itself, so it is
  // left alone while the other two change.
  const Object inBag = Add(bag, bolt);
  recorder.Clear();

  ASSERT_EQ(Replace(inFrame, kit, /*all=*/true), S_OK);

  EXPECT_EQ(ReferenceOf(inFrame), kit);
  EXPECT_EQ(ReferenceOf(inDoor), kit);
  EXPECT_EQ(ReferenceOf(inBag), bolt);
  Objects fathers;
  for (const NUQPLMEvent& event : recorder.events) {
    if (event.action == Action::Create) fathers.Append(event.father);
  }
  EXPECT_THAT(fathers, ElementsAre(frame, door));
}

TEST_F(Replacement, IsDeclaredOnceWhenItSucceedsAndAnOutputIsAskedFor) {
  std::vector<std::vector<std::string>> paths;
  const auto subscription = NUQUFOServiceOutput::Subscribe([&](const NUQUFOServiceOutput& declared) {
    EXPECT_EQ(declared.GetOperation(), NUQUFOServiceOutput::Operation::Replace);
    for (const auto& path : declared.GetPaths()) paths.push_back(NamesOf(path));
  });
  Store(door, NUQAttr::kScale, "SmallScale");
  const Object beam = Reference("Beam");
  Store(beam, NUQAttr::kScale, "LargeScale");

  // Of the three calls only the second is declared: the door's scale refuses the first, and the
  // third asks for no output.
  EXPECT_THAT(Replace(inFrame, beam, /*all=*/true), IsRefusedWith("ProductERR_3203"));
  ASSERT_EQ(Replace(inFrame, screw, /*all=*/true), S_OK);
  ASSERT_EQ(ReplaceDirectly({inFrame}, bolt), S_OK);

  EXPECT_THAT(paths, ElementsAre(ElementsAre("Frame", "Bolt.1"), ElementsAre("Door", "Bolt.1")));
}

TEST_F(Replacement, SurvivesOneListForBothAndAListenerThatRemovesALaterInstance) {
  NUQListPtrNUQIPLMNavInstance instances{AsNavInstance(inFrame), AsNavInstance(inDoor)};
  // The listener tries; the test looks at the replacement.
  const auto subscription = As<NUQIInstance>(screw)->AddInstanceListener(
      [&](const NUQIHyxSignature&, const Objects&) { std::ignore = TryRemove(door, inDoor); });

  EXPECT_EQ(As<PLMIReplaceReference>(frame)->ReplaceReference(instances, AsNavReference(screw).Get(), instances),
            E_FAIL);

  // The list is both input and output, and results are appended: the two given instances, then the
  // one replaced before the door's bolt was removed.
  EXPECT_THAT(instances, ElementsAre(inFrame, inDoor, inFrame));
  EXPECT_EQ(ReferenceOf(inFrame), screw);
}

TEST_F(Replacement, RefusesACycleThatAListenerClosesAfterTheCheck) {
  const Object kit = Reference("Kit");
  NUQListPtrNUQIPLMNavInstance instances{AsNavInstance(inFrame), AsNavInstance(inDoor)};
  // Once the frame holds the kit, the door may go into the kit, and then its own bolt can no longer become one.
  const auto subscription = As<NUQIInstance>(kit)->AddInstanceListener([&](const NUQIHyxSignature&, const Objects&) {
    // Adding the door can call this listener again; by then the kit has a child, and the nested
    // call does nothing.
    if (ChildNames(kit).empty()) {
      EXPECT_EQ(TryAdd(kit, door), S_OK);
    }
  });

  EXPECT_EQ(As<PLMIReplaceReference>(frame)->ReplaceReference(instances, AsNavReference(kit).Get(), instances), E_FAIL);

  EXPECT_EQ(ReferenceOf(inFrame), kit);
  EXPECT_EQ(ReferenceOf(inDoor), bolt);
  EXPECT_THAT(ChildNames(kit), ElementsAre("Door.1"));
}

TEST_F(Replacement, RefusesTheSameReferenceACycleAndBadArguments) {
  const Object car = Reference("Car");
  Add(car, frame);

  EXPECT_THAT(Replace(inFrame, bolt), IsRefusedWith("ProductERR_33"));
  EXPECT_THAT(Replace(inFrame, car), IsRefusedWith("ProductERR_35"));
  EXPECT_THAT(Replace(inFrame, car, /*all=*/true), IsRefusedWith("ProductERR_35"));
  // The door could take the car, but the frame cannot, as it lies inside it. The door's bolt comes
  // first and is still unchanged below, so all fathers are checked before anything is replaced.
  EXPECT_THAT(ReplaceDirectly({inDoor, inFrame}, car), IsRefusedWith("ProductERR_35"));
  EXPECT_EQ(Replace(inDoor, screw), E_INVALIDARG);
  EXPECT_EQ(Replace(nullptr, screw), E_INVALIDARG);
  EXPECT_EQ(Replace(inFrame, inDoor), E_INVALIDARG);
  EXPECT_EQ(Replace(inFrame, nullptr), E_INVALIDARG);
  EXPECT_EQ(ReplaceDirectly({inFrame, nullptr}, screw), E_INVALIDARG);
  EXPECT_EQ(ReferenceOf(inFrame), bolt);
  EXPECT_EQ(ReferenceOf(inDoor), bolt);
}

TEST_F(Replacement, OneFathersRefusalStopsAllUnlessAScriptHasTheRules) {
  Store(door, NUQAttr::kScale, "SmallScale");
  Store(screw, NUQAttr::kScale, "NormalScale");

  EXPECT_THAT(Replace(inFrame, screw, /*all=*/true), IsRefusedWith("ProductERR_3203"));
  // Only the door objects to the screw's scale, yet the frame's bolt stays too.
  EXPECT_EQ(ReferenceOf(inFrame), bolt);

  // The switch lies in a shared object, not in the call, and lifts the scale rule for replacing
  // but not for adding.
  NUQPrdInternalFlags::Current().deactivateBusinessLogicByZmoScriptAggregation = true;
  EXPECT_EQ(Replace(inFrame, screw, /*all=*/true), S_OK);
  EXPECT_THAT(TryAdd(door, screw), IsRefusedWith("ProductERR_3203")) << "adding ignores the switch";
}

TEST_F(Replacement, AContinuousQuantityStaysOne) {
  const Object grease = Reference("Grease");
  const Object oil = Reference("Oil");
  for (const Object& reference : {grease, oil}) Store(reference, NUQAttr::kIsTerminal, true);
  NUQIPLMNavInstance_var dab;
  NUQOmxSR<NUQUFOServiceOutput> output;
  ASSERT_EQ(As<PLMIReference>(frame)->InstantiateReference(grease, {}, dab, output.Out(), false, nullptr, true), S_OK);

  // The screw is not terminal, so a measured instance cannot take it, and a counted bolt cannot
  // take grease, which is measured already. Oil is terminal and not yet used, so it fits.
  EXPECT_EQ(Replace(dab, screw), E_INVALIDARG);
  EXPECT_EQ(ReplaceDirectly({dab}, screw), E_FAIL);
  EXPECT_EQ(ReplaceDirectly({inFrame}, grease), E_FAIL);
  EXPECT_EQ(Replace(dab, oil), S_OK);
  EXPECT_EQ(ReferenceOf(dab), oil);
}

}  // namespace
