/*
 * Checks how a product takes shared representations as instances and how these are named, found,
 * replaced and removed. Rep::Attach sets up instances that must exist, while Rep::TryAttach hands
 * back the result code where a refusal is the point. Outcomes are read back from the product, from
 * the representation or from the recorder. The tests that look at events clear the recorder after
 * their setup, so that attaching does not count.
 */
#include "NUQIPLMClientCoreInformSEOnAction.h"
#include "NUQPLMRepInstanceCreationServices.h"
#include "NUQRegistration.h"
#include "RepresentationTest.h"

/// An application's own representation, which the structure cannot instantiate.
class ForeignShape final : public NUQIPsiRepresentationReference {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetRepresentationType(NUQUnicodeString&) const override { return E_FAIL; }
  bool IsNativeRepresentation() const override { return false; }
  HRESULT ListInstances(NUQListValNUQBaseUnknown_var&) const override { return S_OK; }
};
NUQ_DEFINE_PLAIN(ForeignShape, "NUQNull");
NUQ_BIND_BOA(NUQIPsiRepresentationReference, ForeignShape);

namespace {

using Services = NUQPLMRepInstanceCreationServices;

class Attaching : public RepresentationTest {
 protected:
  // On success the out parameter must be the very instance handed in, so a replacement never makes
  // a new one; on failure it must be null.
  HRESULT TryReplace(const Object& instance, const Object& representation) const {
    Object replaced;
    const HRESULT result = instances->ReplaceRepInstance(instance.Get(), representation.Get(), replaced.Out());
    EXPECT_EQ(replaced, SUCCEEDED(result) ? instance : nullptr);
    return result;
  }

  const Object shape = Rep::Shape("Shape");
};

TEST_F(Attaching, NamesCountsAndFindsInstances) {
  // Starting at -1 shows that Count writes its result even when it fails: a product without
  // instances gives E_FAIL together with 0.
  int count = -1;
  EXPECT_EQ(instances->Count(count), E_FAIL);
  EXPECT_EQ(count, 0);

  Rep::Attach(product, shape);
  const Object second = Rep::Attach(product, shape);
  Rep::Attach(product, shape, "Mine");
  EXPECT_EQ(Rep::TryAttach(product, shape, "Mine"), E_FAIL);
  EXPECT_THAT(NamesOf(Rep::Shown(product)), ElementsAre("Shape.1", "Shape.2", "Mine"));
  EXPECT_EQ(instances->Count(count), S_OK);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Rep::InstancesOf(shape), Rep::Shown(product));

  Object found;
  EXPECT_EQ(instances->GetRepInstanceByName("Shape.2", found.Out()), S_OK);
  EXPECT_EQ(found, second);
  EXPECT_EQ(As<NUQIPrdObject>(found)->ReferenceObject(), shape);
  EXPECT_EQ(As<NUQIPrdObject>(found)->FatherProduct(), product);
  // The instance is found but lacks the requested interface, which is told apart from the E_FAIL
  // for an unknown name.
  EXPECT_EQ(instances->GetRepInstanceByName("Shape.2", found.Out(), NUQIPLMProducts::ClassId()), E_NOINTERFACE);
  EXPECT_EQ(instances->GetRepInstanceByName("", found.Out()), E_FAIL);
}

TEST_F(Attaching, TellsRepresentationsFromProductsOfTheSameName) {
  // The product instance bears the name Shape.1 too, but the lookup considers representation
  // instances alone. The clash is reported by the lookup that succeeds, not by attaching.
  Add(product, Reference("Shape"));
  Object found;
  EXPECT_EQ(instances->GetRepInstanceByName("Shape.1", found.Out()), E_FAIL);
  const Object instance = Rep::Attach(product, shape);
  EXPECT_THAT(recorder.Reports(), IsEmpty());

  EXPECT_EQ(instances->GetRepInstanceByName("Shape.1", found.Out()), S_OK);
  EXPECT_EQ(found, instance);
  EXPECT_THAT(recorder.Reports(), ElementsAre("PRD_GetRepInstanceByName_Clash"));
}

