/*
 * Inserts products, representations and continuous quantities under a reference and checks result
 * codes, names, extensions and what stays behind after a failure. Insert sends one child through
 * the connection service, InsertAll sends a list through the internal call, and both ask for the
 * same extension. They pass the fixture's parameters at each call, so a test changes those before
 * inserting. Rules set on NUQBusinessRules::Current() name an instance or make its initialisation
 * fail.
 */
#include "AssemblyTest.h"
#include "KnowledgeValues.h"
#include "NUQBusinessRules.h"
#include "NUQIPC2Component.h"
#include "NUQIPLMProductsForContinuousQuantity.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPrdConnectionServices.h"
#include "NUQIPrdInstanceFactoryForFDBIProtected.h"
#include "NUQInstantiateComponent.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPrdConnectionInternalServices.h"
#include "NUQUFOServiceOutput.h"
#include "RepresentationBuilder.h"

namespace {

constexpr std::string_view kExtension = NUQTypeName::kPGPWidthExtension;

class Insertion : public AssemblyTest {
 protected:
  // Clears inserted first, because the fixture reuses it from call to call; after a failure a test
  // can then see that nothing was handed out. Unlike InsertAll, it passes the occasion, whose
  // ruleId a rule can read.
  HRESULT Insert(const Object& parent, const Object& child, const Parameters& attributes = {}) {
    inserted = nullptr;
    return NUQInstantiateComponent<NUQIPrdConnectionServices>("NUQEPrdConnectionServices")
        ->InsertProductReference(parent, child, attributes, {TypeNamed(kExtension)}, &occasion, parameters, inserted);
  }
  HRESULT InsertAll(const Object& parent, const Objects& references, const Parameters& attributes, Objects& instances) {
    return NUQPrdConnectionInternalServices::InternalInsertProductReferences(
        parent, references, attributes, {TypeNamed(kExtension)}, nullptr, parameters, instances);
  }

  static Parameters Named(std::string_view name) { return {TextParameter(NUQAttr::kExternalId, name)}; }
  static bool IsExtended(const Object& instance) {
    return As<NUQIPC2Component>(instance)->FindExtension(NUQPLMTypeH(kExtension)) != nullptr;
  }

