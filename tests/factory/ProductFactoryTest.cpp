/*
 * Tests the creation of product references in four forms: from a type or a proxy, each with or
 * without parameters. A test usually calls Create, which clears the last result and the recorded
 * events, and then looks at the status, the stored attributes and the events. Some tests call the
 * factory or the internal creation function directly, to pass extensions, edition parameters or a
 * prepared proxy.
 */
#include "AssemblyTest.h"
#include "FLPMLog.h"
#include "KnowledgeValues.h"
#include "NUQBusinessRules.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQPLMBaseExtensionsServices.h"
#include "NUQPrdProductInternalFactory.h"
#include "NUQPrdTraceChannels.h"
#include "NUQPsiPLMFactory.h"
#include "NUQScalesServices.h"
#include "OwnProcess.h"
#include "PLMRepClientCoreServices.h"

using namespace NUQAttr;
using NUQTypeName::kReference;
using testing::HasSubstr;

namespace {

// A form added here also needs a place in kForms, which the loops run over, and a case in Create,
// where Proxy is the default.
enum class Form { TypeWithParameters, ProxyWithParameters, Type, Proxy };
constexpr Form kForms[] = {Form::TypeWithParameters, Form::ProxyWithParameters, Form::Type, Form::Proxy};

NUQIInstance_var Proxy(std::string_view type = kReference) {
  return NUQHyxPLMCoreServices::CreateProxy(TypeNamed(type));
}

// The rule stays installed after this call, so whatever it captures by reference must live as long
// as creations can still run it.
void SetRule(std::function<HRESULT(const NUQBusinessRules::AttributeInitialization&)> rule) {
  NUQBusinessRules::Current().initializeAttributes = std::move(rule);
}

}  // namespace

class ProductFactory : public AssemblyTest {
 protected:
  // Runs after each test, also a failed one, and checks that no creation has left its initial
  // scale behind in the global variable.
  ~ProductFactory() override { EXPECT_EQ(PLMRepClientCoreServices::Scale_at_init, ""); }

  // Because made and the recorder are cleared first, a null made afterwards means that this call
  // returned nothing, and the recorded events belong to this call alone. A test that calls the
  // factory directly gets neither reset.
  HRESULT Create(Form form, const Parameters& attributes, std::string_view type = kReference) {
    made = nullptr;
    recorder.Clear();
    switch (form) {
      case Form::TypeWithParameters:
        return factory->CreateProductReferenceFromTypeWithParameters(TypeNamed(type), attributes, {}, nullptr, {},
                                                                     made);
      case Form::ProxyWithParameters:
        return factory->CreateProductReferenceFromProxyWithParameters(Proxy(type), attributes, {}, {}, made);
      case Form::Type:
        return factory->CreateProductReferenceFromType(TypeNamed(type), attributes, nullptr, made);
      default:
        return factory->CreateProductReferenceFromProxyEx(Proxy(type), attributes, nullptr, made);
    }
  }

  std::ptrdiff_t Creations() const {
    const std::vector<Action> actions = recorder.Actions();
    return std::count(actions.begin(), actions.end(), Action::Create);
  }

  const NUQIPLMPrdFactory_var factory = NUQPsiPLMFactory::CreateFactoryObject<NUQIPLMPrdFactory>();
  NUQIPLMProducts_var made;
};

TEST_F(ProductFactory, MakesAnAnnouncedReferenceAtTheCurrentScaleOrTheGivenOne) {
  for (const Form form : kForms) {
    SCOPED_TRACE(static_cast<int>(form));
    // Each pass sets the scale again because the pass before ended with None.
    NUQGlobalFunctions2::GetScalesServices()->SetCurrentScale(NUQScale::ExtraLarge);
    ASSERT_EQ(Create(form, {}), S_OK);
    EXPECT_EQ(Stored(made, kScale), NUQOmxAny("ExtraLargeScale"));
    EXPECT_EQ(PLMRepClientCoreServices::Scale_at_init, "");
    EXPECT_EQ(Creations(), 1);
    EXPECT_THAT(recorder.events.back().objects, ElementsAre(made));
    EXPECT_EQ(TryAdd(made, Reference("Bolt")), S_OK);

    ASSERT_EQ(Create(form, {TextParameter(kScale, "SmallScale"), FlagParameter(kIsTerminal, true)}), S_OK);
    EXPECT_EQ(As<NUQIInstance>(made)->GetValue(kScale)->AsString(), "SmallScale");
    EXPECT_EQ(TryAdd(made, Reference("Bolt")), E_INVALIDARG);

    NUQGlobalFunctions2::GetScalesServices()->SetCurrentScale(NUQScale::None);
    ASSERT_EQ(Create(form, {}), S_OK);
    EXPECT_TRUE(Stored(made, kScale).IsNone());
  }
}

