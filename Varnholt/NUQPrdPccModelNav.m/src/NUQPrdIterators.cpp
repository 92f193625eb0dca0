/*
 * Iterators that hand out a product's children or instances one at a time, each queried for the
 * interface `iid_`. The first `Next` lists the entities into a member list, and later calls read
 * from that list, so changes made to the product meanwhile do not show. In both lists `position_`
 * is 1-based, and 0 means that nothing has been listed yet.
 */
#include "NUQIPLMClientCoreReference.h"
#include "NUQIPLMClientCoreRepReference.h"
#include "NUQPrdComponentIterator2.h"
#include "NUQPrdInstancesIterator2.h"
#include "NUQPsiPCCServices.h"
#include "NUQRegistration.h"

namespace {

/// Hands out the entity at `position` and moves on, whether or not the entity answers the interface.
HRESULT Step(const NUQListPtrNUQIPLMClientCoreSpecializedEntity& entities, int& position, const IID& iid,
             NUQBaseUnknown*& object) {
  // The end of the list and a null entry both give E_INVALIDARG and leave `position` where it is,
  // so further calls give the same answer.
  if (position < 1 || position > entities.Size() || !entities[position]) return E_INVALIDARG;
  return entities[position++]->QueryComponent(iid, object);
}

}  // namespace

NUQPrdComponentIterator2::NUQPrdComponentIterator2(const NUQIPrdObject_var& object, NUQPLMCoreType type, const IID& iid)
    : object_(object), iid_(iid), type_(type) {}

HRESULT NUQPrdComponentIterator2::Next(NUQBaseUnknown*& child) {
  if (position_ == 0) {
    // The query appends, and may have left a part of its answer when it last failed.
    children_.RemoveAll();
    const NUQIPLMClientCoreReference_var reference = NUQPsiPCCServices::GetBaseEntity(object_.Get());
    // `position_` stays 0 when the listing fails, so `Step` refuses this call and the next call
    // lists again.
    if (reference && SUCCEEDED(reference->ListChildrenOfTypes({&type_, 1}, children_))) position_ = 1;
  }
  return Step(children_, position_, iid_, child);
}

NUQ_DEFINE_PLAIN(NUQPrdComponentIterator2, "NUQnull");
NUQ_BIND_BOA(NUQIPrdIterator, NUQPrdComponentIterator2);

void NUQPrdInstancesIterator2::ListInstances() {
  const NUQIPLMClientCoreEntity_var entity = NUQPsiPCCServices::GetBaseEntity(object_.Get());
  if (const NUQIPLMClientCoreReference_var reference = entity) {
    // A listing that fails leaves the iterator empty.
    std::ignore = reference->ListInstances(instances_);
  } else if (const NUQIPLMClientCoreRepReference_var repReference = entity) {
    std::ignore = repReference->ListInstances(instances_);
  }
  // Set even after a failed listing, so unlike the component iterator this one does not ask again.
  position_ = 1;
}

HRESULT NUQPrdInstancesIterator2::Next(NUQBaseUnknown*& instance) {
  if (position_ == 0) ListInstances();
  return Step(instances_, position_, iid_, instance);
}

NUQ_DEFINE_PLAIN(NUQPrdInstancesIterator2, "NUQnull");
NUQ_BIND_BOA(NUQIPrdIterator, NUQPrdInstancesIterator2);

// Hands out the object itself first, then its instances. The flag is cleared before the query, so
// an object that fails to answer is not tried twice.
HRESULT NUQPrdInstancesIterator2ForNUQIPrdObject::Next(NUQBaseUnknown*& object) {
  if (!std::exchange(isObjectPending_, false)) return NUQPrdInstancesIterator2::Next(object);
  const NUQEntitySR entity(object_);
  return entity ? entity->QueryComponent(iid_, object) : E_INVALIDARG;
}

NUQ_DEFINE_PLAIN(NUQPrdInstancesIterator2ForNUQIPrdObject, "NUQnull");
NUQ_BIND_BOA(NUQIPrdIterator, NUQPrdInstancesIterator2ForNUQIPrdObject);
