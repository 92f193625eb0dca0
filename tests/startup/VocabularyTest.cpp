#include "AssemblyTest.h"
#include "KnowledgeValues.h"
#include "NUQIPLMClientCoreModelerInitialisation.h"
#include "NUQITypeDictionary.h"
#include "NUQInstantiateComponent.h"
#include "NUQPrdServicesKnowledge.h"
#include "NUQPublicationRedrawListener.h"
#include "OwnProcess.h"
#include "ScopedComponent.h"

using NUQGlobalFunctions::GetTypeDictionary;

namespace {

/// Each signature as "name(argument:type, ...)", with "out " before an output.
std::vector<std::string> SignaturesOf(std::string_view package) {
  Objects signatures;
  As<NUQIFunctionDictionary>(GetTypeDictionary())->ListSignatures(package, signatures);
  std::vector<std::string> texts;
  for (const Object& object : signatures) {
    const NUQIHyxSignature_var signature = object;
    std::string arguments;
    for (const NUQIHyxArg& argument : signature->Arguments()) {
      arguments += std::string(arguments.empty() ? "" : ", ") + (argument.mode == NUQIHyxArg::Mode::Out ? "out " : "") +
                   argument.name.Utf8() + ":" + argument.type->Name().Utf8();
    }
    texts.push_back(signature->Name().Utf8() + "(" + arguments + ")");
  }
  return texts;
}

std::vector<std::string> AttributesOf(std::string_view type) {
  std::vector<std::string> names;
  for (const auto& attribute : As<NUQIAttributesDescription>(TypeNamed(type))->List()) {
    names.push_back(attribute.Name().Utf8());
  }
  return names;
}

void ExpectTheWholeVocabulary() {
  EXPECT_THAT(SignaturesOf("PRODUCT_Functions"),
              ElementsAre("GetEffectivity(iThis:WEQInstance, out oVariabilitySpace:String, out oExpression:String)",
                          "SetEffectivity(iThis:WEQInstance, iVariabilitySpace:String, iExpression:String, "
                          "iAssociateToReference:Boolean)",
                          "KeepGraphicalModifications(iRootOccurrence:ProductOccurrence)",
                          "ResetTransientGraphicalProperties(iRootOccurrence:ProductOccurrence)",
                          "ResetAllGraphicalProperties(iRootOccurrence:ProductOccurrence)"));
  EXPECT_THAT(SignaturesOf("PRODUCT_FunctionsInternal"),
              ElementsAre("GetDefaultName(iRef:WEQReference, iRepRef:WEQRepReference, "
                          "iCopyFromRepInstance:WEQRepInstance, out oNewPossibleRepInstanceName:String)"));
  EXPECT_THAT(
      SignaturesOf(NUQPackageEvents),
      ElementsAre("ValidateInsertion(Target:WEQReference, Validation:Integer, Inserted:WEQInstance)",
                  "Insert(inserted:WEQInstance)", "Inserted(inserted:WEQInstance)", "Remove(removed:WEQInstance)"));
  EXPECT_THAT(KnowledgeNames(GetTypeDictionary()->ListTypes("PRODUCT_Types")),
              ElementsAre("3DPart", "ProductOccurrence"));
}

}  // namespace

TEST(Vocabulary, IsDeclaredOnceByTheModelerInitialisation) {
  IN_OWN_PROCESS();
  VarnholtHost::DeclareResources();
  EXPECT_THAT(SignaturesOf(NUQPackageEvents), IsEmpty());

  const auto modeler = NUQInstantiateComponent<NUQIPLMClientCoreModelerInitialisation>("PRODUCT_INIT");
  modeler->InitializeModeler();
  modeler->InitializeModeler();
  ExpectTheWholeVocabulary();
  EXPECT_TRUE(NUQPublicationRedrawListener::IsRegistered());
  EXPECT_EQ(TypeNamed("3DPart")->NlsName(), "3D Part");
  EXPECT_THAT(AttributesOf("ProductOccurrence"),
              ElementsAre("Instance", "Reference", "ImplementingFProcess", "ImplementedLogicalSystems"));
}

TEST(Vocabulary, IsTheSameWhenTheFunctionsLibraryIsLoadedFirst) {
  IN_OWN_PROCESS();
  VarnholtHost::DeclareResources();
  NUQIType_var positioned;
  EXPECT_EQ(As<NUQITypeDictionaryInternal>(GetTypeDictionary())->CreateType({.name = "Positioned3DObject"}, positioned),
            S_OK);
  EXPECT_EQ(GetTypeDictionary()->CreatePackage("Standard", {}), S_OK);
  EXPECT_EQ(GetTypeDictionary()->AddTypeForPackage(positioned, "Standard"), S_OK);

  EXPECT_EQ(NUQParmDictionary::LoadLibraryW("NUQPackagePrdFunctionsLibrary"), S_OK);
  ExpectTheWholeVocabulary();
  EXPECT_EQ(AttributesOf("ProductOccurrence").back(), "Positioned3DObject");
}

TEST(Vocabulary, IsNotDeclaredAgainAfterAFailure) {
  IN_OWN_PROCESS();
  VarnholtHost::DeclareResources();
  {
    const auto withoutTypes = ScopedComponent("NUQPackagePrdTypesLibrary", nullptr);
    EXPECT_EQ(NUQPrdServicesKnowledge::DeclareZmoMethodsForProducts(), E_FAIL);
  }
  EXPECT_EQ(NUQPrdServicesKnowledge::DeclareZmoMethodsForProducts(), S_OK);
  EXPECT_THAT(SignaturesOf("PRODUCT_Functions"), IsEmpty());
  EXPECT_THAT(SignaturesOf(NUQPackageEvents), IsEmpty());
}

TEST(Vocabulary, HasNoEventsWhenTheDefaultNameFunctionCannotBeAdded) {
  IN_OWN_PROCESS();
  VarnholtHost::DeclareResources();
  EXPECT_EQ(GetTypeDictionary()->CreatePackage("PRODUCT_FunctionsInternal", {}), S_OK);
  EXPECT_EQ(GetTypeDictionary()->AddSignatureForPackage(NUQParmDictionary::CreateEventW("GetDefaultName"),
                                                        "PRODUCT_FunctionsInternal"),
            S_OK);

  EXPECT_EQ(NUQPrdServicesKnowledge::DeclareZmoMethodsForProducts(), S_OK);
  EXPECT_EQ(SignaturesOf("PRODUCT_Functions").size(), 5U);
  EXPECT_THAT(SignaturesOf(NUQPackageEvents), IsEmpty());
}
