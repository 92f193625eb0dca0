#pragma once

#include "NUQIPLMPrdFactory.h"
#include "VarnholtExport.h"

/// Creates product references; `NUQIPLMPrdFactory` describes the forms. Unlike that interface these functions also make
/// the reference of a 3D part. The caller's list is never changed; a caller's proxy is given the scale.
///
/// E_INVALIDARG for a type that is no product type and for an attribute that the form does not take. E_FAIL for
/// "V_IsManufacturable" true on a positioning or axis-system reference, and for a failed rule or write.
namespace NUQPrdProductInternalFactory {

/// A type that is reserved for the other use is refused with "ProductERR_2313" (3D part) or "ProductERR_2314".
VARNHOLT_EXPORT HRESULT InternalCreateProductReferenceFromType(
    const NUQIType_var& type, const NUQListValNUQIHyxParm_var& attributes, const NUQListValNUQIType_var& extensionTypes,
    const NUQBRExtraParameters* occasion, const NUQPrdEditionParameters& parameters, NUQIPLMProducts_var& reference);
VARNHOLT_EXPORT HRESULT InternalCreateProductReferenceFromProxy(const NUQIInstance_var& proxy,
                                                                const NUQListValNUQIHyxParm_var& attributes,
                                                                const NUQListValNUQIType_var& extensionTypes,
                                                                const NUQPrdEditionParameters& parameters,
                                                                NUQIPLMProducts_var& reference);

/// These two write their steps to the log channel `nuqprdtrace::model`.
VARNHOLT_EXPORT HRESULT InternalCreateProductReferenceFromType(const NUQIType_var& type,
                                                               const NUQListValNUQIHyxParm_var& attributes,
                                                               const NUQIAdpEnvironment* environment,
                                                               const NUQBRExtraParameters* occasion,
                                                               NUQIPLMProducts_var& reference);
VARNHOLT_EXPORT HRESULT InternalCreateProductReferenceFromProxy(const NUQIInstance_var& proxy,
                                                                const NUQListValNUQIHyxParm_var& attributes,
                                                                const NUQIAdpEnvironment* environment,
                                                                NUQIPLMProducts_var& reference, bool isTerminal);

}  // namespace NUQPrdProductInternalFactory
