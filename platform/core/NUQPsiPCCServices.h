#pragma once

#include "NUQIPLMClientCoreEntity.h"
#include "NUQIPLMClientCoreReference.h"

/// The client-core entity behind any of its interfaces; null for what is no entity, or no longer loaded.
inline NUQIPLMClientCoreEntity_var NUQPC2GetBaseEntity(const NUQBaseUnknown* object, NUQModelerKey) {
  return object && !object->IsNull() ? object : nullptr;
}

/// Leads from the objects of the product modeler to the client core.
struct NUQPsiPCCServices {
  /// The same under the product modeler key. The result casts to the other client-core interfaces.
  static NUQIPLMClientCoreEntity_var GetBaseEntity(const NUQBaseUnknown* object) {
    return NUQPC2GetBaseEntity(object, NUQPsiPrdModelerKeyRegistration::PrdModelerKey);
  }
  /// The same as a reference, in one query instead of two: only an entity answers the interface.
  static NUQIPLMClientCoreReference_var GetBaseReference(const NUQBaseUnknown* object) {
    return object && !object->IsNull() ? object : nullptr;
  }
};

using PLMModelerCoreServices = NUQPsiPCCServices;
