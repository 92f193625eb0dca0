/*
 * Helps to fill in a new object: one function checks the proposed attributes against a type, the
 * other two write attributes and add extensions. Neither writer calls the check, so a caller that
 * wants it must run it first.
 */
#include "PLMModelerPropertiesServices.h"

HRESULT PLMModelerPropertiesServices::ValuatePublicAttributesViaNUQIInstance(
    const NUQIInstance_var& object, const NUQListValNUQIHyxParm_var& parameters) {
  if (!object) return E_INVALIDARG;
  for (const NUQIHyxParm_var& parameter : parameters) {
    // Null parameters are skipped here, whereas the check below refuses them. Values written
    // before a failure stay written.
    if (parameter) NUQ_RETURN_IF_FAILED(object->SetValue(parameter->Name(), parameter));
  }
  return S_OK;
}

HRESULT PLMModelerPropertiesServices::ValuateCustomerExtensionViaNUQIPLMClientCoreExtendable(
    const NUQIPLMClientCoreExtendable_var& object, const NUQListValNUQIType_var& extensionTypes) {
  if (!object) return E_INVALIDARG;
  for (const NUQIType_var& type : extensionTypes) {
    // A null type ends the loop, but extensions made for earlier types remain.
    if (!type) return E_INVALIDARG;
    NUQIPLMClientCoreExtension_var extension;
    NUQ_RETURN_IF_FAILED(object->CreateExtension(NUQPLMTypeH(type->Name()), extension));
  }
  return S_OK;
}

HRESULT PLMModelerPropertiesServices::CheckProvidedAttributesValues(
    const NUQIType_var& type, const NUQListValNUQIHyxParm_var& publicParameters,
    const NUQListValNUQIHyxParm_var& controlledParameters,
    const NUQListValNUQUnicodeString& authorizedControlledNames) {
  const NUQPLMType* plmType = type ? type->PLMType() : nullptr;
  if (!plmType) return E_INVALIDARG;
  const auto attributeOf = [&](const NUQIHyxParm_var& parameter) {
    return parameter ? plmType->FindAttribute(parameter->Name()) : nullptr;
  };

  for (const NUQIHyxParm_var& parameter : publicParameters) {
    const NUQPLMAttribute* attribute = attributeOf(parameter);
    if (!attribute || !attribute->isWritable) return E_INVALIDARG;
  }
  for (const NUQIHyxParm_var& parameter : controlledParameters) {
    // Being writable is not required here: the list of authorized names takes the place of that
    // test.
    if (!attributeOf(parameter) || !authorizedControlledNames.Contains(parameter->Name())) return E_INVALIDARG;
  }
  return S_OK;
}
