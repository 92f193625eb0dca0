#pragma once

#include "NUQFLPValidTransfoMatrix.h"
#include "NUQIPLMComponent.h"
#include "VarnholtExport.h"

/// For copying legacy repositionings into the current model. Nothing is checked (repositionability, freeze, legacy
/// markers), marked modified or announced. E_FAIL when the relation cannot be made. The tests of repositionability in
/// the same namespace, which only the module uses, are in `NUQPrdSRPathServices.h`.
namespace PMR::internals {

/// E_INVALIDARG for fewer than two instances.
VARNHOLT_EXPORT HRESULT AddOverloadForMigration_unsafe(const NUQOmxList<NUQIPLMComponent>& path,
                                                       const NUQFLPValidTransfoMatrix& position);
VARNHOLT_EXPORT HRESULT AddOverloadForMigration_unsafe(const NUQOmxList<NUQIPLMComponent>& path,
                                                       const NUQMathTransformation& position);

/// Grants the level of the whole path alone. E_INVALIDARG for an empty path.
VARNHOLT_EXPORT HRESULT AddRepositionabilityForMigration_unsafe(const NUQOmxList<NUQIPLMComponent>& path);

}  // namespace PMR::internals
