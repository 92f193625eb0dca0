/*
 * Holds helpers around the life of representations: whether an instance or a reference may be
 * removed, a call-stack dump when watched references are created, and the handling of parameters
 * that a type does not expose. Extraction moves such parameters out of the caller's list into a
 * second one, and ValuateNonExposedAttributes writes a list of parameters directly to an entity.
 * No state is shared between the methods; the dump switch is kept inside the one that uses it.
 */
#include "NUQPLMRepresentationsServices.h"

#include <algorithm>

#include "NUQGetEnv.h"
#include "NUQHyxTypeServices.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQOmxStackDumper.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMTypeNames.h"
#include "NUQPsiAuthorizedControlledAttributesServices.h"
#include "NUQPsiBusinessLogicServices.h"

namespace {

/// Only the first usage counts; one without a value is no reason to watch.
bool IsWatchedUsage(const NUQListValNUQIHyxParm_var& parameters) {
  using namespace NUQAttrValue;
  const auto usage = std::find_if(parameters.begin(), parameters.end(), [](const NUQIHyxParm_var& parameter) {
    return parameter && parameter->Name() == NUQAttr::kUsage;
  });
  // Parameters that name no usage at all are watched, unlike a usage that is present but has no
  // value.
  if (usage == parameters.end()) return true;
  if (!(*usage)->Value()) return false;
  const NUQUnicodeString value = (*usage)->AsString();
  return value != kUsage3DShape && value != kUsage3DPart && value != kUsageInternal3DShape;
}

// The general reference type is watched by exact name, whatever its usage. Types of the design
// discipline are watched unless their usage is one of the three known shape or part usages.
bool IsWatched(const NUQIType& type, const NUQListValNUQIHyxParm_var& parameters) {
  if (type.Name() == NUQTypeName::kRepReference) return true;
  const NUQIType_var design =
      NUQHyxTypeProtectedServices::RetrieveDisciplineTypeFromAttributeValue(NUQAttrValue::kDisciplineDesign);
  return type.IsaKindOf(design) && IsWatchedUsage(parameters);
}

}  // namespace

bool NUQPLMRepresentationsServices::CanRepInstanceBeRemoved(PLMIRepInstance* instance) {
  return instance &&
         SUCCEEDED(NUQPsiBusinessLogicServices::PrdRunCheckDelete({instance}, /*skip=*/false, /*repInstance=*/true));
}

bool NUQPLMRepresentationsServices::CanRepReferenceBeRemoved(PLMIRepReference* reference) {
  const NUQIPsiModelAttributes_var attributes = reference;
  // Starting from true and testing the read as well means that a reference whose flag cannot be
  // read is kept.
  bool isMandatory = true;
  return attributes && SUCCEEDED(attributes->GetBooleanSva(NUQAttr::kIsMandatory, isMandatory)) && !isMandatory;
}

void NUQPLMRepresentationsServices::CheckRepRefCreation(const NUQIType_var& type, const NUQIInstance_var& proxy,
                                                        const NUQListValNUQIHyxParm_var& parameters) {
  // An explicit type wins; the proxy's type is used only when no type is given.
  const NUQIType_var created = !type && proxy ? proxy->Type() : type;
  if (!created || !IsWatched(*created, parameters)) return;
  // The environment is read once per process, at the first watched creation; setting the variable
  // after that has no effect.
  static const bool isDumpWanted = NUQGetEnv("PS_IMPACT_REPREF") != nullptr;
  if (isDumpWanted) NUQOmxStackDumper::PrintCallStack();
}

void NUQPLMRepresentationsServices::ExtractControlledListValuesFromNonExposedAttributes(
    NUQIAdpType* type, NUQListValNUQIHyxParm_var& parameters, NUQListValNUQIHyxParm_var& extracted) {
  NUQIType_var knowledgeType;
  // An unknown type leaves the handle null, which the callee tests.
  std::ignore = NUQPLMTypeServices::GetZmoTypeFromAdpType(type, knowledgeType);
  ExtractControlledListValuesFromNonExposedAttributes(knowledgeType, parameters, extracted);
}

void NUQPLMRepresentationsServices::ExtractControlledListValuesFromNonExposedAttributes(
    const NUQIType_var& type, NUQListValNUQIHyxParm_var& parameters, NUQListValNUQIHyxParm_var& extracted) {
  // Without a type both lists stay as they are.
  if (!type) return;
  NUQListValNUQAttributeInfos attributes;
  // A listing that fails leaves the list empty: nothing is extracted.
  std::ignore =
      NUQHyxPLMTypeAttrServices::ListAttributes(type, NUQHyxPLMTypeAttrServices::FilteringCriteria::All, attributes);
  // The caller's list is emptied first and the loop runs over its former content, so exposed
  // parameters can be appended back in their old order without disturbing the iteration.
  // `extracted` keeps what it already held.
  for (const NUQIHyxParm_var& parameter : std::exchange(parameters, {})) {
    // A null parameter is not exposed and therefore goes to `extracted`.
    const bool isExposed =
        parameter && std::any_of(attributes.begin(), attributes.end(), [&](const NUQAttributeInfos& attribute) {
          return attribute.Name() == parameter->Name();
        });
    (isExposed ? parameters : extracted).Append(parameter);
  }
}

void NUQPLMRepresentationsServices::SetAdditionalAuthorizedControlledAttributes(NUQListValNUQUnicodeString& names) {
  names.AppendAll(NUQPsiAuthorizedControlledAttributesServices::GetListOfAttributesForCreateRepresentationReference());
}

HRESULT NUQPLMRepresentationsServices::ValuateNonExposedAttributes(NUQIPLMClientCoreSpecializedEntity* entity,
                                                                   const NUQListValNUQIHyxParm_var& parameters) {
  if (!entity) return E_INVALIDARG;
  NUQIPsiModelAttributes_var attributes;
  NUQ_RETURN_IF_FAILED(entity->QueryInterface(attributes.Out()));

  HRESULT result = S_OK;
  for (const NUQIHyxParm_var& parameter : parameters) {
    // Parameters without a value are passed over, so the attribute keeps what it has.
    if (!parameter || !parameter->Value()) continue;
    const HRESULT written = attributes->InitialSetValue(parameter->Name(), parameter.Get());
    // The first failure is kept, yet the remaining parameters are still written: success, failure,
    // success returns the failure with both others in place.
    if (SUCCEEDED(result)) result = written;
  }
  return result;
}
