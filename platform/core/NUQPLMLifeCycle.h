#pragma once

#include "NUQComponentId.h"
#include "NUQIPLMClientCoreEntity.h"

/// What the application's persistence does to entities. Each gives E_INVALIDARG for what is no loaded entity.
namespace NUQPLMLifeCycle {

/// Gives the entity the status `Saved` and forgets that it was modified.
HRESULT MarkSaved(NUQBaseUnknown* entity);
HRESULT SetTodoStatus(NUQBaseUnknown* entity, NUQPLMLogStatus status);
/// Whether anything, even an equal value, has been written since the entity was made or saved.
bool IsModified(const NUQBaseUnknown* entity);

/// Takes the entity, with what it aggregates, out of reach. It keeps its identifier, and what points at it stays.
HRESULT Unload(NUQBaseUnknown* entity);

/// A copy of a reference and of its instances and representation instances, each with the logical identifier of its
/// original and a new physical one. The representations that it aggregates, private ones too, and the once-instantiable
/// ones that it shows are copied likewise, with their qualifications; the others are shared. E_FAIL, with nothing made,
/// when the reference of one of its instances is unloaded.
HRESULT CreateVersion(NUQBaseUnknown* reference, NUQEntitySR& version);

}  // namespace NUQPLMLifeCycle
