#pragma once

#include "NUQBRExtraParameters.h"
#include "NUQIHyxParm.h"
#include "NUQIPLMNavEntity.h"
#include "NUQIType.h"
#include "NUQPrdEditionParameters.h"
#include "VarnholtExport.h"

/// Inserts references under a product reference, and gives the new instances their attributes and extensions.
namespace NUQPrdConnectionInternalServices {

/// See `NUQIPrdConnectionServices::InsertProductReference`.
VARNHOLT_EXPORT HRESULT InternalInsertProductReference(
    const NUQIPLMNavEntity_var& parent, const NUQIPLMNavEntity_var& child, const NUQListValNUQIHyxParm_var& attributes,
    const NUQListValNUQIType_var& extensionTypes, const NUQBRExtraParameters* occasion,
    const NUQPrdEditionParameters& parameters, NUQIPLMNavEntity_var& instance);

/// The same for product references only; each instance gets the same attributes and extensions. `instances` must be
/// empty. A refusal keeps its own code, and the instances made before it are listed and finished.
VARNHOLT_EXPORT HRESULT InternalInsertProductReferences(const NUQIPLMNavEntity_var& parent,
                                                        const NUQListValNUQBaseUnknown_var& references,
                                                        const NUQListValNUQIHyxParm_var& attributes,
                                                        const NUQListValNUQIType_var& extensionTypes,
                                                        const NUQBRExtraParameters* occasion,
                                                        const NUQPrdEditionParameters& parameters,
                                                        NUQListValNUQBaseUnknown_var& instances);

}  // namespace NUQPrdConnectionInternalServices
