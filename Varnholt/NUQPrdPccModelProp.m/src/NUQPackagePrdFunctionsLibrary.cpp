#include "NUQPackagePrdFunctionsLibrary.h"

#include "NUQITypeDictionary.h"
#include "NUQPLMPrivateEventServices.h"
#include "NUQParmDictionary.h"
#include "NUQPrdServicesKnowledge.h"
#include "NUQPrdVocabulary.h"
#include "NUQRegistration.h"

namespace {

using namespace NUQPrdVocabulary;

HRESULT DeclareGetDefaultName(const ProductTypes& types, NUQHyxEvaluator evaluator) {
  const NUQIHyxSignature_var function =
      NUQParmDictionary::CreateFunction("GetDefaultName", NUQParmDictionary::VoidType(), evaluator);
  if (function) function->SetVisible(false);
  return Declare(kInternalFunctionsPackage, function,
                 {{"iRef", types.reference},
                  {"iRepRef", types.repReference},
                  {"iCopyFromRepInstance", types.repInstance},
                  {"oNewPossibleRepInstanceName", NUQParmDictionary::StringType(), NUQIHyxArg::Mode::Out}});
}

void DeclareEvents(const ProductTypes& types) {
  const auto declare = [](std::string_view name, std::initializer_list<NUQIHyxArg> arguments) {
    // An event that is declared already keeps its first declaration.
    std::ignore = Declare(NUQPackageEvents, NUQParmDictionary::CreateEventW(name), arguments);
  };
  declare(
      "ValidateInsertion",
      {{"Target", types.reference}, {"Validation", NUQParmDictionary::IntegerType()}, {"Inserted", types.instance}});
  declare(NUQPrdKnowledgeEvent::kInsert, {{"inserted", types.instance}});
  declare(NUQPrdKnowledgeEvent::kInserted, {{"inserted", types.instance}});
  declare(NUQPrdKnowledgeEvent::kRemove, {{"removed", types.instance}});
}

}  // namespace

void NUQPackagePrdFunctionsLibrary::Add() {
  const std::optional<ProductTypes> types = FindProductTypes();
  if (!types) return;

  CreatePackage(kInternalFunctionsPackage);
  if (FAILED(DeclareGetDefaultName(*types, EvalGetDefaultName))) return;
  // The methods are declared again when the other library of the vocabulary loads.
  std::ignore = NUQPrdServicesKnowledge::DeclareZmoMethodsForProducts();
  DeclareEvents(*types);
}

NUQ_DEFINE_PLAIN(NUQPackagePrdFunctionsLibrary, "NUQNull");
NUQ_BIND_BOA(NUQIAddTypeLibrary, NUQPackagePrdFunctionsLibrary);
NUQ_REGISTER_CLASS_CREATION(NUQPackagePrdFunctionsLibrary);
