#include "NUQPsiBusinessLogicServices.h"

#include "NUQDiagnostics.h"
#include "NUQFLPZmoInstanceAdapter.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMType.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdCheckInstantiatedAggregation.h"
#include "NUQPrdDeleteRule.h"
#include "NUQPrdInternalFlags.h"
#include "NUQPrdIsTerminal.h"
#include "NUQPrdRefuse.h"
#include "NUQPrdTypeTest.h"
#include "NUQPsiAttributesServices.h"

namespace {

constinit const NUQPrdTypeTest kIsReference(NUQTypeName::kReference);
constinit const NUQPrdTypeTest kIsRepReference(NUQTypeName::kRepReference);
constinit const NUQPrdTypeTest kIsXCADAssembly(NUQTypeName::kXCADAssemblyRepReference);

/// None when the object has no knowledge view or no such value.
std::optional<NUQUnicodeString> ReadText(const NUQBaseUnknown_var& object, std::string_view attribute) {
  return NUQFLPZmoInstanceAdapter::ReadText(object.Get(), attribute);
}

bool Reads(const NUQBaseUnknown_var& object, std::string_view attribute, std::string_view expected) {
  const std::optional<NUQUnicodeString> text = ReadText(object, attribute);
  return text && *text == expected;
}

/// A parent and a child that the aggregation rules look at. Both rules ask of their types, which never change, so each
/// type is tested once, when first asked, and the schema type of each object is found once for all its tests.
class Pair {
 public:
  Pair(const NUQBaseUnknown_var& parent, const NUQBaseUnknown_var& child)
      : Pair(parent, NUQPrdTypeTest::SchemaTypeOf(parent), child) {}
  /// For a parent whose schema type has been found already, as for a batch of children.
  Pair(const NUQBaseUnknown_var& parent, const NUQPLMType* parentType, const NUQBaseUnknown_var& child)
      : parent(parent), child(child), parentType_(parentType), childType_(NUQPrdTypeTest::SchemaTypeOf(child)) {}

  bool IsParentReference() { return Tested(isParentReference_, parent, parentType_, kIsReference); }
  bool IsParentRepReference() { return Tested(isParentRepReference_, parent, parentType_, kIsRepReference); }
  bool IsChildReference() { return Tested(isChildReference_, child, childType_, kIsReference); }
  bool IsChildRepReference() { return Tested(isChildRepReference_, child, childType_, kIsRepReference); }
  bool IsChildXCADAssembly() const { return kIsXCADAssembly(child, childType_); }
  bool IsParentTerminal() {
    if (!isParentTerminal_) isParentTerminal_ = NUQPrdIsTerminal(parent.Get()).value_or(false);
    return *isParentTerminal_;
  }
  /// For a parent whose terminal property has been read already.
  void SetParentTerminal(bool isTerminal) { isParentTerminal_ = isTerminal; }

  const NUQBaseUnknown_var& parent;
  const NUQBaseUnknown_var& child;

 private:
  static bool Tested(std::optional<bool>& answer, const NUQBaseUnknown_var& object, const NUQPLMType* type,
                     const NUQPrdTypeTest& isA) {
    if (!answer) answer = isA(object, type);
    return *answer;
  }

  const NUQPLMType* parentType_;
  const NUQPLMType* childType_;