TEST_F(Attaching, TakesTheLowestFreeNumberOrTheOneItBears) {
  const Object first = Rep::Attach(product, shape);
  const Object second = Rep::Attach(product, shape);
  const Object third = Rep::Attach(product, shape);
  // The number an instance bears counts as free for itself: with 1 and 3 held by the others, the
  // second keeps 2.
  EXPECT_EQ(Services::SetRepInstanceName(product, shape, second), S_OK);
  EXPECT_EQ(NameOf(second), "Shape.2");

  // Removing the first frees 1, so the third moves from 3 to 1. With 1 and 2 then taken, the next
  // attachment gets 3.
  ASSERT_EQ(instances->RemoveRepInstance(first.Get()), S_OK);
  EXPECT_EQ(Services::SetRepInstanceName(product, shape, third), S_OK);
  EXPECT_EQ(NameOf(third), "Shape.1");
  EXPECT_EQ(NameOf(Rep::Attach(product, shape)), "Shape.3");
  EXPECT_EQ(Services::SetMonoInstantiableRepInstanceName(product.Get(), shape), E_FAIL);
}

TEST_F(Attaching, KeepsNamesWithinAHundredCharacters) {
  EXPECT_EQ(Rep::TryAttach(product, shape, std::string(100, 'n')), S_OK);
  EXPECT_EQ(Rep::TryAttach(product, shape, std::string(101, 'n')), E_FAIL);
  // A stem of more than 96 characters leaves no room for a dot and three digits, so 97 characters
  // are cut to 95, although 97 plus ".1" would still fit.
  EXPECT_EQ(NameOf(Rep::Attach(product, Rep::Shape(std::string(97, 'a')))), std::string(95, 'a') + ".1");

  const Object longest = Rep::Shape(std::string(96, 'b'));
  // Uses up the numbers 1 to 998. The next name has 96 + 4 = 100 characters, just within the
  // limit; ".1000" would make 101, so the stem is cut to 94 and its numbers start again at 1.
  for (int number = 1; number < 999; ++number) Rep::Attach(product, longest);
  EXPECT_EQ(NameOf(Rep::Attach(product, longest)), std::string(96, 'b') + ".999");
  EXPECT_EQ(NameOf(Rep::Attach(product, longest)), std::string(94, 'b') + ".1");
  EXPECT_EQ(NameOf(Rep::Attach(product, longest)), std::string(94, 'b') + ".2");
}

/// A representation whose logical name is not its identifier.
Object TitledShape() {
  NUQPLMType::Declare({.name = "TitledShape",
                       .base = NUQTypeName::k3DShape,
                       .attributes = {{.name = "V_Title"}},
                       .logicalNameAttribute = "V_Title"});
  return Rep::Shape("S-17", "NUQPart", "TitledShape");
}

TEST_F(Attaching, NamesAfterTheLogicalNameOrTheIdentifiersWithoutTheMajorRevision) {
  // The major revision leaves no trace in the name, whereas the minor one follows the identifier
  // directly: Shape, 2, then ".1".
  Store(shape, NUQAttr::kMajorRevision, "A");
  Store(shape, NUQAttr::kMinorRevision, "2");
  EXPECT_EQ(NameOf(Rep::Attach(product, shape)), "Shape2.1");
  EXPECT_EQ(NameOf(Rep::Attach(product, Rep::Shape(""))), ".1");

  const Object titled = TitledShape();
  Store(titled, "V_Title", "Tube");
  EXPECT_EQ(NameOf(Rep::Attach(product, titled)), "Tube.1");
}

TEST_F(Attaching, LetsTheCustomersRuleNameOrRefuse) {
  // Captured by reference, so changing it further down alters what the installed rule returns.
  HRESULT verdict = S_OK;
  NUQBusinessRules::Current().initializeAttributes = [&](const auto& request) {
    EXPECT_EQ(request.proxy.SetValue(NUQAttr::kExternalId, TextParameter("", "Ruled")), S_OK);
    return verdict;
  };
  Rep::Attach(product, shape);
  Rep::Attach(product, shape, "Mine");
  // The rule's own code reaches the caller, and the refused instance does not stay in the product.
  verdict = E_UNEXPECTED;
  EXPECT_EQ(Rep::TryAttach(product, shape), E_UNEXPECTED);
  EXPECT_THAT(NamesOf(Rep::Shown(product)), ElementsAre("Ruled", "Mine"));
}