  const Object frame = Reference("Frame");
  const Object bolt = Reference("Bolt");
  NUQBRExtraParameters occasion{.ruleId = "Import"};
  NUQPrdEditionParameters parameters;
  NUQIPLMNavEntity_var inserted;
  // Declared before the subscription whose callback increments it, so it is initialised earlier
  // and destroyed later.
  int declarations = 0;
  const NUQSubscription toDeclarations = NUQUFOServiceOutput::Subscribe([this](const auto&) { ++declarations; });
};

TEST_F(Insertion, WritesPublicAttributesAndAddsExtensions) {
  ASSERT_EQ(Insert(frame, bolt, {Named("Left").First(), FlagParameter(NUQAttr::kIsFixedInstance, true)}), S_OK);

  NUQIPLMProducts_var found;
  ASSERT_EQ(As<NUQIPLMProducts>(frame)->GetProductByName("Left", found.Out()), S_OK);
  EXPECT_EQ(found, inserted);
  EXPECT_TRUE(IsExtended(found));
  EXPECT_EQ(Stored(found, NUQAttr::kIsFixedInstance), false) << "a controlled attribute is passed over";
}

// Each refused call still leaves an instance under its default name. Left is not written either,
// because Colour in the same request is rejected, and the last instance gets no extension.
TEST_F(Insertion, KeepsTheInstanceWhenItsAttributesAreRejected) {
  EXPECT_EQ(Insert(frame, bolt, {Named("Left").First(), TextParameter("Colour", "Red")}), E_INVALIDARG);
  EXPECT_EQ(Insert(frame, bolt, Named(std::string(101, 'x'))), E_FAIL);
  EXPECT_FALSE(inserted);
  EXPECT_THAT(ChildNames(frame), ElementsAre("Bolt.1", "Bolt.2"));
  EXPECT_FALSE(IsExtended(Children(frame).Last()));
}

TEST_F(Insertion, SingleAndListFormsRefuseWithTheirOwnCodes) {
  const Object terminal = Reference("Washer");
  Store(terminal, NUQAttr::kIsTerminal, true);
  const Object instance = Add(frame, bolt);
  // A bad parent gives E_FAIL from the single form and E_INVALIDARG from the list form; a bad
  // child gives E_INVALIDARG from both. A failing row is reported by its index, counted from 0.
  const struct {
    Object parent, child;
    HRESULT single, list;
  } cases[] = {{terminal, bolt, E_FAIL, E_INVALIDARG},
               {instance, terminal, E_FAIL, E_INVALIDARG},
               {nullptr, bolt, E_FAIL, E_INVALIDARG},
               {frame, instance, E_INVALIDARG, E_INVALIDARG},
               {frame, nullptr, E_INVALIDARG, E_INVALIDARG}};
  for (const auto& refusal : cases) {
    Objects instances;
    EXPECT_EQ(Insert(refusal.parent, refusal.child), refusal.single) << &refusal - cases;
    EXPECT_EQ(InsertAll(refusal.parent, {refusal.child}, {}, instances), refusal.list) << &refusal - cases;
  }
  // The frame already holds an instance of the bolt, so this would make the bolt contain itself.
  EXPECT_THAT(Insert(bolt, frame), IsRefusedWith("ProductERR_35"));

  NUQIPLMNavEntity_var occupied = instance;
  EXPECT_EQ(
      NUQPrdConnectionInternalServices::InternalInsertProductReference(frame, bolt, {}, {}, nullptr, {}, occupied),
      E_INVALIDARG);
  EXPECT_THAT(Children(frame), ElementsAre(instance));
}

TEST_F(Insertion, FinishesWhatAFailedListHasMade) {
  int calls = 0;
  // The rule fails at the second of three bolts. The list then holds two instances, the failing
  // one included, and both carry the requested name with no number added.
  NUQBusinessRules::Current().initializeAttributes = [&](const auto&) { return ++calls == 2 ? E_UNEXPECTED : S_OK; };
  Objects instances;
  EXPECT_EQ(InsertAll(frame, {bolt, bolt, bolt}, Named("Fastener"), instances), E_UNEXPECTED);
  EXPECT_THAT(NamesOf(instances), ElementsAre("Fastener", "Fastener"));
  EXPECT_TRUE(IsExtended(instances.First()));
  EXPECT_EQ(InsertAll(frame, {bolt}, {}, instances), E_INVALIDARG) << "the list must be empty";
}

TEST_F(Insertion, NamesARepresentationByRequestThenByRuleThenByItself) {
  const Object shape = Rep::Shape("Shape");
  ASSERT_EQ(Insert(frame, shape), S_OK);
  EXPECT_TRUE(IsExtended(inserted));

  // From here on the rule names an instance after the occasion, so the second is Import instead of
  // a numbered Shape. A name in the parameters wins over the rule: the third becomes Main, and the
  // fourth, asking for Main again, fails and leaves no instance.
  NUQBusinessRules::Current().initializeAttributes = [](const NUQBusinessRules::AttributeInitialization& request) {
    return request.proxy.SetValue(NUQAttr::kExternalId, TextParameter({}, request.occasion->ruleId));
  };
  EXPECT_EQ(Insert(frame, shape), S_OK);
  parameters.modeler.repInstanceName = "Main";
  EXPECT_EQ(Insert(frame, shape), S_OK);
  EXPECT_EQ(Insert(frame, shape), E_FAIL) << "the name is taken";
  EXPECT_THAT(NamesOf(Rep::Shown(frame)), ElementsAre("Shape.1", "Import", "Main"));
}

TEST_F(Insertion, GivesATechnologicalRepresentationOneInstanceWhileItIsUnsaved) {
  const Object data = Rep::Shape("Data", "NUQData");
  EXPECT_EQ(Insert(frame, data), S_OK);
  EXPECT_EQ(Insert(bolt, data), E_FAIL);

  // The other way to be refused: this one has no instance yet but is already saved, whereas data
  // is unsaved and already used in the frame. The check that bolt shows nothing covers both.
  const Object saved = Rep::Shape("Saved", "NUQData");
  EXPECT_EQ(NUQPLMLifeCycle::MarkSaved(saved.Get()), S_OK);
  EXPECT_EQ(Insert(bolt, saved), E_FAIL);
  EXPECT_THAT(Rep::Shown(bolt), IsEmpty());
}

TEST_F(Insertion, SucceedsWhenATechnologicalRepresentationCannotBeRestricted) {
  const Object data = Rep::Shape("Data", "NUQData");
  // Made by Entity instead of Insert, this earlier instance does not stop the next one, unlike the
  // one Insert made in the test above.
  Entity(NUQTypeName::kRepInstance, "Earlier", bolt, data);
  EXPECT_EQ(Insert(frame, data), S_OK);
}

TEST_F(Insertion, MakesContinuousQuantitiesAndNeverDeclaresThem) {
  const Object oil = Reference("Oil");
  Store(oil, NUQAttr::kIsTerminal, true);
  // Asks for a declaration, which the quantity calls ignore without changing the caller's
  // parameters. The count stays 0 until the ordinary Insert with the same parameters raises it to
  // 1.
  parameters.modeler.isRerouteDeclared = true;
  const NUQIPLMProductsForContinuousQuantity_var quantities = frame;

  Object fill;
  Objects more;
  ASSERT_EQ(quantities->AddProduct(oil, fill, NUQIPrdObject::ClassId(), &parameters), S_OK);
  ASSERT_EQ(quantities->AddProducts({oil, oil}, more, &parameters), S_OK);
  EXPECT_THAT(Children(frame), ElementsAre(fill, more.First(), more.Last()));
  for (const NUQIPLMClientCoreEntity_var instance : Children(frame)) {
    EXPECT_EQ(instance->GetType().Name(), NUQTypeName::kContinuousQuantityInstance);
  }
  EXPECT_EQ(TryAdd(frame, oil), E_INVALIDARG);
  EXPECT_EQ(quantities->AddProduct(bolt, fill), E_FAIL) << "only a terminal reference can be a quantity";
  EXPECT_EQ(declarations, 0);

  EXPECT_EQ(Insert(frame, bolt), S_OK);
  EXPECT_EQ(declarations, 1) << "the caller's parameters still ask for an ordinary, declared insertion";
}

TEST_F(Insertion, GivesAnInstanceTheChosenLogicalId) {
  const NUQIPrdInstanceFactoryForFDBIProtected_var factory = frame;
  const NUQPLMID id(NUQPLMID_Simple("BOLT-17", 0));
  NUQIPrdObject_var instance;
  ASSERT_EQ(factory->CreateInstanceWithLogicalId(bolt, id, instance), S_OK);
  EXPECT_EQ(As<NUQIPC2Component>(instance)->GetPLMID().GetLogicalIdAsString(), "BOLT-17");
  EXPECT_EQ(factory->CreateInstanceWithLogicalId(bolt, id, instance), E_INVALIDARG);

  NUQIPrdObject_var other;
  EXPECT_THAT(factory->CreateInstanceWithLogicalId(frame, id, other), IsRefusedWith("ProductERR_35"));
  EXPECT_EQ(factory->CreateInstanceWithLogicalId(bolt, NUQPLMID(), other), E_INVALIDARG);
  EXPECT_FALSE(other);
  // One call succeeded, yet there are two instances: a failing call can leave one behind under its
  // default name, so an error here does not mean an unchanged frame.
  EXPECT_THAT(ChildNames(frame), ElementsAre("Bolt.1", "Bolt.2"));
}

}  // namespace
