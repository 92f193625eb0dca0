#include "NUQPsiBusinessLogicServices.h"

#include "NUQDiagnostics.h"
#include "NUQFLPZmoInstanceAdapter.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdInternalFlags.h"
#include "NUQPrdIsTerminal.h"
#include "NUQPrdRefuse.h"
#include "NUQPsiAttributesServices.h"

namespace {

bool IsA(const NUQBaseUnknown_var& object, std::string_view type) {
  return NUQPLMBasicStructureServices::DoesObjectSupportsType(object, type);
}

/// None when the object has no knowledge view or no such value.
std::optional<NUQUnicodeString> ReadText(const NUQBaseUnknown_var& object, std::string_view attribute) {
  return NUQFLPZmoInstanceAdapter::ReadText(object.Get(), attribute);
}

bool Reads(const NUQBaseUnknown_var& object, std::string_view attribute, std::string_view expected) {
  const std::optional<NUQUnicodeString> text = ReadText(object, attribute);
  return text && *text == expected;
}

/// S_OK when an aggregation rule has to look at the pair; otherwise the rule's answer.
HRESULT DoRulesApply(const NUQBaseUnknown_var& parent, const NUQBaseUnknown_var& child, bool honourSwitch) {
  if (honourSwitch && NUQPrdInternalFlags::DeactivateBusinessLogicByZmoScriptAggregation()) return S_FALSE;
  if (!parent || !child) return E_FAIL;
  return IsA(parent, NUQTypeName::kReference) || IsA(parent, NUQTypeName::kRepReference) ? S_OK : S_FALSE;
}

bool IsTooLargeFor(const NUQBaseUnknown_var& parent, const NUQBaseUnknown_var& child) {
  const std::optional<NUQUnicodeString> parentScale = ReadText(parent, NUQAttr::kScale);
  const std::optional<NUQUnicodeString> childScale = parentScale ? ReadText(child, NUQAttr::kScale) : std::nullopt;
  if (!childScale) return false;

  const auto& scales = NUQAttrValue::kScales;
  const auto* const outer = std::find(scales.begin(), scales.end(), *parentScale);
  const auto* const inner = std::find(scales.begin(), scales.end(), *childScale);
  // Only the smallest scale refuses a value that is not in the list.
  return inner == scales.end() ? outer == scales.begin() : inner > outer;
}

}  // namespace

HRESULT NUQPsiBusinessLogicServices::PrdRunCheckAggregation(NUQBaseUnknown* parent,
                                                            const NUQListValNUQBaseUnknown_var& children) {
  for (const NUQBaseUnknown_var& child : children) {
    if (FAILED(PrdRunCheckAggregation_WEQReferenceBLAggregation(parent, child, /*honourSwitch=*/false)) ||
        FAILED(PrdRunCheckAggregation_3DPartBLAggregation(parent, child, /*honourSwitch=*/false))) {
      return E_FAIL;
    }
  }
  return PLMModelerBusinessLogicServices::RunAggregationCheck(parent, children);
}

HRESULT NUQPsiBusinessLogicServices::PrdRunCheckAggregation_WEQReferenceBLAggregation(const NUQBaseUnknown_var& parent,
                                                                                      const NUQBaseUnknown_var& child,
                                                                                      bool honourSwitch) {
  if (const HRESULT result = DoRulesApply(parent, child, honourSwitch); result != S_OK) return result;

  const bool isProduct = IsA(child, NUQTypeName::kReference);
  if (!isProduct && !IsA(child, NUQTypeName::kRepReference) && !IsA(child, NUQTypeName::kXCADAssemblyRepReference)) {
    return NUQPrdRefuse("ProductERR_3200");
  }
  if (isProduct && NUQPrdIsTerminal(parent).value_or(false) && IsA(parent, NUQTypeName::kReference)) {
    const bool is3DPart = Reads(parent, NUQAttr::kUsage, NUQAttrValue::kUsage3DPart);
    return NUQPrdRefuse(is3DPart ? "ProductERR_3201" : "ProductERR_3202");
  }
  return IsTooLargeFor(parent, child) ? NUQPrdRefuse("ProductERR_3203") : S_OK;
}

HRESULT NUQPsiBusinessLogicServices::PrdRunCheckAggregation_3DPartBLAggregation(const NUQBaseUnknown_var& parent,
                                                                                const NUQBaseUnknown_var& child,
                                                                                bool honourSwitch) {
  if (const HRESULT result = DoRulesApply(parent, child, honourSwitch); result != S_OK) return result;

  const bool isShapeUnder3DPart = IsA(child, NUQTypeName::kRepReference) &&
                                  Reads(parent, NUQAttr::kUsage, NUQAttrValue::kUsage3DPart) &&
                                  Reads(child, NUQAttr::kUsage, NUQAttrValue::kUsage3DShape) &&
                                  Reads(parent, NUQAttr::kNature, NUQAttrValue::kNatureDefinition);
  return isShapeUnder3DPart ? NUQPrdRefuse("ProductERR_3204") : S_OK;
}

HRESULT NUQPsiBusinessLogicServices::PrdRunCheckDelete(const NUQListValNUQBaseUnknown_var& objects, bool skip,
                                                       bool repInstance) {
  const HRESULT controlled = NUQPsiAttributesServices::CheckIsJRVLControlled(objects);
  if (FAILED(controlled)) {
    NUQOmx::LogError(NUQSeverity::Notice, "PRD_Delete_BL_JRVLControlled", "JRVLControlled attribute");
  }
  if (skip && !repInstance) return S_OK;

  return NUQPrdInternalFlags::ActivateBusinessLogicByZmoScriptDeleteForRepInstReplace()
             ? PLMModelerBusinessLogicServices::RunDeleteCheck(objects)
             : controlled;
}

HRESULT NUQPsiBusinessLogicServices::ApplyBusinessLogicInstanceInitialization(
    NUQBaseUnknown* aggregating, NUQBaseUnknown* reference, PLMIBLIdentificationInitialization::OperationId operation,
    PLMIBLIdentificationInitialization::OperationDetail detail, NUQListValNUQIType_var& extensionTypes,
    NUQListValNUQIHyxParm_var& parameters, NUQBaseUnknown* instance) {
  return PLMModelerBusinessLogicServices::RunInstanceInitializationBL(
      {aggregating, reference, instance, operation, detail, extensionTypes, parameters});
}