TEST_F(Attaching, GivesATechnologicalRepresentationOneInstance) {
  // NUQData content makes the representation technological: its first attachment marks it as once
  // instantiable, and another product is then refused.
  const Object data = Rep::Shape("Data", "NUQData");
  const Object instance = Rep::Attach(product, data);
  EXPECT_EQ(Stored(data, NUQAttr::kIsOnceInstantiable), NUQOmxAny(true));
  EXPECT_EQ(Rep::TryAttach(Reference("Other"), data), E_FAIL);

  ASSERT_EQ(instances->RemoveRepInstance(instance.Get()), S_OK);
  // An empty instance list does not open it again: once saved, it is refused although its one
  // instance is gone.
  EXPECT_EQ(NUQPLMLifeCycle::MarkSaved(data.Get()), S_OK);
  EXPECT_EQ(Rep::TryAttach(product, data), E_FAIL);
  EXPECT_THAT(Rep::InstancesOf(data), IsEmpty());
}

TEST_F(Attaching, CountsARepresentationAsSavedUnlessItsStatusSaysOtherwise) {
  const Object fresh = Rep::Shape("Fresh");
  const Object saved = Rep::Shape("Saved");
  ASSERT_EQ(NUQPLMLifeCycle::MarkSaved(saved.Get()), S_OK);
  const Object deleted = Rep::Shape("Deleted");
  ASSERT_EQ(TryDelete(deleted), S_OK);
  const std::pair<Object, bool> cases[] = {
      {fresh, false}, {saved, true}, {deleted, true}, {NUQMake<ForeignShape>(), true}};
  for (const auto& [representation, isSaved] : cases) {
    EXPECT_EQ(Services::IsRepReferenceSaved(representation), isSaved) << NameOf(representation);
  }
}

TEST_F(Attaching, LeavesTheInstanceWhenTheTechnologicalRuleFails) {
  Rep::Attach(product, shape);
  // Gives the shape technological content when it already has an instance, so the next attachment
  // breaks the rule of one instance. E_FAIL comes back, yet Shape.2 stays: a caller must not read
  // this failure as nothing attached.
  Rep::Content(shape).CreateMainStream("NUQData");
  EXPECT_EQ(Rep::TryAttach(product, shape), E_FAIL);
  EXPECT_THAT(NamesOf(Rep::Shown(product)), ElementsAre("Shape.1", "Shape.2"));
}

TEST_F(Attaching, FollowsTheSwitchesOfTheTestEnvironment) {
  // With these two variables set, a technological representation can be attached twice, which is
  // refused otherwise.
  IN_OWN_PROCESS("RUV_TKX_IN=1", "MultiTechnoRep=1");
  const Object data = Rep::Shape("Data", "NUQData");
  EXPECT_EQ(Rep::TryAttach(product, data), S_OK);
  EXPECT_EQ(Rep::TryAttach(product, data), S_OK);
  EXPECT_EQ(NameOf(Rep::Attach(product, TitledShape())), "S-17.1");
}

TEST_F(Attaching, RemovesTheInstanceAloneAndAnnouncesItOnce) {
  const Object instance = Rep::Attach(product, shape);
  recorder.Clear();
  EXPECT_EQ(instances->RemoveRepInstance(instance.Get()), S_OK);
  EXPECT_TRUE(instance->IsNull());
  EXPECT_FALSE(shape->IsNull());
  ASSERT_THAT(recorder.Actions(), ElementsAre(Action::Remove));
  EXPECT_EQ(recorder.events[0].entityType, NUQPLMModelerEventEntityType::RepInstance);
  // The event names the representation as father, not the product that held the instance.
  EXPECT_EQ(recorder.events[0].father, shape);
  EXPECT_THAT(recorder.events[0].objects, ElementsAre(instance));
}

TEST_F(Attaching, RefusesRemovalsThatTheRulesForbid) {
  const Object instance = Rep::Attach(product, shape);
  EXPECT_EQ(As<NUQIPLMRepInstances>(Reference("Other"))->RemoveRepInstance(instance.Get()), E_FAIL);

  // Both marks now forbid the removal. The mandatory one is examined first and ends the matter;
  // once it is lifted, the instance's own mark refuses as well.
  Store(shape, NUQAttr::kIsMandatory, true);
  Store(instance, NUQAttr::kIsJRVLControlled, false);
  EXPECT_EQ(instances->RemoveRepInstance(instance.Get()), E_FAIL);
  EXPECT_THAT(recorder.Reports(), IsEmpty()) << "the instance's rule is not asked";

  Store(shape, NUQAttr::kIsMandatory, false);
  EXPECT_EQ(instances->RemoveRepInstance(instance.Get()), E_FAIL);
  const NUQIPLMClientCoreInformSEOnAction_var hooks = instance;
  EXPECT_EQ(hooks->CheckBeforeDeleteInContext(NUQDeletionContext::Explicit), E_FAIL);
  EXPECT_EQ(hooks->CheckBeforeDeleteInContext(NUQDeletionContext::Cascade), E_FAIL);
  // A forced deletion passes the check that explicit and cascading ones fail. The hook merely
  // answers: the instance is still there afterwards.
  EXPECT_EQ(hooks->CheckBeforeDeleteInContext(NUQDeletionContext::Forced), S_OK);
  EXPECT_THAT(Rep::Shown(product), ElementsAre(instance));
}

