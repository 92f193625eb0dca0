/*
 * Checks the knowledge layer over the entity model: types and their properties, values and
 * parameters, proxies filled by a business rule, and function packages loaded on demand.
 * Parameters come from one shared factory and types from the dictionary by name. Many checks hinge
 * on telling apart the success codes S_OK and S_FALSE and the various failures, since a caller
 * learns from them whether something is unset, undeclared or already there.
 */
#include "AssemblyTest.h"
#include "KnowledgeValues.h"
#include "NUQBusinessRules.h"
#include "NUQHyxGlobalFunctions.h"
#include "NUQHyxObjectServices.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQIAddTypeLibrary.h"
#include "NUQITypeDictionary.h"
#include "ScopedComponent.h"

namespace {

using KnowledgeEngine = AssemblyTest;

const NUQIHyxParmFactory& Factory() { return *NUQHyxGlobalFunctions::GetVolatileFactory(); }

TEST_F(KnowledgeEngine, TypesInheritAttributesAndProperties) {
  // Housing derives from Casting, which derives from the reference type. What Housing is asked for
  // below is declared on one of the other two, so each answer has to come through inheritance.
  NUQPLMType::Declare({.name = "Casting", .base = NUQTypeName::kReference, .properties = {{"Process", "Sand"}}});
  NUQPLMType::Declare({.name = "Housing", .base = "Casting"});
  const NUQIType_var housing = TypeNamed("Housing");
  EXPECT_TRUE(housing->IsaKindOf(TypeNamed(NUQTypeName::kReference)));
  EXPECT_FALSE(TypeNamed("Casting")->IsaKindOf(housing));
  EXPECT_EQ(As<NUQIAttributesDescription>(housing)->FindByName(NUQAttr::kExternalId)->GetMaxLength(), 100);
  EXPECT_FALSE(As<NUQIAttributesDescription>(housing)->FindByName(NUQAttr::kIsTerminal)->IsWritable());
  // A reference of a derived type still reports the class name of a plain reference, so IsA cannot
  // tell Housing from its base.
  EXPECT_STREQ(Reference("Gearbox", "Housing")->IsA(), "PCCMemWEQReference");

  NUQIValue_var value;
  // S_FALSE means that neither the type nor its bases have the property. Process is found one
  // level up, on Casting.
  EXPECT_EQ(NUQHyxTypeProtectedServices::ReadDynamicPropertyWithInheritance(housing, "Alloy", value), S_FALSE);
  ASSERT_EQ(NUQHyxTypeProtectedServices::ReadDynamicPropertyWithInheritance(housing, "Process", value), S_OK);
  EXPECT_EQ(value->AsString(), "Sand");
}

// Three outcomes are kept apart: S_FALSE for a declared attribute without a value, E_INVALIDARG
// for an unknown name and S_OK with the text of the value.
TEST_F(KnowledgeEngine, AnUnsetAttributeDiffersFromAnUndeclaredOne) {
  const Object frame = Reference("Frame");
  NUQUnicodeString text;
  EXPECT_EQ(NUQHyxObjectAttrReadServices::GetValueAsString(frame, NUQAttr::kUsage, text), S_FALSE);
  EXPECT_EQ(NUQHyxObjectAttrReadServices::GetValueAsString(frame, "V_nothing", text), E_INVALIDARG);
  EXPECT_EQ(NUQHyxObjectAttrReadServices::GetValueAsString(frame, NUQAttr::kIsTerminal, text), S_OK);
  EXPECT_EQ(text, "false");
}

TEST_F(KnowledgeEngine, ValuesHaveATextFormAndMayDesignateNothing) {
  EXPECT_EQ(Factory().CreateList("", {Factory().CreateReal("", 0.1), Factory().CreateInteger("", -3)})->AsString(),
            "[0.1, -3]");
  // A name that is not in the enumeration gives an empty handle, not a parameter without a value.
  EXPECT_FALSE(Factory().CreateEnumerated(TypeNamed(NUQTypeName::kScaleEnum), "", "HugeScale"));

  const NUQIType_var type = TypeNamed(NUQTypeName::kInstance);
  // A new parameter has no value at all, whereas a reference to a null object does have a value,
  // which designates nothing. Test the value before asking it for its object.
  EXPECT_FALSE(Factory().CreateParameter(type, "source")->Value());
  EXPECT_FALSE(Factory().CreateObjectReference(type, "source", nullptr)->Value()->AsObject());
}

TEST_F(KnowledgeEngine, AProxyKeepsItsOwnCopyOfWhatTheRuleWrote) {
  const NUQIHyxParm_var name = Factory().CreateString("", "Frame");
  NUQBusinessRules::Current().initializeAttributes = [&](const auto& creation) {
    // The rule goes on after this refused write, so an undeclared name does not spoil the proxy.
    EXPECT_EQ(creation.proxy.SetValue("V_nothing", name), E_FAIL);
    return creation.proxy.SetValue(NUQAttr::kExternalId, name);
  };
  const NUQIType_var type = TypeNamed(NUQTypeName::kReference);
  NUQIInstance_var proxy;
  ASSERT_EQ(NUQHyxPLMCoreServices::InitializeAttributesWithBusinessLogic(type, nullptr, proxy, nullptr), S_OK);
  // Changes the parameter after the rule has handed it over. If the proxy had kept the parameter
  // itself instead of its value, the copy below would read Changed.
  name->Valuate("Changed");

  const NUQIInstance_var copy = NUQHyxPLMCoreServices::CreateProxy(type);
  ASSERT_EQ(NUQHyxPLMCoreServices::TransferAttributesFromProxyToObject(copy, proxy), S_OK);
  EXPECT_EQ(copy->GetValue(NUQAttr::kExternalId)->AsString(), "Frame");
  // The rule never set this attribute, so the transfer leaves it without a value, although a real
  // reference reads false for it.
  EXPECT_FALSE(copy->GetValue(NUQAttr::kIsTerminal));
}

// Runs its checks while the dictionary is loading it. A second load would show, because the first
// CreatePackage would then return S_FALSE instead of S_OK.
class GeometryLibrary final : public NUQIAddTypeLibrary {
 public:
  void Add() override {
    // Asks for the library from within its own loading. S_FALSE says that there is nothing more to
    // do, so Add is not entered again.
    EXPECT_EQ(NUQParmDictionary::LoadLibraryW("GeometryLibrary"), S_FALSE);
    NUQITypeDictionary& dictionary = *NUQGlobalFunctions::GetTypeDictionary();
    EXPECT_EQ(dictionary.CreatePackage("Geometry", {}), S_OK);
    const auto half = NUQParmDictionary::CreateFunction("Half", NUQParmDictionary::RealType(), Half);
    EXPECT_EQ(dictionary.AddSignatureForPackage(half, "Geometry"), S_OK);
    EXPECT_EQ(dictionary.AddSignatureForPackage(half, "Geometry"), E_FAIL);
    EXPECT_EQ(dictionary.CreatePackage("Geometry", {}), S_FALSE);
  }

