/*
 * Looks at product entities through the interfaces that the knowledge language and property
 * editors use: values, first values, events, properties and the order of children. The fixture
 * builds a frame and a bolt, and hangs a shape under the bolt; Child then puts the bolt into the
 * frame. A test asks an entity for an interface, acts through it, and compares the answer with the
 * stored attributes, the recorder or the children.
 */
#include "AssemblyTest.h"
#include "KnowledgeValues.h"
#include "NUQFLPZmoInstanceAdapter.h"
#include "NUQIPLMNavEntity.h"
#include "NUQIPsiPLMProperties.h"
#include "NUQIVariabilityExposition.h"
#include "NUQScopeGuard.h"
#include "PLMIReorderPersistent.h"
#include "PLMRepClientCoreServices.h"

using namespace NUQAttr;

class KnowledgeView : public AssemblyTest {
 protected:
  // Each call adds another instance of the bolt to the frame, although the method is const.
  Object Child(std::string_view name) const { return Entity(NUQTypeName::kInstance, name, frame, bolt); }

  const Object frame = Reference("Frame");
  const Object bolt = Reference("Bolt");
  const Object shape = Entity(NUQTypeName::k3DShape, "Shape");
  // Needs bolt and shape, so it has to be declared after both: members are initialised in the
  // order of their declaration.
  const Object shapeInstance = Entity(NUQTypeName::kRepInstance, "Shape.1", bolt, shape);
};

TEST_F(KnowledgeView, ShowsTypeOwnerAttributesAndChildren) {
  const Object instance = Child("Bolt.1");
  const NUQIInstance_var view = instance;
  EXPECT_TRUE(view->IsSupporting(TypeNamed(NUQTypeName::kInstance)));
  EXPECT_EQ(view->GetOwner(), frame);
  EXPECT_EQ(As<NUQIInstanceAttributes>(instance)->GetValue(kExternalId)->AsString(), "Bolt.1");
  // An attribute without a value reads as null.
  EXPECT_FALSE(view->GetValue(kDiscipline));
  EXPECT_EQ(As<NUQIAttributesDescription>(instance)->FindByName(kExternalId)->GetMaxLength(), 100);
  EXPECT_THAT(As<NUQIParmPublisher>(frame)->RetrieveDirectChildren(), ElementsAre(instance));
  // The shape hangs under the bolt, not under its instance: an instance shows the children of the
  // reference that it places.
  EXPECT_THAT(As<NUQIParmPublisher>(instance)->RetrieveDirectChildren(), ElementsAre(shapeInstance));
}

TEST_F(KnowledgeView, WritesPublicAttributesAndTheControlledOnesThatItTakesOver) {
  // The same name can be open on one type and closed on another: kNature is refused on the frame
  // and accepted on the shape. There a value outside the permitted ones gives E_INVALIDARG instead
  // of E_FAIL.
  const struct {
    Object object;
    std::string_view name;
    const char* value;
    HRESULT result;
  } writes[] = {{frame, kExternalId, "Chassis", S_OK},      {frame, kUsage, "3DPart", E_FAIL},
                {frame, kNature, "Definition", E_FAIL},     {shape, kUsage, "3DShape", E_FAIL},
                {shape, kNature, "Definition", S_OK},       {shape, kNature, "Rumour", E_INVALIDARG},
                {shapeInstance, kQualification, "Q", S_OK}, {shapeInstance, kDiscipline, "Design", E_FAIL}};
  for (const auto& write : writes) {
    SCOPED_TRACE(NameOf(write.object) + " " + std::string(write.name));
    EXPECT_EQ(As<NUQIInstance>(write.object)->SetValue(write.name, TextParameter("", write.value)), write.result);
    // The value must be stored exactly when the write succeeded. After "Definition" on the shape,
    // the refused "Rumour" is compared with the stored "Definition", so both sides are false.
    EXPECT_EQ(Stored(write.object, write.name) == NUQOmxAny(write.value), write.result == S_OK);
  }
  EXPECT_EQ(As<NUQIInstance>(frame)->SetValue("Unknown", TextParameter("", "x")), E_FAIL);
  EXPECT_EQ(As<NUQIInstance>(frame)->SetValue(kExternalId, nullptr), E_FAIL);
}

TEST_F(KnowledgeView, TakesTheScaleOverOnlyWhileAReferenceIsBeingCreated) {
  // SetValue answers S_OK even when it passes the value over, so only a recorded event tells the
  // two apart. The recorder is cleared first to keep earlier events out.
  const auto isTakenOver = [&](const Object& object, const NUQIHyxParm_var& value) {
    recorder.Clear();
    EXPECT_EQ(As<NUQIInstance>(object)->SetValue(value->Name(), value), S_OK);
    return !recorder.events.empty();
  };
  const NUQIHyxParm_var scale = TextParameter(kScale, "SmallScale");
  EXPECT_FALSE(isTakenOver(frame, scale));
  EXPECT_FALSE(isTakenOver(shape, scale));
  EXPECT_TRUE(isTakenOver(Reference("Spec", NUQTypeName::kReferenceExtPos), FlagParameter(kIsManufacturable, true)));

  // The same calls on the same two objects now give an event. The only difference is
  // Scale_at_init, so the variable has to live until the last check.
  const auto creating = NUQSetForScope(PLMRepClientCoreServices::Scale_at_init, NUQUnicodeString("SmallScale"));
  EXPECT_TRUE(isTakenOver(frame, scale));
  EXPECT_TRUE(isTakenOver(shape, scale));
}

