#pragma once

#include "VarnholtExport.h"

/// The process's switches of the product model. Each reads the environment at its first call and keeps the answer.
namespace NUQPrdActivation {

/// Always false.
VARNHOLT_EXPORT bool IsAddProductAddingVDPPositioningSpecSRForLogicalNode();

/// True unless PRD_INTEGRITY_RULES_FOR_DEFORMABILITY is "0".
VARNHOLT_EXPORT bool IsDeformabilityEnsuredByIntegrityRules();

/// True only in the test environment (RUV_TKX_IN present), and when MultiTechnoRep is "1".
VARNHOLT_EXPORT bool IsMultiTechnoRepAllowed();

/// True unless PRD_INTEGRITY_RULES_FOR_VDRP_ORGANIZATIONAL_NODE is "0". In the test environment that variable is read
/// again at every call.
VARNHOLT_EXPORT bool IsOrganizationalNodeConcernedByIntegrityRules();

}  // namespace NUQPrdActivation
