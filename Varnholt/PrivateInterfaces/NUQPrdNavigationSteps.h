#pragma once

// The casts and single steps through the structure that the whole module shares. Each takes null, and answers null or
// an empty list where there is nothing to be had.

#include "NUQIPLMNavInstance.h"
#include "NUQIPLMNavRepInstance.h"
#include "NUQIPrdObject.h"

inline NUQNavEntitySR AsNavEntity(const NUQBaseUnknown_var& object) { return NUQNavEntitySR(object); }
inline NUQNavReferenceSR AsNavReference(const NUQBaseUnknown_var& object) { return NUQNavReferenceSR(object); }
inline NUQNavInstanceSR AsNavInstance(const NUQBaseUnknown_var& object) { return NUQNavInstanceSR(object); }
inline NUQNavRepInstanceSR AsNavRepInstance(const NUQBaseUnknown_var& object) { return NUQNavRepInstanceSR(object); }

/// The reference that aggregates a product instance, and the one that it instantiates.
NUQNavReferenceSR FatherOf(const NUQIPLMNavInstance_var& instance);
NUQNavReferenceSR ReferenceOf(const NUQIPLMNavInstance_var& instance);

/// The product instances under a reference, and those that instantiate it; in the order of their creation.
NUQListPtrNUQIPLMNavInstance ChildInstancesOf(const NUQIPLMNavReference_var& reference);
NUQListPtrNUQIPLMNavInstance InstancesOf(const NUQIPLMNavReference_var& reference);

/// Whether the object is a product instance whose father product is `father`, as its `NUQIPrdObject` tells. Where that
/// view is the product instance's own, its answer is read from the instance without making it.
bool IsChildInstanceOf(const NUQBaseUnknown_var& object, const NUQBaseUnknown& father);

/// The same two steps for whatever answers `NUQIPrdObject`, to any interface. A reference has no father product and is
/// its own reference object.
template <class Interface = NUQIPrdObject>
NUQHandle<Interface> FatherProductOf(const NUQIPrdObject_var& object) {
  return object ? object->FatherProduct<Interface>() : nullptr;
}
template <class Interface = NUQIPrdObject>
NUQHandle<Interface> ReferenceObjectOf(const NUQIPrdObject_var& object) {
  return object ? object->ReferenceObject<Interface>() : nullptr;
}