TEST_F(KnowledgeView, GivesControlledAttributesAFirstValueUnderTheRulesOfTheCore) {
  // SetValue refuses this same value on a reference; only as a first value is it accepted.
  EXPECT_EQ(As<NUQIInstance>(frame)->InitializeValue(kUsage, TextParameter("", "3DPart")), S_OK);
  EXPECT_EQ(Stored(frame, kUsage), NUQOmxAny("3DPart"));
  EXPECT_EQ(As<NUQIInstance>(shape)->InitializeValue(kNature, TextParameter("", "Rumour")), E_INVALIDARG);
  // The flag cannot be raised this way. Once Store has raised it, the same call only confirms what
  // is there and succeeds.
  EXPECT_EQ(As<NUQIInstance>(frame)->InitializeValue(kIsTerminal, FlagParameter("", true)), E_FAIL);
  Store(frame, kIsTerminal, true);
  EXPECT_EQ(As<NUQIInstance>(frame)->InitializeValue(kIsTerminal, FlagParameter("", true)), S_OK);
}

TEST_F(KnowledgeView, DeliversEventsWhileSubscribedEvenToAListenerThatDeletesTheObject) {
  const NUQIHyxSignature_var event = NUQParmDictionary::CreateEventW("Poke");
  const NUQIInstance_var view = frame;
  std::vector<int> heard;
  // Not const, because setting it to null further down is what ends this subscription.
  NUQSubscription first = view->AddInstanceListener([&](const auto&, const auto&) { heard.push_back(1); });
  const NUQSubscription second = view->AddInstanceListener([&](const auto&, const Objects& arguments) {
    heard.push_back(2);
    // The listener tries; the test looks at what it heard.
    if (!arguments.IsEmpty()) std::ignore = TryDelete(arguments.First());
  });

  // An event on the bolt is not heard by listeners of the frame. The next one gives 1 and 2; with
  // the first listener gone, the one after gives only 2 and deletes the frame during delivery. The
  // last event finds nobody, which leaves 1, 2, 2.
  As<NUQIInstance>(bolt)->AdviseSpecificEvent(*event, {});
  view->AdviseSpecificEvent(*event, {});
  first = nullptr;
  view->AdviseSpecificEvent(*event, {frame});
  view->AdviseSpecificEvent(*event, {});
  EXPECT_THAT(heard, ElementsAre(1, 2, 2));
  EXPECT_FALSE(view->AddInstanceListener({}));
}

TEST_F(KnowledgeView, ServesPropertyEditorsConfigurationAndNavigation) {
  const NUQIPsiPLMProperties_var properties = shape;
  EXPECT_EQ(properties->SetValue(kExternalId, TextParameter("", "Skin")), S_OK);
  NUQListValPLMPSIAttrValuation valuations;
  ASSERT_EQ(properties->GetListValues(valuations), S_OK);
  EXPECT_EQ(valuations.First().GetPrdAttrValue()->AsString(), "Skin");

  EXPECT_EQ(As<NUQIVariabilityExposition>(frame)->GetExpositionName(), "Product");
  NUQPLMCoreType type{};
  // A private representation type answers with the core type that it stands on.
  EXPECT_EQ(As<NUQIPLMNavEntity>(Entity(NUQTypeName::kPrivateRepReference, "Private"))->GetPLMCoreType(type), S_OK);
  EXPECT_EQ(type, NUQPLMCoreType::RepReference);
}

TEST_F(KnowledgeView, KeepsTheChosenOrderOfChildrenAndPutsNewOnesLast) {
  using Component = NUQOmxSR<NUQIPLMComponent>;
  const Component a(Child("a")), b(Child("b")), c(Child("c"));
  const PLMIReorderPersistent_var order = frame;
  EXPECT_EQ(order->PersistChildrenOrder({c, b, a}), S_OK);
  // "a" is no child of the bolt, and null is no child at all. Both calls are refused without
  // touching the order saved for the frame.
  EXPECT_EQ(As<PLMIReorderPersistent>(bolt)->PersistChildrenOrder({a}), E_INVALIDARG);
  EXPECT_EQ(order->PersistChildrenOrder({a, nullptr}), E_INVALIDARG);
  Child("d");
  ASSERT_EQ(TryDelete(b), S_OK);

  NUQListPtrNUQIPLMComponent children;
  EXPECT_EQ(order->GetChildrenInPersistedOrder(children), S_OK);
  // The saved order was c, b, a. Deleting b closes the gap, and "d", which was made after the
  // order was saved, comes last.
  EXPECT_THAT(NamesOf(children), ElementsAre("c", "a", "d"));

  children.RemoveAll();
  // An empty list is allowed and drops the saved order, so the children come back in the order of
  // their creation.
  EXPECT_EQ(order->PersistChildrenOrder({}), S_OK);
  EXPECT_EQ(order->GetChildrenInPersistedOrder(children), S_OK);
  EXPECT_THAT(NamesOf(children), ElementsAre("a", "c", "d"));
}
