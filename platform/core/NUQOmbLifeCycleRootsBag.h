#pragma once

#include "NUQPLMClientCore.h"

/// Gathers root entities that are to be given up together.
class NUQOmbLifeCycleRootsBag {
 public:
  HRESULT InsertRoot(const NUQBaseUnknown_var& root) {
    const NUQEntitySR entity(root);
    if (!entity) return E_INVALIDARG;
    roots_.Append(entity);
    return S_OK;
  }

  /// Deletes the roots and empties the bag.
  HRESULT RemoveAll() {
    NUQPLMClientCore* transaction = NUQPLMClientCore::GetCurrent();
    return transaction ? transaction->DeleteEntities(std::exchange(roots_, {}), NUQDeletionContext::Forced) : E_FAIL;
  }

 private:
  NUQListPtrNUQIPLMClientCoreSpecializedEntity roots_;
};
