/*
 * Checks the ways to create representations: unattached ones from the factories, and ones that a
 * product owns, either exposed or private. Types and proxies, optional parameters and flags go in;
 * the resulting attributes, content type, instance names and recorded events are read back. The
 * fixtures build on each other, from the bare factory through the product's own representations to
 * its private ones, and share the output handle made. As that handle keeps its object between
 * calls, some calls empty it first. Refusals are checked for what they leave behind as well as for
 * their code.
 */
#include "KnowledgeValues.h"
#include "NUQIHyxObject.h"
#include "NUQIPLMBasicRepresentationsForMigration.h"
#include "NUQIPLMInternalBasicRepresentations.h"
#include "NUQIPLMPrivateRepresentations.h"
#include "NUQIPrdAdpTypeRepRefFactory.h"
#include "NUQIPrdMultiRepQualificationSpec.h"
#include "NUQIPrdRepresentationFactory.h"
#include "NUQIPrdRepresentations.h"
#include "NUQIPsiBasicRepRefFactory.h"
#include "NUQInstantiateComponent.h"
#include "NUQPLMBaseExtensionsServices.h"
#include "NUQPLMRepresentationsServices.h"
#include "NUQPsiPLMFactory.h"
#include "NUQRegistration.h"
#include "PLMIAggregatedRepresentations.h"
#include "PLMIRepReferenceNonORMEXDataAccess.h"
#include "PLMIUnexposedRepresentation.h"
#include "RepReferenceWithNonORMEXContentPreCond.h"
#include "RepresentationTest.h"
#include "ScopedComponent.h"

/// An application's own proxy, which keeps no list of modified attributes.
class BareProxy final : public NUQIInstance {
  NUQ_DECLARE_CLASS;

 public:
  // The type is the one useful answer of this proxy: it has no owner and no values, and refuses to
  // store any.
  NUQIType_var Type() const override { return TypeNamed(NUQTypeName::k3DShape); }
  NUQBaseUnknown_var GetOwner() const override { return nullptr; }
  NUQIValue_var GetValue(std::string_view) const override { return nullptr; }
  HRESULT SetValue(std::string_view, const NUQIValue_var&) override { return E_FAIL; }
  HRESULT InitializeValue(std::string_view, const NUQIValue_var&) override { return E_FAIL; }
  NUQSubscription AddInstanceListener(NUQInstanceListener) override { return {}; }
  void AdviseSpecificEvent(const NUQIHyxSignature&, const NUQListValNUQBaseUnknown_var&) override {}
};
NUQ_DEFINE_PLAIN(BareProxy, "NUQNull");
NUQ_BIND_TIE(NUQIHyxObject, BareProxy);