  std::optional<bool> isParentReference_;
  std::optional<bool> isParentRepReference_;
  std::optional<bool> isChildReference_;
  std::optional<bool> isChildRepReference_;
  std::optional<bool> isParentTerminal_;
};

/// S_OK when an aggregation rule has to look at the pair; otherwise the rule's answer. Both rules ask it alike.
inline HRESULT DoRulesApply(Pair& pair, bool honourSwitch) {
  if (honourSwitch && NUQPrdInternalFlags::DeactivateBusinessLogicByZmoScriptAggregation()) return S_FALSE;
  if (!pair.parent || !pair.child) return E_FAIL;
  return pair.IsParentReference() || pair.IsParentRepReference() ? S_OK : S_FALSE;
}

bool IsTooLargeFor(const NUQBaseUnknown_var& parent, const NUQBaseUnknown_var& child) {
  // "V_Scale" as `ReadText` reads it, with the attribute that an entity's type resolved once.
  NUQUnicodeString parentHeld;
  NUQUnicodeString childHeld;
  const auto [parentScale, childScale] = NUQFLPZmoInstanceAdapter::ViewTexts(
      parent.Get(), child.Get(), NUQAttr::kScale, &NUQPLMType::ScaleAttribute, parentHeld, childHeld);
  // A child of its parent's own scale, as most are, is never too large, whether or not the list has that scale.
  if (!childScale || *childScale == *parentScale) return false;

  const auto& scales = NUQAttrValue::kScales;
  const auto* const outer = std::find(scales.begin(), scales.end(), *parentScale);
  const auto* const inner = std::find(scales.begin(), scales.end(), *childScale);
  // Only the smallest scale refuses a value that is not in the list.
  return inner == scales.end() ? outer == scales.begin() : inner > outer;
}

/// The rule on products and representations under a reference, for a pair that the rules look at.
inline HRESULT ReferenceRule(Pair& pair) {
  const auto& [parent, child] = std::tie(pair.parent, pair.child);
  const bool isProduct = pair.IsChildReference();
  if (!isProduct && !pair.IsChildRepReference() && !pair.IsChildXCADAssembly()) {
    return NUQPrdRefuse("ProductERR_3200");
  }
  if (isProduct && pair.IsParentTerminal() && pair.IsParentReference()) {
    const bool is3DPart = Reads(parent, NUQAttr::kUsage, NUQAttrValue::kUsage3DPart);
    return NUQPrdRefuse(is3DPart ? "ProductERR_3201" : "ProductERR_3202");
  }
  return IsTooLargeFor(parent, child) ? NUQPrdRefuse("ProductERR_3203") : S_OK;
}

/// The rule on a second shape under the definition of a part, for a pair that the rules look at.
inline HRESULT ThreeDPartRule(Pair& pair) {
  const auto& [parent, child] = std::tie(pair.parent, pair.child);
  const bool isShapeUnder3DPart = pair.IsChildRepReference() &&
                                  Reads(parent, NUQAttr::kUsage, NUQAttrValue::kUsage3DPart) &&
                                  Reads(child, NUQAttr::kUsage, NUQAttrValue::kUsage3DShape) &&
                                  Reads(parent, NUQAttr::kNature, NUQAttrValue::kNatureDefinition);
  return isShapeUnder3DPart ? NUQPrdRefuse("ProductERR_3204") : S_OK;
}

HRESULT CheckReferenceRule(Pair& pair, bool honourSwitch) {
  if (const HRESULT result = DoRulesApply(pair, honourSwitch); result != S_OK) return result;
  return ReferenceRule(pair);
}

HRESULT Check3DPartRule(Pair& pair, bool honourSwitch) {
  if (const HRESULT result = DoRulesApply(pair, honourSwitch); result != S_OK) return result;
  return ThreeDPartRule(pair);
}

/// The delete rule, given what the check of "V_isJRVLControlled" answered for the objects, to which
/// `runCustomersRule` applies the customer's rule.
template <class RunCustomersRule>
HRESULT RunCheckDelete(HRESULT controlled, bool skip, bool repInstance, RunCustomersRule runCustomersRule) {
  if (FAILED(controlled)) {
    NUQOmx::LogError(NUQSeverity::Notice, "PRD_Delete_BL_JRVLControlled", "JRVLControlled attribute");
  }
  if (skip && !repInstance) return S_OK;

  return NUQPrdInternalFlags::ActivateBusinessLogicByZmoScriptDeleteForRepInstReplace() ? runCustomersRule()
                                                                                        : controlled;
}

/// The customer's delete rule of a list of `object` alone, as its interface `listedAs`, which it must answer. It is
/// kept apart, since a removal seldom meets it.
[[gnu::noinline, gnu::cold]] HRESULT RunCustomersDeleteRule(const NUQBaseUnknown& object, const IID& listedAs) {
  NUQBaseUnknown* listed = nullptr;
  // The caller has made sure that the object answers.
  std::ignore = object.QueryInterface(listedAs, listed);
  return PLMModelerBusinessLogicServices::RunDeleteCheck({NUQBaseUnknown_var::Adopt(listed)});
}

HRESULT CheckAggregation(NUQBaseUnknown* parent, std::span<const NUQBaseUnknown_var> children,
                         std::optional<bool> isParentTerminal) {
  const NUQBaseUnknown_var father = parent;
  const NUQPLMType* fatherType = NUQPrdTypeTest::SchemaTypeOf(father);
  for (const NUQBaseUnknown_var& child : children) {
    Pair pair(father, fatherType, child);
    if (isParentTerminal) pair.SetParentTerminal(*isParentTerminal);
    // Both rules look at the same pairs, so whether they do is asked once.
    const HRESULT applies = DoRulesApply(pair, /*honourSwitch=*/false);
    if (FAILED(applies)) return E_FAIL;
    if (applies == S_OK && (FAILED(ReferenceRule(pair)) || FAILED(ThreeDPartRule(pair)))) return E_FAIL;
  }
  return PLMModelerBusinessLogicServices::RunAggregationCheck(parent, children);
}

}  // namespace

