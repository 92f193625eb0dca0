#include "NUQIAddTypeLibrary.h"
#include "NUQITypeDictionary.h"
#include "NUQMsgCatalog.h"
#include "NUQPLMTypeNames.h"
#include "NUQParmDictionary.h"
#include "NUQPrdVocabulary.h"
#include "NUQRegistration.h"

namespace {

using NUQGlobalFunctions::GetTypeDictionary;

NUQTypeDefinition Define3DPart() {
  constexpr std::string_view kName = "3DPart";
  return {.name = kName,
          .nlsName = NUQGetNlsString("NUQPLMNewAddedTypes", kName),
          .father = NUQParmDictionary::FeatureType(),
          .memberTypes = {NUQTypeName::kReference, NUQTypeName::k3DShape},
          .delegateInstanciation = "NUQKBE3DPartDelegateInstanciation",
          .presentation = {"I_3DPart", "All_Offline"}};
}

NUQAttributeInfos Computed(std::string_view name, const NUQIType_var& type, const char* access) {
  return {.name = name, .nlsName = name, .type = type, .access = access};
}

NUQTypeDefinition DefineProductOccurrence() {
  const NUQIType_var any = NUQHyxContext::UndefinedType();
  const NUQIType_var list = NUQParmDictionary::ListType();
  NUQListValNUQAttributeInfos attributes{
      Computed("Instance", any, "NUQOccAttributeAccess"), Computed("Reference", any, "NUQOccAttributeAccess"),
      Computed("ImplementingFProcess", list, "NUQPrcsOccSourcesFromPrdOcc_ComputedAttr"),
      Computed("ImplementedLogicalSystems", list, "NUQImplementedFromOccToOccComputedAttr")};

  constexpr std::string_view kPositioned = "Positioned3DObject";
  NUQIType_var positioned;
  // Without the standard type the occurrence has no such attribute, which the next line tests.
  std::ignore = GetTypeDictionary()->FindTypeInPackage(kPositioned, "Standard", positioned, /*loadLibrary=*/true);
  if (positioned) attributes.Append(Computed(kPositioned, positioned, "NUQPrd_ZmoAttrAccess_Positioned3DObject"));

  return {.name = NUQPrdVocabulary::kOccurrenceType,
          .nlsName = NUQPrdVocabulary::kOccurrenceType,
          .father = NUQParmDictionary::FeatureType(),
          .attributes = std::move(attributes)};
}

void DeclareType(NUQTypeDefinition definition) {
  const NUQHandle<NUQITypeDictionaryInternal> maker = GetTypeDictionary();
  NUQIType_var type;
  if (maker && SUCCEEDED(maker->CreateType(std::move(definition), type)) && type) {
    // A type that the package holds already keeps its first definition.
    std::ignore = GetTypeDictionary()->AddTypeForPackage(type, NUQPrdVocabulary::kTypesPackage);
  }
}

}  // namespace

/// Declares the package "PRODUCT_Types". The behaviour of its types lies in the components that they name.
class NUQPackagePrdTypesLibrary final : public NUQIAddTypeLibrary {
  NUQ_DECLARE_CLASS;

 public:
  void Add() override {
    NUQPrdVocabulary::CreatePackage(NUQPrdVocabulary::kTypesPackage);
    DeclareType(Define3DPart());
    DeclareType(DefineProductOccurrence());
  }
};
NUQ_DEFINE_PLAIN(NUQPackagePrdTypesLibrary, "NUQNull");
NUQ_BIND_BOA(NUQIAddTypeLibrary, NUQPackagePrdTypesLibrary);
NUQ_REGISTER_CLASS_CREATION(NUQPackagePrdTypesLibrary);