namespace {

using namespace NUQAttr;
using namespace NUQTypeName;

class Factories : public RepresentationTest {
 protected:
  const NUQIPrdRepresentationFactory_var factory =
      NUQInstantiateComponent<NUQIPrdRepresentationFactory>("NUQEPrdRepresentationFactory");
  PLMIRepReference_var made;
};

TEST_F(Factories, MakeAShapeThatAnyProductCanShow) {
  // The first flag imposes the usage of a shape, so the "Other" passed in gives way to "3DShape".
  // The second fills in the default nature, "Definition".
  ASSERT_EQ(factory->CreateRepRefWithAuthoringFromType(
                TypeNamed(k3DShape), {TextParameter(kExternalId, "Tube"), TextParameter(kUsage, "Other")}, "vzq", true,
                true, made),
            S_OK);
  EXPECT_EQ(Stored(made, kUsage), NUQOmxAny("3DShape"));
  EXPECT_EQ(Stored(made, kNature), NUQOmxAny("Definition"));
  EXPECT_EQ(ContentOf(made), "vzq");
  EXPECT_TRUE(As<NUQIPsiRepresentationReference>(made)->IsNativeRepresentation());
  EXPECT_FALSE(RepReferenceWithNonORMEXContentPreCond(made.Get()));
  // A factory attaches nothing: the representation has no instance until a product takes it, and
  // then it is numbered like any other.
  EXPECT_THAT(Rep::InstancesOf(made), IsEmpty());

  Rep::Attach(product, made);
  EXPECT_EQ(NameOf(Rep::Attach(product, made)), "Tube.2");
}

TEST_F(Factories, TakeValuesFromTheProxyOrElseFromTheCustomersRule) {
  NUQBusinessRules::Current().initializeAttributes = [](const auto& request) {
    return request.proxy.SetValue(kExternalId, TextParameter("", "Ruled"));
  };
  // With the first flag off, no usage is stored. The second flag is on, but the default nature
  // does not displace the "Specification" that the proxy already holds.
  ASSERT_EQ(factory->CreateRepRefWithAuthoringFromProxy(Proxy(k3DShape, {TextParameter(kNature, "Specification")}), {},
                                                        "model", false, true, made),
            S_OK);
  EXPECT_EQ(Stored(made, kNature), NUQOmxAny("Specification"));
  EXPECT_EQ(Stored(made, kUsage), NUQOmxAny());
  EXPECT_EQ(NameOf(made), "");

  // Made from a type instead of a proxy, the representation gets its name from the rule.
  ASSERT_EQ(factory->CreateRepRefWithAuthoringFromType(TypeNamed(kRepReference), {}, "Model", false, false, made),
            S_OK);
  EXPECT_EQ(NameOf(made), "Ruled");
}

TEST_F(Factories, KeepTheDocumentOfAnotherApplication) {
  ASSERT_EQ(factory->CreateRepRefWithNonORMEXContentFromType(TypeNamed(kRepReference), {}, "pdf", "manual.pdf", false,
                                                             false, made),
            S_OK);
  EXPECT_EQ(ContentOf(made), "pdf");
  // The precondition holds for a document of another application. It is false for native content,
  // for a product and for null.
  EXPECT_TRUE(RepReferenceWithNonORMEXContentPreCond(made.Get()));
  EXPECT_FALSE(RepReferenceWithNonORMEXContentPreCond(product.Get()));
  EXPECT_FALSE(RepReferenceWithNonORMEXContentPreCond(nullptr));

  const PLMIRepReferenceNonORMEXDataAccess_var document = made;
  // The content cannot be exchanged afterwards: the attempt is refused and the first path stays.
  EXPECT_EQ(document->SetContent("txt", "manual.txt"), E_INVALIDARG);
  NUQUnicodeString type;
  NUQUnicodeString path;
  EXPECT_EQ(document->GetContent(type, path), S_OK);
  EXPECT_EQ(path, "manual.pdf");
}

TEST_F(Factories, FailWhenTheModelerHasNoFactory) {
  // Starts from a valid handle to show that a failed creation clears it, so no caller goes on with
  // the earlier object.
  made = Rep::Shape("Earlier");
  const auto absent = ScopedComponent("PLMProductRepFactoryImpl", nullptr);
  EXPECT_EQ(factory->CreateRepRefWithAuthoringFromType(TypeNamed(k3DShape), {}, "vzq", true, true, made), E_FAIL);
  EXPECT_EQ(made, nullptr);
}

TEST_F(Factories, MakeRepresentationsWithoutStreams) {
  NUQIPsiRepresentationReference_var bare;
  ASSERT_EQ(NUQPsiPLMFactory::CreateFactoryObject<NUQIPrdAdpTypeRepRefFactory>()->CreateRepReference(bare.Out()), S_OK);
  EXPECT_EQ(TypeNameOf(bare), kRepReference);
  // One creation is announced, without a father because the representation belongs to no product.
  ASSERT_THAT(recorder.Actions(), ElementsAre(Action::Create));
  EXPECT_EQ(recorder.events[0].entityType, NUQPLMModelerEventEntityType::RepReference);
  EXPECT_EQ(recorder.events[0].father, nullptr);
  EXPECT_THAT(recorder.events[0].objects, ElementsAre(bare));

  NUQIPsiRepresentationReference_var basic;
  ASSERT_EQ(NUQPsiPLMFactory::CreateFactoryObject<NUQIPsiBasicRepRefFactory>()->CreateBasicRepReference(
                Proxy(kRepReference, {TextParameter(kExternalId, "Old")}), {}, nullptr, basic.Out()),
            S_OK);
  EXPECT_EQ(NameOf(basic), "Old");
  // A basic representation has no stream, which its content type tells as "none".
  EXPECT_EQ(ContentOf(basic), "none");
}

class OwnRepresentations : public Factories {
 protected:
  Objects Listed() const {
    Objects listed;
    EXPECT_EQ(aggregated->List(listed), S_OK);
    return listed;
  }

