#pragma once

#include "NUQIPLMClientCoreEntity.h"

namespace NUQPLMClientCoreProtected {

/// Lets an importer choose the logical identifier of an entity.
struct IdentificationHandler {
  /// E_INVALIDARG for what is no loaded entity, and for an empty identifier.
  static HRESULT AssignLogicalId(NUQIPLMClientCoreSpecializedEntity* entity, std::string_view logicalId);
};

}  // namespace NUQPLMClientCoreProtected
