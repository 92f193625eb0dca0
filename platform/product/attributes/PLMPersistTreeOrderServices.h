#pragma once

#include "NUQIPLMComponent.h"
#include "NUQIType.h"
#include "NUQPsiPrdModelerKeyRegistration.h"

/// An order that an entity keeps for its children of each core type, apart from the order of their creation. A father
/// that is no loaded entity gives E_INVALIDARG.
namespace PLMPersistTreeOrderServices {

/// Replaces the order. E_INVALIDARG, with nothing changed, unless all are children of `father` of one core type.
/// An empty list restores the order of creation for all.
HRESULT PersistChildrenOrder(NUQBaseUnknown* father, NUQModelerKey key, const NUQListPtrNUQIPLMComponent& children);

/// Appends the children of the type or of a subtype: the ordered ones, then the others in the order of their creation.
HRESULT GetChildrenInPersistedOrder(const NUQBaseUnknown* father, NUQModelerKey key, const NUQIType_var& type,
                                    NUQListPtrNUQIPLMComponent& children);

}  // namespace PLMPersistTreeOrderServices
