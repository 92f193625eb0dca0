/*
 * Defines the path name, role and relation name of positioning-spec relations; constinit has them
 * ready before any dynamic initialization runs.
 */
#include "NUQPrdPositioningSpecConstants.h"

#include "NUQPLMTypeNames.h"
#include "NUQSemanticRelationNames.h"

constinit const PrdSRPathName NUQPrdPositioningSpecConstants::SR_POSSPEC_PATH{NUQSRPathName::kPositioningSpec};
constinit const PrdSRRole NUQPrdPositioningSpecConstants::SR_POSSPEC_ROLE{NUQSRRole::kPositioningSpec};
constinit const PrdRelationName NUQPrdPositioningSpecConstants::REL_POSARCH_NAME{NUQTypeName::kPositioningArch};