TEST_F(ProductFactory, RefusesWhatNoFormTakes) {
  for (const Form form : kForms) {
    SCOPED_TRACE(static_cast<int>(form));
    EXPECT_EQ(Create(form, {}, NUQTypeName::k3DShape), E_INVALIDARG);
    // The valid scale beside the unknown attribute lets the next check show that a refusal leaves
    // no initial scale behind.
    EXPECT_EQ(Create(form, {TextParameter(kScale, "SmallScale"), TextParameter("Colour", "red")}), E_INVALIDARG);
    EXPECT_EQ(PLMRepClientCoreServices::Scale_at_init, "");
    // A known attribute with a value of the wrong kind gives E_FAIL, where an unknown one gives
    // E_INVALIDARG. The checks after it concern this creation alone, since Create has reset made
    // and the recorder.
    EXPECT_EQ(Create(form, {TextParameter(kIsTerminal, "yes")}), E_FAIL);
    EXPECT_FALSE(made);
    EXPECT_EQ(Creations(), 0);
  }
}

TEST_F(ProductFactory, WritesOnlyPublicAttributesWithParametersAndOnlyAuthorizedOnesWithout) {
  const NUQIHyxParm_var name = TextParameter(kExternalId, "Asm");
  const NUQIHyxParm_var usage = TextParameter(kUsage, "3DPart");
  for (const Form form : {Form::TypeWithParameters, Form::ProxyWithParameters}) {
    ASSERT_EQ(Create(form, {name, usage}), S_OK);
    EXPECT_EQ(NameOf(made), "Asm");
    // With parameters the usage is dropped without an error.
    EXPECT_TRUE(Stored(made, kUsage).IsNone());
  }
  for (const Form form : {Form::Type, Form::Proxy}) {
    // Without parameters it is the other way round: the name is refused and the usage is written.
    // A null parameter fails too, and of two values for one attribute the last stays, so
    // SmallScale gives way to LargeScale.
    EXPECT_EQ(Create(form, {name}), E_INVALIDARG);
    EXPECT_EQ(Create(form, {nullptr}), E_FAIL);
    ASSERT_EQ(Create(form, {TextParameter(kScale, "SmallScale"), usage, TextParameter(kScale, "LargeScale")}), S_OK);
    EXPECT_EQ(Stored(made, kUsage), NUQOmxAny("3DPart"));
    EXPECT_EQ(Stored(made, kScale), NUQOmxAny("LargeScale"));
  }
}

TEST_F(ProductFactory, ShowsTheRuleAllAttributesAndLetsTheCallersWin) {
  std::vector<std::string> seen;
  // The rule's name FromRule gives way to the caller's Asm, while its revision A stays because the
  // caller gave none.
  SetRule([&](const auto& request) {
    seen = KnowledgeNames(*request.parameters);
    EXPECT_EQ(request.proxy.SetValue(kMajorRevision, TextParameter("", "A")), S_OK);
    return request.proxy.SetValue(kExternalId, TextParameter("", "FromRule"));
  });
  const Parameters attributes{TextParameter(kUsage, "u"), FlagParameter(kIsTerminal, true),
                              TextParameter(kExternalId, "Asm")};
  const NUQListValNUQIType_var extensions{TypeNamed(NUQTypeName::kXCADExtension)};
  ASSERT_EQ(factory->CreateProductReferenceFromTypeWithParameters(TypeNamed(kReference), attributes, extensions,
                                                                  nullptr, {}, made),
            S_OK);

  // The scale is in the list although the caller gave none, and the terminal flag is missing
  // although it was given.
  EXPECT_THAT(seen, ElementsAre(kExternalId, kScale, kUsage));
  EXPECT_EQ(NameOf(made), "Asm");
  EXPECT_EQ(Stored(made, kMajorRevision), NUQOmxAny("A"));
  Object extension;
  EXPECT_EQ(NUQPLMBaseExtensionsServices::GetExtensionByName(made.Get(), NUQTypeName::kXCADExtension, extension), S_OK);
  EXPECT_EQ(factory->CreateProductReferenceFromTypeWithParameters(TypeNamed(kReference), {}, {}, nullptr, {}, made),
            E_FAIL);
}