TEST_F(Attaching, ReplacesInPlace) {
  const Object instance = Rep::Attach(product, shape);
  Rep::Attach(product, shape);
  const Object model = Rep::Shape("Model", "model");
  EXPECT_THAT(TryReplace(instance, shape), IsRefusedWith("ProductERR_32"));
  EXPECT_EQ(TryReplace(instance, product), E_FAIL);

  NUQPrdInternalFlags::Current().forceSameTypeOnReplace = true;
  EXPECT_EQ(TryReplace(instance, Rep::Shape("Same")), S_OK);
  EXPECT_THAT(recorder.Reports(), IsEmpty());
  // Under the flag a different content type is refused; without it the same exchange goes through.
  // Both attempts report PrdSameType, hence the two reports below.
  EXPECT_EQ(TryReplace(instance, model), E_FAIL);

  NUQPrdInternalFlags::Current().forceSameTypeOnReplace = false;
  EXPECT_EQ(TryReplace(instance, model), S_OK);
  EXPECT_THAT(recorder.Reports(), ElementsAre("PrdSameType", "PrdSameType"));
  EXPECT_THAT(Rep::InstancesOf(model), ElementsAre(instance));
  // The instance keeps its name and place: it is still Shape.1 although it now shows Model.
  EXPECT_THAT(NamesOf(Rep::Shown(product)), ElementsAre("Shape.1", "Shape.2"));

  // A mandatory mark on the representation now shown blocks its replacement as well as its
  // removal.
  Store(model, NUQAttr::kIsMandatory, true);
  EXPECT_EQ(TryReplace(instance, shape), E_FAIL);
}

TEST_F(Attaching, RefusesARepresentationThatCannotBeInstantiated) {
  const NUQIPsiRepresentationReference_var foreign = NUQMake<ForeignShape>();
  Object made;
  EXPECT_EQ(instances->AddRepInstance("", foreign.Get(), made.Out()), E_FAIL);
  EXPECT_EQ(made, nullptr);
  EXPECT_THAT(Rep::Shown(product), IsEmpty());
}

TEST_F(Attaching, SurvivesDeletedAndUnloadedObjects) {
  const Object kept = Rep::Attach(product, shape);
  const Object removed = Rep::Attach(product, shape);
  NUQIPrdIterator_var iterator;
  ASSERT_EQ(instances->Iterator(iterator.Out()), S_OK);
  ASSERT_EQ(instances->RemoveRepInstance(removed.Get()), S_OK);
  // An iterator obtained before the removal passes over the removed instance instead of handing
  // out a dead one.
  EXPECT_THAT(iterator->TakeRest(), ElementsAre(kept));
  EXPECT_EQ(instances->RemoveRepInstance(removed.Get()), E_FAIL);
  EXPECT_EQ(TryReplace(removed, shape), E_FAIL);

  // The instance outlives its unloaded representation, but its type can no longer be told and its
  // deletion announces nothing.
  EXPECT_EQ(NUQPLMLifeCycle::Unload(shape.Get()), S_OK);
  EXPECT_EQ(Rep::TryAttach(product, shape), E_FAIL);
  NUQUnicodeString type;
  EXPECT_EQ(As<NUQIPrdRepInstance>(kept)->GetRepresentationType(type), E_FAIL);
  recorder.Clear();
  EXPECT_EQ(TryDelete(kept), S_OK);
  EXPECT_THAT(recorder.events, IsEmpty());

  ASSERT_EQ(TryDelete(product), S_OK);
  EXPECT_EQ(Rep::TryAttach(product, Rep::Shape("Late")), E_FAIL);
  EXPECT_EQ(instances->Iterator(iterator.Out()), E_FAIL);
}

}  // namespace
