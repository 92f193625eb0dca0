#include "NUQPrdServicesKnowledge.h"

#include "NUQITypeDictionary.h"
#include "NUQParmDictionary.h"
#include "NUQPrdVocabulary.h"

namespace {

using namespace NUQPrdVocabulary;

HRESULT DeclareFunction(std::string_view name, const NUQIType_var& returnType, NUQHyxEvaluator evaluator,
                        std::initializer_list<NUQIHyxArg> arguments) {
  return Declare(kFunctionsPackage, NUQParmDictionary::CreateFunction(name, returnType, evaluator), arguments);
}

}  // namespace

bool NUQPrdServicesKnowledge::DeclareZmoMethodsForProducts_done = false;

HRESULT NUQPrdServicesKnowledge::DeclareZmoMethodsForProducts() {
  // Raised before the work, because the functions library calls back while it is being loaded.
  if (std::exchange(DeclareZmoMethodsForProducts_done, true)) return S_OK;

  const std::optional<ProductTypes> types = FindProductTypes();
  if (!types) return E_FAIL;
  NUQIType_var occurrence;
  // Without the occurrence type its methods are not declared, which the next line tests.
  std::ignore = NUQGlobalFunctions::GetTypeDictionary()->FindTypeInPackage(kOccurrenceType, kTypesPackage, occurrence,
                                                                           /*loadLibrary=*/true);
  if (!occurrence) return E_FAIL;

  CreatePackage(kFunctionsPackage);
  CreatePackage(kTypesPackage);

  constexpr auto kOut = NUQIHyxArg::Mode::Out;
  const NUQIType_var none = NUQParmDictionary::VoidType();
  const NUQIType_var text = NUQParmDictionary::StringType();
  const NUQIType_var flag = NUQParmDictionary::BooleanType();
  const NUQIHyxArg self = NUQParmDictionary::CreateArg("iThis", types->instance);
  const NUQIHyxArg root = NUQParmDictionary::CreateArg("iRootOccurrence", occurrence);

  NUQ_RETURN_IF_FAILED(DeclareFunction("GetEffectivity", none, EvalGetEffectivity,
                                       {self, {"oVariabilitySpace", text, kOut}, {"oExpression", text, kOut}}));
  NUQ_RETURN_IF_FAILED(
      DeclareFunction("SetEffectivity", flag, EvalSetEffectivity,
                      {self, {"iVariabilitySpace", text}, {"iExpression", text}, {"iAssociateToReference", flag}}));
  NUQ_RETURN_IF_FAILED(DeclareFunction("KeepGraphicalModifications", none, EvalKeepGraphicalModifications, {root}));
  NUQ_RETURN_IF_FAILED(
      DeclareFunction("ResetTransientGraphicalProperties", none, EvalResetTransientGraphicalProperties, {root}));
  NUQ_RETURN_IF_FAILED(DeclareFunction("ResetAllGraphicalProperties", none, EvalResetAllGraphicalProperties, {root}));
  return DeclareZmoEventsForProducts();
}

HRESULT NUQPrdServicesKnowledge::DeclareZmoEventsForProducts() {
  // A library that does not load leaves its events undeclared; the knowledge engine reports them unknown.
  std::ignore = NUQParmDictionary::LoadLibraryW("NUQPackagePrdFunctionsLibrary");
  std::ignore = NUQParmDictionary::LoadLibraryW("NUQPackagePrdTypesLibrary");
  return S_OK;
}
