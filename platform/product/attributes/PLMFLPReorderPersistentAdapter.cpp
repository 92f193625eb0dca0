#include "PLMFLPReorderPersistentAdapter.h"

#include "NUQHyxObjectServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQPLMTypeNames.h"
#include "PLMPersistTreeOrderServices.h"

HRESULT PLMFLPReorderPersistentAdapter::PersistChildrenOrder(const NUQListPtrNUQIPLMComponent& children) {
  const NUQIType_var type = GetReorderableType();
  for (const auto& child : children) {
    if (!NUQHyxObjectTypeAccessProtectedServices::DoesObjectSupportsType(child, type)) return E_INVALIDARG;
  }
  return PLMPersistTreeOrderServices::PersistChildrenOrder(this, GetModelerKey(), children);
}

HRESULT PLMFLPReorderPersistentAdapter::GetChildrenInPersistedOrder(NUQListPtrNUQIPLMComponent& children) const {
  return PLMPersistTreeOrderServices::GetChildrenInPersistedOrder(this, GetModelerKey(), GetReorderableType(),
                                                                  children);
}

NUQIType_var PLMFLPReorderPersistentAdapter::GetReorderableType() const {
  return NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::kInstance);
}