TEST_F(ProductFactory, KeepsTypesToTheUseThatTheyAreReservedFor) {
  NUQPLMType::Declare({.name = "PartOnly", .base = kReference, .properties = {{"3DPartAvailability", "3DPartOnly"}}});
  // Casting declares no availability of its own, so its refusal shows that the reservation is
  // taken over from the base type.
  NUQPLMType::Declare({.name = "Casting", .base = "PartOnly"});
  NUQPLMType::Declare({.name = "Kit", .base = kReference, .properties = {{"3DPartAvailability", "ReferenceOnly"}}});

  for (const Form form : {Form::TypeWithParameters, Form::ProxyWithParameters, Form::Type}) {
    EXPECT_THAT(Create(form, {}, "Casting"), IsRefusedWith("ProductERR_2314"));
    EXPECT_EQ(Create(form, {}, "Kit"), S_OK);
  }
  EXPECT_EQ(Create(Form::Proxy, {}, "Casting"), E_INVALIDARG);

  using NUQPrdProductInternalFactory::InternalCreateProductReferenceFromType;
  // With these parameters the outcome turns round: Kit, accepted above, is refused, and Casting,
  // refused above, is made and becomes terminal without an attribute saying so. The public proxy
  // form refuses them even for the plain reference type.
  const NUQPrdEditionParameters part{.isTerminalReference = true, .modeler = {.isProductReference = false}};
  EXPECT_EQ(factory->CreateProductReferenceFromProxyWithParameters(Proxy(), {}, {}, part, made), E_INVALIDARG);
  EXPECT_THAT(InternalCreateProductReferenceFromType(TypeNamed("Kit"), {}, {}, nullptr, part, made),
              IsRefusedWith("ProductERR_2313"));
  ASSERT_EQ(InternalCreateProductReferenceFromType(TypeNamed("Casting"), {}, {}, nullptr, part, made), S_OK);
  EXPECT_EQ(Stored(made, kIsTerminal), NUQOmxAny(true));
}

TEST_F(ProductFactory, MakesNoManufacturablePositioningOrAxisSystemReference) {
  const NUQIHyxParm_var manufacturable = FlagParameter(kIsManufacturable, true);
  for (const std::string_view type : {NUQTypeName::kReferenceExtPos, NUQTypeName::kShellAxisSystemReference}) {
    for (const Form form : {Form::TypeWithParameters, Form::ProxyWithParameters, Form::Type}) {
      EXPECT_EQ(Create(form, {manufacturable}, type), E_FAIL);
      // The value decides, not the presence of the attribute: false is accepted for the same
      // types.
      EXPECT_EQ(Create(form, {FlagParameter(kIsManufacturable, false)}, type), S_OK);
    }
    // Here the flag sits on the proxy and the attribute list is empty, so the check has to cover
    // the proxy's own values as well.
    const NUQIInstance_var proxy = Proxy(type);
    EXPECT_EQ(proxy->SetValue(kIsManufacturable, manufacturable), S_OK);
    EXPECT_EQ(factory->CreateProductReferenceFromProxyEx(proxy, {}, nullptr, made), E_FAIL);
  }
  ASSERT_EQ(Create(Form::Type, {manufacturable}), S_OK);
  EXPECT_EQ(Stored(made, kIsManufacturable), NUQOmxAny(true));
}

TEST_F(ProductFactory, RespectsTheValuesOfAProxy) {
  const NUQIInstance_var proxy = Proxy();
  EXPECT_EQ(proxy->SetValue(kExternalId, TextParameter("", "Chip")), S_OK);
  EXPECT_EQ(proxy->SetValue(kScale, TextParameter("", "NanometricScale")), S_OK);
  const Parameters otherScale{TextParameter(kScale, "SmallScale")};

  ASSERT_EQ(factory->CreateProductReferenceFromProxy(proxy, {}, made), S_OK);
  EXPECT_EQ(NameOf(made), "Chip");
  EXPECT_EQ(Stored(made, kScale), NUQOmxAny("NanometricScale"));
  // The test sets no terminal flag, yet the reference made from this proxy has one.
  EXPECT_EQ(Stored(made, kIsTerminal), NUQOmxAny(true));

  // A scale that contradicts the proxy's is refused by the form without parameters but wins in the
  // form with them, where SmallScale replaces NanometricScale.
  EXPECT_EQ(factory->CreateProductReferenceFromProxyEx(proxy, otherScale, nullptr, made), E_INVALIDARG);
  ASSERT_EQ(factory->CreateProductReferenceFromProxyWithParameters(proxy, otherScale, {}, {}, made), S_OK);
  EXPECT_EQ(Stored(made, kScale), NUQOmxAny("SmallScale"));
}

