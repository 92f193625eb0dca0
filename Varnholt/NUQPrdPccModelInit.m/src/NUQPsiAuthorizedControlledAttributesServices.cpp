/*
 * Supplies the controlled attributes that creating parts, shapes and representations needs, and
 * writes controlled values to objects. Most methods append one freshly made parameter to the
 * caller's list, which can later be handed to `ValuateControlledList` to be set on the object
 * through its model attributes. One overload skips the list and sets the usage on two objects
 * directly.
 */
#include "NUQPsiAuthorizedControlledAttributesServices.h"

#include "NUQHyxGlobalFunctions.h"
#include "NUQIInstanceModifiedAttributes.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQIPsiPLMPropertiesForApplication.h"
#include "NUQPLMAttributeNames.h"

namespace {

using Services = NUQPsiAuthorizedControlledAttributesServices;
using NUQHyxGlobalFunctions::GetVolatileFactory;

// Turns a parameter that the factory could not make into E_FAIL, and keeps null entries out of the
// list.
HRESULT Append(NUQListValNUQIHyxParm_var& parameters, NUQIHyxParm_var parameter) {
  if (!parameter) return E_FAIL;
  parameters.Append(std::move(parameter));
  return S_OK;
}

}  // namespace

const NUQListValNUQUnicodeString& Services::GetListOfAttributesForCreateReference() {
  // Built on the first call and shared by all later ones, so the returned reference stays valid
  // after the call.
  static const NUQListValNUQUnicodeString names{NUQAttr::kUsage, NUQAttr::kIsTerminal, NUQAttr::kCustoDiscipline,
                                                NUQAttr::kIsManufacturable};
  return names;
}

const NUQListValNUQUnicodeString& Services::GetListOfAttributesForCreateRepresentationReference() {
  static const NUQListValNUQUnicodeString names{NUQAttr::kUsage, NUQAttr::kIsMandatory, NUQAttr::kCustoDiscipline};
  return names;
}

// Nothing is selected for valuation: `toValuate` ends up empty and every parameter goes to
// `ignored`, behind whatever that list already held.
HRESULT Services::SplitListIntoToValuateAndIgnoredLists(const NUQListValNUQIHyxParm_var& parameters,
                                                        NUQListValNUQIHyxParm_var& toValuate,
                                                        NUQListValNUQIHyxParm_var& ignored) {
  toValuate.RemoveAll();
  ignored.AppendAll(parameters);
  return S_OK;
}

HRESULT Services::ValuateControlledList(const NUQListValNUQIHyxParm_var& parameters, const NUQBaseUnknown_var& object) {
  const NUQIPsiModelAttributes_var attributes = object;
  if (!attributes) return E_FAIL;

  // One refused value does not stop the rest: with three parameters of which the second fails, the
  // first and third are still set and the result is E_FAIL. Null entries are passed over without
  // counting as failures.
  HRESULT result = S_OK;
  for (const NUQIHyxParm_var& parameter : parameters) {
    if (parameter && FAILED(attributes->InitialSetValue(parameter->Name(), parameter.Get()))) result = E_FAIL;
  }
  return result;
}

HRESULT Services::ValuateControlledList(NUQIPLMClientCoreSpecializedEntity* entity,
                                        const NUQListValNUQIHyxParm_var& parameters) {
  if (!entity) return E_INVALIDARG;
  const NUQIPsiModelAttributes_var attributes = entity;
  // The swapped argument order picks the other overload, which does the writing. An entity without
  // model attributes counts as success here, whereas that overload called directly would answer
  // E_FAIL.
  return attributes ? ValuateControlledList(parameters, attributes) : S_OK;
}

// Appends without looking for an existing usage, so calling it twice leaves two parameters of the
// same name.
HRESULT Services::Valuate3DPartUsageAttribute(NUQListValNUQIHyxParm_var& parameters) {
  return Append(parameters, GetVolatileFactory()->CreateString(NUQAttr::kUsage, NUQAttrValue::kUsage3DPart));
}

HRESULT Services::Valuate3DShapeUsageAttribute(NUQListValNUQIHyxParm_var& parameters) {
  return Append(parameters, GetVolatileFactory()->CreateString(NUQAttr::kUsage, NUQAttrValue::kUsage3DShape));
}

HRESULT Services::Valuate3DPartTerminalAttribute(NUQListValNUQIHyxParm_var& parameters) {
  return Append(parameters, GetVolatileFactory()->CreateBoolean(NUQAttr::kIsTerminal, true));
}

HRESULT Services::Valuate3DShapeMandatoryAttribute(NUQListValNUQIHyxParm_var& parameters) {
  return Append(parameters, GetVolatileFactory()->CreateBoolean(NUQAttr::kIsMandatory, true));
}

HRESULT Services::ValuateRepresentationNatureAttribute(NUQListValNUQIHyxParm_var& parameters) {
  return Append(parameters, GetVolatileFactory()->CreateString(NUQAttr::kNature, NUQAttrValue::kNatureDefinition));
}

// Supplies the default nature only where the proxy does not already list one among its modified
// attributes, so that a value chosen earlier is not overridden. A proxy that does not answer the
// interface gets the default too.
HRESULT Services::CheckAndValuateRepresentationNatureAttribute(const NUQIInstance_var& proxy,
                                                               NUQListValNUQIHyxParm_var& parameters) {
  const NUQIInstanceModifiedAttributes_var written = proxy;
  const bool hasNature = written && written->ListModifiedAttributes().Contains(NUQAttr::kNature);
  // A type without the nature attribute takes no value for it.
  if (!hasNature) std::ignore = ValuateRepresentationNatureAttribute(parameters);
  return S_OK;
}

HRESULT Services::Valuate3DPartUsageAttribute(NUQBaseUnknown* first, NUQBaseUnknown* second) {
  const NUQIPsiPLMPropertiesForApplication_var firstProperties = first;
  const NUQIPsiPLMPropertiesForApplication_var secondProperties = second;
  // Both objects are checked before either is written, so an unsuitable second one leaves the
  // first unchanged.
  if (!firstProperties || !secondProperties || second->IsNull()) return E_FAIL;

  const NUQIValue_var usage = GetVolatileFactory()->CreateString({}, NUQAttrValue::kUsage3DPart);
  NUQ_RETURN_IF_FAILED(firstProperties->SetUsageValue(usage.Get()));
  return secondProperties->SetUsageValue(usage.Get());
}
