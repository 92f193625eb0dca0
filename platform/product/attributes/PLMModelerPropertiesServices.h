#pragma once

#include "NUQIInstance.h"
#include "NUQIPLMClientCoreExtendable.h"

/// Checks and writes what a caller wants on a new object. A null object or type gives E_INVALIDARG.
namespace PLMModelerPropertiesServices {

/// Writes each parameter under its name; the first failure ends it.
HRESULT ValuatePublicAttributesViaNUQIInstance(const NUQIInstance_var& object,
                                               const NUQListValNUQIHyxParm_var& parameters);

/// Gives the object an extension of each type; the first failure ends it.
HRESULT ValuateCustomerExtensionViaNUQIPLMClientCoreExtendable(const NUQIPLMClientCoreExtendable_var& object,
                                                               const NUQListValNUQIType_var& extensionTypes);

/// E_INVALIDARG unless every public parameter names a writable attribute of the type, and every controlled one an
/// attribute among the authorized.
HRESULT CheckProvidedAttributesValues(const NUQIType_var& type, const NUQListValNUQIHyxParm_var& publicParameters,
                                      const NUQListValNUQIHyxParm_var& controlledParameters,
                                      const NUQListValNUQUnicodeString& authorizedControlledNames);

}  // namespace PLMModelerPropertiesServices