  // Two views of the same product: one creates representations, the other lists and removes those
  // the product owns.
  const NUQIPrdRepresentations_var representations = product;
  const PLMIAggregatedRepresentations_var aggregated = product;
  NUQPrdEditionParameters edition;
};

TEST_F(OwnRepresentations, AreMadeAsTheEditionParametersSay) {
  // Sets competing options on purpose. The authoring type wins over the document type, giving
  // "vzq" and not "pdf", and the part flag wins over the shape flag, giving the usage "3DPart".
  edition.modeler = {.isMandatory3DPartShape = true,
                     .isRepresentationNatureToValuate = true,
                     .isRepresentationA3DPartShape = true,
                     .isRepresentationA3DRepShape = true,
                     .authoringType = "vzq",
                     .documentType = "pdf"};
  ASSERT_EQ(representations->CreateRepresentation(
                Proxy(k3DShape, {TextParameter(kExternalId, "Body")}),
                {TextParameter(kMinorRevision, "7"), TextParameter(kCustoDiscipline, "Frames")},
                {TypeNamed(kXCADRepExtension)}, edition, made),
            S_OK);
  EXPECT_EQ(ContentOf(made), "vzq");
  EXPECT_EQ(Stored(made, kUsage), NUQOmxAny("3DPart"));
  EXPECT_EQ(Stored(made, kNature), NUQOmxAny("Definition"));
  EXPECT_EQ(Stored(made, kMinorRevision), NUQOmxAny("7"));
  EXPECT_EQ(Stored(made, kCustoDiscipline), NUQOmxAny("Frames"));
  Object extension;
  EXPECT_EQ(NUQPLMBaseExtensionsServices::GetExtensionByName(made.Get(), kXCADRepExtension, extension), S_OK);
  // The name comes from the identifier in the proxy alone: the minor revision 7 from the parameter
  // list is stored but does not enter it, unlike in "Body7.1" further down.
  EXPECT_THAT(NamesOf(Rep::Shown(product)), ElementsAre("Body.1"));
  EXPECT_EQ(aggregated->Remove(made.Get()), E_FAIL) << "it is mandatory";
  // At this point made still holds the body created above, and the edition parameters are
  // unchanged.
  EXPECT_EQ(representations->CreateRepresentation(Proxy(k3DShape), {}, {}, edition, made), E_FAIL);

  // Assigning the whole structure also returns the flags set above to their defaults. With no
  // authoring type, the document type decides the content.
  edition.modeler = {.documentType = "pdf", .documentPath = "manual.pdf"};
  // Emptying made within the call ensures that the checks below see the result of this creation
  // and not the previous one.
  ASSERT_EQ(representations->CreateRepresentation(Proxy(kRepReference), {}, {}, edition, made = nullptr), S_OK);
  EXPECT_EQ(ContentOf(made), "pdf");

  // With neither an authoring nor a document type, the representation is still created, with the
  // content "none".
  edition.modeler = {};
  ASSERT_EQ(representations->CreateRepresentation(Proxy(k3DShape), {}, {}, edition, made = nullptr), S_OK);
  EXPECT_EQ(ContentOf(made), "none");
  EXPECT_EQ(TypeNameOf(made), k3DShape);
  EXPECT_THAT(recorder.Reports(), IsEmpty());
}

TEST_F(OwnRepresentations, AreNamedAsAttachedOnesAre) {
  // Here the minor revision is part of the name: Body, 7, then ".1". The attached shape with the
  // same identifiers continues the count with ".2", so owned and shared representations are
  // numbered together.
  const Parameters identifiers{TextParameter(kExternalId, "Body"), TextParameter(kMinorRevision, "7")};
  ASSERT_EQ(representations->AddRepWithAuthoringFromType(TypeNamed(k3DShape), identifiers, "vzq", true, false, made),
            S_OK);
  const Object attached = Rep::Shape("Body");
  Store(attached, kMinorRevision, "7");
  Rep::Attach(product, attached);
  ASSERT_EQ(representations->AddRepWithAuthoringFromProxy(Proxy(k3DShape), {}, "vzq", false, false, made = nullptr),
            S_OK);
  EXPECT_THAT(NamesOf(Rep::Shown(product)), ElementsAre("Body7.1", "Body7.2", ".1"));
}

TEST_F(OwnRepresentations, LeaveNothingBehindWhenRefused) {
  EXPECT_EQ(representations->CreateRepresentation(nullptr, {}, {}, edition, made), E_FAIL);
  // A missing proxy gives E_FAIL, while a proxy of a type that is no representation, or a
  // parameter for an unknown attribute, gives E_INVALIDARG.
  EXPECT_EQ(representations->CreateRepresentation(Proxy(kReference), {}, {}, edition, made), E_INVALIDARG);
  EXPECT_EQ(representations->CreateRepresentation(Proxy(k3DShape), {TextParameter("V_Unknown", "")}, {}, edition, made),
            E_INVALIDARG);

  // The first three entries fail by their type and the others by a parameter: an unknown
  // attribute, a nature that is not accepted, and a flag that may not be set. The plain
  // representation type is refused here because the calls ask for the usage of a shape; without
  // that flag the factory accepts it.
  const std::pair<std::string_view, Parameters> refused[] = {
      {kRepReference, {}},
      {kReference, {}},
      {"NoSuchType", {}},
      {k3DShape, {TextParameter("V_Unknown", "")}},
      {k3DShape, {TextParameter(kNature, "Whim")}},
      {k3DShape, {NUQHyxGlobalFunctions::GetVolatileFactory()->CreateBoolean(kHasPGPRep, true)}}};
  for (const auto& [type, parameters] : refused) {
    // Labels a failure with the type when there are no parameters, and otherwise with the name of
    // the first one, since four entries have the same type.
    SCOPED_TRACE(parameters.IsEmpty() ? NUQUnicodeString(type) : parameters.First()->Name());
    EXPECT_EQ(representations->AddRepWithAuthoringFromType(TypeNamed(type), parameters, "vzq", true, false, made),
              E_INVALIDARG);
    EXPECT_EQ(factory->CreateRepRefWithAuthoringFromType(TypeNamed(type), parameters, "vzq", true, false, made),
              E_INVALIDARG);
  }
  // The refusals leave no representation, no instance and no event, so a creation that fails a
  // check is not announced either.
  EXPECT_THAT(Listed(), IsEmpty());
  EXPECT_THAT(Rep::Shown(product), IsEmpty());
  EXPECT_THAT(recorder.events, IsEmpty());
}

TEST_F(OwnRepresentations, MayComeFromADistillerInTheFormatOfAShape) {
  EXPECT_EQ(representations->AddRepWithAuthoringFromProxy(Proxy(kRepReference), {}, "vzq", false, false, made),
            E_INVALIDARG);
  // The distiller type is let through where the plain type is refused. In the format of a shape
  // this passes silently; in "vzq" it succeeds as well but reports PrdDistHack.
  EXPECT_EQ(
      representations->AddRepWithAuthoringFromProxy(Proxy(kDistillerRepReference), {}, "NUQPart", false, false, made),
      S_OK);
  EXPECT_THAT(recorder.Reports(), IsEmpty());
  EXPECT_EQ(representations->AddRepWithAuthoringFromProxy(Proxy(kDistillerRepReference), {}, "vzq", false, false, made),
            S_OK);
  EXPECT_THAT(recorder.Reports(), ElementsAre("PrdDistHack"));
}

TEST_F(OwnRepresentations, GetTheDefaultNatureFromAProxyThatListsNoModifiedAttributes) {
  // This proxy has no value for the nature and refuses to store one, so the default has to reach
  // the representation without passing through the proxy.
  ASSERT_EQ(representations->AddRepWithAuthoringFromProxy(NUQMake<BareProxy>(), {}, "vzq", false, true, made), S_OK);
  EXPECT_EQ(Stored(made, kNature), NUQOmxAny("Definition"));
}

TEST_F(OwnRepresentations, BelongToOneProduct) {
  const Object shared = Rep::Shape("Shared");
  Rep::Attach(product, shared);
  const Object body = Rep::OwnShape(product, "Body");
  const Object skin = Rep::OwnShape(product, "Skin");
  // The attached shape is missing from the list: the product shows it but does not own it.
  EXPECT_THAT(Listed(), ElementsAre(body, skin));
  // Ownership cuts both ways: another product cannot attach an owned representation, and a shared
  // one cannot be removed as if it were owned.
  EXPECT_EQ(Rep::TryAttach(Reference("Other"), body), E_FAIL);
  EXPECT_EQ(aggregated->Remove(As<PLMIRepReference>(shared).Get()), E_FAIL);

  // Removing an owned representation deletes it together with its instance, whereas
  // RemoveRepInstance leaves the representation alive.
  EXPECT_EQ(aggregated->Remove(As<PLMIRepReference>(body).Get()), S_OK);
  EXPECT_TRUE(body->IsNull());
  EXPECT_THAT(NamesOf(Rep::Shown(product)), ElementsAre("Shared.1", "Skin.1"));

  ASSERT_EQ(TryDelete(product), S_OK);
  // Deleting the product takes its owned representations along and spares the shared ones.
  EXPECT_TRUE(skin->IsNull());
  EXPECT_FALSE(shared->IsNull());
}

TEST_F(OwnRepresentations, AreCopiedForANewVersionOfTheirProduct) {
  const Object shared = Rep::Shape("Shared");
  const Object data = Rep::Shape("Data", "NUQData");
  Rep::Attach(product, shared);
  Rep::Attach(product, data);
  const Object body = Rep::OwnShape(product, "Body");
  const Object hidden = Rep::Private(product);
  // A qualification type declared for this test, so that the value found on the copied body can
  // only stem from the original body.
  NUQPLMType::Declare({.name = "Exact", .base = kQualificationRelation});
  As<NUQIPrdMultiRepQualificationSpec>(body)->SetQualification("Exact");

  NUQEntitySR version;
  ASSERT_EQ(NUQPLMLifeCycle::CreateVersion(product.Get(), version), S_OK);
  // The originals still have one instance each, so the new version shows copies of them and does
  // not attach them a second time.
  for (const Object& original : {data, body, hidden}) EXPECT_EQ(Rep::InstancesOf(original).Size(), 1);
  // Deleting the first product takes its own representations with it, so the checks below depend
  // on the copies alone.
  ASSERT_EQ(TryDelete(product), S_OK);

  const Objects shown = Rep::Shown(version);
  // Positions in this list start at 1, so 1, 2 and 3 are Shared, Data and Body.
  const auto shownAt = [&](int position) { return As<NUQIPrdObject>(shown[position])->ReferenceObject(); };
  ASSERT_THAT(NamesOf(shown), ElementsAre("Shared.1", "Data.1", "Body.1"));
  // The shared shape is taken over as it is, without a copy.
  EXPECT_EQ(shownAt(1), shared);
  // The copy of the technological representation has the content "TechnologicalRepresentation",
  // not the "NUQData" of its original.
  EXPECT_EQ(ContentOf(shownAt(2)), "TechnologicalRepresentation");
  EXPECT_EQ(As<NUQIPrdMultiRepQualificationSpec>(shownAt(3))->GetQualification()->GetQualificationTypeName(), "Exact");
  NUQOmxVector<NUQIPsiPrivateRepresentation_var> privates;
  ASSERT_EQ(As<NUQIPLMPrivateRepresentations>(version)->List(privates), S_OK);
  // The size is asserted before the element is used. Unlike the list of shown instances, this
  // vector starts at position 0.
  ASSERT_EQ(privates.Size(), 1);
  EXPECT_EQ(Rep::InstancesOf(privates[0]).Size(), 1);

  // A version needs the representations its product shows: with the shared one unloaded, no
  // further version can be made.
  EXPECT_EQ(NUQPLMLifeCycle::Unload(shared.Get()), S_OK);
  NUQEntitySR next;
  EXPECT_EQ(NUQPLMLifeCycle::CreateVersion(version.Get(), next), E_FAIL);
}

TEST_F(OwnRepresentations, CanBeMigratedWithoutHidingTheOrdinaryOnes) {
  const NUQIPLMInternalBasicRepresentations_var internal = product;
  NUQIPsiRepresentationReference_var migrated;
  ASSERT_EQ(As<NUQIPLMBasicRepresentationsForMigration>(product)->AddRepresentation(Proxy(kRepReference), {}, nullptr,
                                                                                    migrated.Out()),
            S_OK);
  // A migrated representation appears among the ordinary instances, and the internal view can
  // remove it as an owned one.
  EXPECT_THAT(NamesOf(Rep::Shown(product)), ElementsAre(".1"));
  EXPECT_EQ(As<PLMIAggregatedRepresentations>(internal)->Remove(As<PLMIRepReference>(migrated).Get()), S_OK);
  EXPECT_THAT(recorder.Reports(), IsEmpty());
}

TEST_F(OwnRepresentations, HaveTheirNonExposedValuesSetAsideAndTriedInTurn) {
  // Mixes two usable parameters with an unknown attribute and a null entry, to show how each is
  // sorted.
  Parameters parameters{TextParameter("V_Unknown", ""), TextParameter(kUsage, "3DPart"), nullptr,
                        TextParameter(kExternalId, "Tube")};
  // A copy, because the extraction changes the list passed to it.
  const Parameters given = parameters;
  Parameters extracted;
  NUQPLMRepresentationsServices::ExtractControlledListValuesFromNonExposedAttributes(TypeNamed(k3DShape), parameters,
                                                                                     extracted);
  // Positions start at 1. The usage and the identifier stay in the list, while the unknown
  // attribute and the null entry are moved to the extracted one, both in their original order.
  EXPECT_THAT(parameters, ElementsAre(given[2], given[4]));
  EXPECT_THAT(extracted, ElementsAre(given[1], given[3]));

  const NUQEntitySR shape(Rep::Shape("Shape"));
  // Bad entries do not stop the rest: the call returns E_INVALIDARG, yet the identifier in the
  // last position has been stored. A failure therefore does not mean that the shape is unchanged.
  EXPECT_EQ(NUQPLMRepresentationsServices::ValuateNonExposedAttributes(shape.Get(), given), E_INVALIDARG);
  EXPECT_EQ(NameOf(shape), "Tube");

  // A parameter without a value says nothing, and is no failure.
  EXPECT_EQ(NUQPLMRepresentationsServices::ValuateNonExposedAttributes(
                shape.Get(), {UnsetParameter(kExternalId), TextParameter(kUsage, "3DPart"), UnsetParameter(kUsage)}),
            S_OK);
  // The unset identifier leaves the earlier name in place, and the unset usage that follows
  // "3DPart" does not wipe it out.
  EXPECT_EQ(NameOf(shape), "Tube");
  EXPECT_EQ(Stored(shape, kUsage), NUQOmxAny("3DPart"));
}

TEST_F(OwnRepresentations, PrintTheStackOfAWatchedCreationOnRequest) {
  IN_OWN_PROCESS("PS_IMPACT_REPREF=");
  // Tells whether a creation wrote to the error stream. The creation itself has to succeed each
  // time, since watching must not change its result.
  const auto prints = [&](std::string_view type, const Parameters& parameters) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(representations->AddRepWithAuthoringFromProxy(Proxy(type), parameters, "NUQPart", false, false, made),
              S_OK);
    return !testing::internal::GetCapturedStderr().empty();
  };
  // A creation is watched when a usage is "3DShape", whatever the type and even as the second of
  // two, or when a shape type comes without a usage. "Internal3DShape" and the distiller type are
  // not watched.
  EXPECT_TRUE(prints(kRepReference, {TextParameter(kUsage, "3DShape")}));
  EXPECT_TRUE(prints(k3DShape, {}));
  EXPECT_TRUE(prints(k3DShape, {TextParameter(kUsage, "Other"), TextParameter(kUsage, "3DShape")}));
  EXPECT_FALSE(prints(k3DShape, {TextParameter(kUsage, "Internal3DShape")}));
  EXPECT_FALSE(prints(kDistillerRepReference, {}));

