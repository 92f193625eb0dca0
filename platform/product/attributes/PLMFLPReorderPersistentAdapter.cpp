/*
 * Lets a modeler store and read the order of product instances under a father. Derived classes
 * supply the modeler key, while the order itself is kept by PLMPersistTreeOrderServices. The type
 * check on writing and the filter on reading both rest on GetReorderableType, so an override of it
 * changes both.
 */
#include "PLMFLPReorderPersistentAdapter.h"

#include "NUQHyxTypeServices.h"
#include "NUQIHyxObject.h"
#include "NUQPLMTypeNames.h"
#include "PLMPersistTreeOrderServices.h"

HRESULT PLMFLPReorderPersistentAdapter::PersistChildrenOrder(const NUQListPtrNUQIPLMComponent& children) {
  // The check comes first, so a refused list leaves the stored order as it was.
  NUQ_RETURN_IF_FAILED(CheckComponentReorderableTypes(children));
  return PLMPersistTreeOrderServices::PersistChildrenOrder(this, GetModelerKey(), children);
}

HRESULT PLMFLPReorderPersistentAdapter::GetChildrenInPersistedOrder(NUQListPtrNUQIPLMComponent& children) const {
  return PLMPersistTreeOrderServices::GetChildrenInPersistedOrder(this, GetModelerKey(), GetReorderableType(),
                                                                  children);
}

NUQIType_var PLMFLPReorderPersistentAdapter::GetReorderableType() const {
  return NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::kInstance);
}

HRESULT PLMFLPReorderPersistentAdapter::CheckComponentReorderableTypes(
    const NUQListPtrNUQIPLMComponent& children) const {
  for (const NUQIHyxObject_var child : children) {
    // An empty list passes, and so can clear the order.
    if (!child || !IsReorderableTypeManaged(child->Type())) return E_INVALIDARG;
  }
  return S_OK;
}

bool PLMFLPReorderPersistentAdapter::IsReorderableTypeManaged(const NUQIType_var& type) const {
  return type && type->IsaKindOf(GetReorderableType());
}