TEST_F(ProductFactory, DeletesAHalfMadeReferenceOnlyInTheFormsWithoutParameters) {
  for (const Form form : kForms) {
    SCOPED_TRACE(static_cast<int>(form));
    const bool hasParameters = form == Form::TypeWithParameters || form == Form::ProxyWithParameters;
    // A flag given for a text attribute makes the write fail. The attribute differs by form
    // because the usage would be dropped without an error with parameters, and the name would be
    // refused with E_INVALIDARG without them.
    EXPECT_EQ(Create(form, {FlagParameter(hasParameters ? kExternalId : kUsage, true)}), E_FAIL);
    EXPECT_FALSE(made);
    EXPECT_EQ(Creations(), 0);
    // The write of the scale has named the reference.
    ASSERT_FALSE(recorder.events.empty());
    // The object is null after the forms without parameters, which delete it, and still exists
    // after the others.
    EXPECT_EQ(recorder.events.front().objects.First()->IsNull(), !hasParameters);
  }

  // The rule's own status does not reach the caller: E_UNEXPECTED comes back as E_FAIL.
  SetRule([](const auto&) { return E_UNEXPECTED; });
  EXPECT_EQ(Create(Form::TypeWithParameters, {}), E_FAIL);
  EXPECT_EQ(Create(Form::Type, {}), E_FAIL);
  EXPECT_FALSE(made);
}

TEST_F(ProductFactory, FailsWhenAListenerDeletesTheReferenceBeforeItIsAnnounced) {
  // The change of attributes is announced before the creation, which lets the listener delete the
  // reference in between. The subscription must stay in scope for all four forms.
  const NUQSubscription deleter =
      NUQPLMCommonPrivateEventServices(kProductEventChannel).Subscribe([&](const NUQPLMEvent& event) {
        // The listener tries; the test looks at the creation.
        if (event.action == Action::ModifyAttributes) std::ignore = TryDelete(event.objects.First());
      });
  for (const Form form : kForms) {
    SCOPED_TRACE(static_cast<int>(form));
    EXPECT_EQ(Create(form, {}), E_FAIL);
    EXPECT_FALSE(made);
    EXPECT_EQ(Creations(), 0);
  }
}

TEST_F(ProductFactory, LogsToTheLevelsThatWereEnabledAtLoadAndStillAre) {
  // The levels are taken from the environment at load, so the test needs a process of its own that
  // starts with this setting.
  IN_OWN_PROCESS("NUQPRDTRACE=model.info,model.error");
  using namespace nuqprdtrace::model;
  std::string infos, errors, warnings;
  // The strings are declared before the subscriptions, so they outlive the callbacks that append
  // to them.
  const NUQSubscription subscriptions[] = {info.Subscribe([&](std::string_view text) { infos += text; }),
                                           error.Subscribe([&](std::string_view text) { errors += text; }),
                                           warning.Subscribe([&](std::string_view text) { warnings += text; })};
  // The warning level was not in the setting, so enabling it now has no effect; the last check
  // expects no warnings.
  warning.SetEnabled(true);
  const std::string function = "NUQPrdProductInternalFactory::InternalCreateProductReferenceFromType";

  ASSERT_EQ(factory->CreateProductReferenceFromType(nullptr, {TextParameter(kUsage, "u")}, nullptr, made), S_OK);
  EXPECT_THAT(infos, HasSubstr(function + "\nInput Parameters : NUQIType_var [NULL_var], " +
                               "NUQListValNUQIHyxParm_var[V_usage : u],NUQIAdpEnvironment * [NULL]"));
  EXPECT_THAT(infos, testing::EndsWith(function + " returns [S_OK]\n"));
  // The error level also carries the successful return of the inner service. The exchange empties
  // the text for the next check.
  EXPECT_EQ(std::exchange(errors, {}), "NUQHyxPLMCoreServices::CreateReferenceFromType returns [S_OK]\n");

  // Only the log is looked at.
  std::ignore = Create(Form::Type, {TextParameter(kDiscipline, "Design")});
  EXPECT_THAT(errors, HasSubstr(function + " returns [E_INVALIDARG] V_discipline attributes is not supported anymore"));
  error.SetEnabled(false);
  errors.clear();
  std::ignore = Create(Form::Type, {TextParameter(kNature, "Definition")});
  EXPECT_EQ(errors + warnings, "");
}