  // A usage without a value is no reason to watch.
  testing::internal::CaptureStderr();
  // An unset usage is skipped and "Other" decides. The call goes straight to the check, without
  // creating a representation.
  Parameters unvalued{UnsetParameter(kUsage), TextParameter(kUsage, "Other")};
  NUQPLMRepresentationsServices::CheckRepRefCreation(TypeNamed(k3DShape), nullptr, unvalued);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

class PrivateRepresentations : public OwnRepresentations {
 protected:
  int Count() const {
    // The impossible start value shows that Count writes a result. Unlike the count of attached
    // instances, it succeeds when there are none.
    int count = -1;
    EXPECT_EQ(privates->Count(count), S_OK);
    return count;
  }

  const NUQIPLMPrivateRepresentations_var privates = product;
  NUQIPsiPrivateRepresentation_var created;
};

TEST_F(PrivateRepresentations, HaveOneHiddenInstanceEach) {
  EXPECT_EQ(Count(), 0);
  const Object body = Rep::OwnShape(product, "Body");
  const Object first = Rep::Private(product);
  const Object second = Rep::Private(product);
  // The owned body is not counted, just as the private ones are missing from the lists of owned
  // and shown representations below.
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(ContentOf(first), "NUQPart");
  // Numbers run across the private representations of the product, so the single instance of the
  // second one gets 2.
  EXPECT_THAT(NamesOf(Rep::InstancesOf(second)), ElementsAre(".2"));
  EXPECT_THAT(Listed(), ElementsAre(body));
  EXPECT_THAT(NamesOf(Rep::Shown(product)), ElementsAre("Body.1"));

  // The instance is fetched before its representation is removed, as afterwards there would be no
  // way to reach it and see that it died too.
  const Object instance = Rep::InstancesOf(first).First();
  EXPECT_TRUE(As<PLMIUnexposedRepresentation>(instance));
  EXPECT_EQ(privates->RemovePrivateRepresentation(first.Get()), S_OK);
  EXPECT_TRUE(instance->IsNull());
  EXPECT_EQ(Count(), 1);
}

TEST_F(PrivateRepresentations, AreIteratedAsTheyWereWhenAsked) {
  const Object first = Rep::Private(product);
  NUQIPrdIterator_var iterator;
  ASSERT_EQ(privates->Iterator(iterator.Out()), S_OK);
  // Created after the iterator, so it must not turn up: the iteration ends after the first one.
  Rep::Private(product);

  Object next;
  EXPECT_EQ(As<NUQIPrdIterator>(iterator)->Next(next), S_OK);
  EXPECT_EQ(next, first);
  // The end is signalled by E_INVALIDARG together with a null object, so the handle does not keep
  // the last element.
  EXPECT_EQ(iterator->Next(next), E_INVALIDARG);
  EXPECT_EQ(next, nullptr);
}

TEST_F(PrivateRepresentations, AreRefusedForOtherTypesButHandedOutWhenTheRuleFails) {
  // Neither a shape type nor an unknown one can be private, and the refusal adds nothing to the
  // count.
  EXPECT_EQ(privates->CreatePrivateRepresentation(k3DShape, "", created.Out()), E_INVALIDARG);
  EXPECT_EQ(privates->CreatePrivateRepresentation("NoSuchType", "", created.Out()), E_INVALIDARG);
  EXPECT_EQ(Count(), 0);

  // Here a failing rule does not undo the creation: its code is returned, but the representation
  // is handed out and has an instance. When attaching, the same kind of refusal leaves no
  // instance.
  NUQBusinessRules::Current().initializeAttributes = [](const auto&) { return E_UNEXPECTED; };
  EXPECT_EQ(privates->CreatePrivateRepresentation("", "", created.Out()), E_UNEXPECTED);
  EXPECT_THAT(NamesOf(Rep::InstancesOf(created)), ElementsAre(""));
}

}  // namespace