HRESULT NUQPsiBusinessLogicServices::PrdRunCheckAggregation(NUQBaseUnknown* parent,
                                                            const NUQListValNUQBaseUnknown_var& children) {
  return CheckAggregation(parent, children, std::nullopt);
}

HRESULT NUQPrdCheckInstantiatedAggregation(NUQBaseUnknown* parent, std::span<const NUQBaseUnknown_var> children) {
  return CheckAggregation(parent, children, /*isParentTerminal=*/false);
}

HRESULT NUQPsiBusinessLogicServices::PrdRunCheckAggregation_WEQReferenceBLAggregation(const NUQBaseUnknown_var& parent,
                                                                                      const NUQBaseUnknown_var& child,
                                                                                      bool honourSwitch) {
  Pair pair(parent, child);
  return CheckReferenceRule(pair, honourSwitch);
}

HRESULT NUQPsiBusinessLogicServices::PrdRunCheckAggregation_3DPartBLAggregation(const NUQBaseUnknown_var& parent,
                                                                                const NUQBaseUnknown_var& child,
                                                                                bool honourSwitch) {
  Pair pair(parent, child);
  return Check3DPartRule(pair, honourSwitch);
}

HRESULT NUQPsiBusinessLogicServices::PrdRunCheckDelete(const NUQListValNUQBaseUnknown_var& objects, bool skip,
                                                       bool repInstance) {
  return RunCheckDelete(NUQPsiAttributesServices::CheckIsJRVLControlled(objects), skip, repInstance,
                        [&] { return PLMModelerBusinessLogicServices::RunDeleteCheck(objects); });
}

HRESULT NUQPrdRunCheckDelete(const NUQBaseUnknown& object, const IID& listedAs, HRESULT controlled, bool skip,
                             bool repInstance) {
  return RunCheckDelete(controlled, skip, repInstance, [&] { return RunCustomersDeleteRule(object, listedAs); });
}

HRESULT NUQPsiBusinessLogicServices::ApplyBusinessLogicInstanceInitialization(
    NUQBaseUnknown* aggregating, NUQBaseUnknown* reference, PLMIBLIdentificationInitialization::OperationId operation,
    PLMIBLIdentificationInitialization::OperationDetail detail, NUQListValNUQIType_var& extensionTypes,
    NUQListValNUQIHyxParm_var& parameters, NUQBaseUnknown* instance) {
  return PLMModelerBusinessLogicServices::RunInstanceInitializationBL(
      {aggregating, reference, instance, operation, detail, extensionTypes, parameters});
}
