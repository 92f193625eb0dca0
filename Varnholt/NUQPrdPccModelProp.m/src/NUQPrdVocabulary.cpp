#include "NUQPrdVocabulary.h"

#include "NUQITypeDictionary.h"
#include "NUQPLMTypeNames.h"

using NUQGlobalFunctions::GetTypeDictionary;

std::optional<NUQPrdVocabulary::ProductTypes> NUQPrdVocabulary::FindProductTypes() {
  const auto find = [](std::string_view name, NUQIType_var& type) {
    return SUCCEEDED(GetTypeDictionary()->FindTypeInPackage(name, NUQTypeName::kPackage, type, /*loadLibrary=*/false));
  };
  ProductTypes types;
  const bool hasAll = find(NUQTypeName::kInstance, types.instance) && find(NUQTypeName::kReference, types.reference) &&
                      find(NUQTypeName::kRepReference, types.repReference) &&
                      find(NUQTypeName::kRepInstance, types.repInstance);
  return hasAll ? std::optional(types) : std::nullopt;
}

void NUQPrdVocabulary::CreatePackage(std::string_view name) {
  // A package that exists already is kept.
  std::ignore = GetTypeDictionary()->CreatePackage(name, {NUQTypeName::kPackage});
}

HRESULT NUQPrdVocabulary::Declare(std::string_view package, const NUQIHyxSignature_var& signature,
                                  std::initializer_list<NUQIHyxArg> arguments) {
  if (!signature) return E_FAIL;
  for (const NUQIHyxArg& argument : arguments) signature->AddArgument(argument);
  return GetTypeDictionary()->AddSignatureForPackage(signature, package);
}