 private:
  // The list of arguments counts from 1 and may be empty, so it is checked before the first one is
  // read. The raised error reaches the caller as E_FAIL with its id in the context.
  static void Half(const NUQListValNUQIHyxParm_var& arguments, const NUQIHyxParm_var& result, NUQHyxContext& context) {
    if (arguments.IsEmpty()) return NUQLifEvaluationError::RaiseEvaluationError("Geometry", "NoArgument", context);
    result->Valuate(arguments[1]->AsReal() / 2);
  }
};

TEST_F(KnowledgeEngine, ALibraryIsLoadedOnceOnDemandAndItsFunctionsEvaluate) {
  const auto library = ScopedComponent("GeometryLibrary", NUQMake<GeometryLibrary>());
  NUQITypeDictionary* dictionary = NUQGlobalFunctions::GetTypeDictionary();
  const auto functions = As<NUQIFunctionDictionary>(dictionary);
  const NUQIHyxParm_var result = Factory().CreateParameter(NUQParmDictionary::RealType(), "");
  NUQHyxContext context;
  NUQIType_var none;
  dictionary->SetPackageLibrary("Geometry", "GeometryLibrary");
  // Only the loading matters here: the library declares no such type.
  std::ignore = dictionary->FindTypeInPackage("Circle", "Geometry", none, /*loadLibrary=*/false);
  // Naming the library and searching without loading leave the function unknown, hence
  // E_INVALIDARG. After loading, the same empty call reaches Half and fails with E_FAIL instead.
  EXPECT_EQ(functions->Evaluate("Geometry", "Half", {}, result, context), E_INVALIDARG);

  std::ignore = dictionary->FindTypeInPackage("Circle", "Geometry", none, /*loadLibrary=*/true);
  // The integer 3 is read as a real, so the half is 1.5 and not 1.
  EXPECT_EQ(functions->Evaluate("Geometry", "Half", {Factory().CreateInteger("", 3)}, result, context), S_OK);
  EXPECT_EQ(result->AsReal(), 1.5);
  EXPECT_EQ(functions->Evaluate("Geometry", "Half", {}, result, context), E_FAIL);
  EXPECT_EQ(context.Errors().Last().id, "NoArgument");
}

}  // namespace
