/*
 * Tracks the saved state of entities, unloads them and makes new versions of references. A version
 * is built from the top down: first the reference with its relations to itself, then its
 * instances, then its representations with their instances. If an instance cannot be copied, what
 * was made so far is deleted again.
 */
#include "NUQPLMLifeCycle.h"

#include <unordered_map>

#include "NUQEntityStore.h"
#include "NUQPLMAttributeNames.h"

namespace {

using Entities = NUQListPtrNUQIPLMClientCoreSpecializedEntity;

NUQEntity* CopyAsVersion(const NUQEntity& original, NUQEntity* father, NUQEntity* target) {
  NUQEntity* copy = NUQEntityStore::Current().Copy(original, father, target);
  // The shared logical identifier is what makes the copy a version of the same object.
  if (copy) copy->SetLogicalId(original.PLMID().GetLogicalIdAsString());
  return copy;
}

/// The copy of a reference of either sort, with the relations to itself that qualify it.
NUQEntity* CopyReference(const NUQEntity& original, NUQEntity* owner) {
  NUQEntity* copy = CopyAsVersion(original, owner, nullptr);
  for (const NUQEntity* relation : original.Children(NUQPLMCoreType::Relation)) {
    // A relation from the original to itself becomes one from the copy to itself. Relations to
    // other entities are not carried over.
    if (relation->Target() == &original) CopyAsVersion(*relation, copy, copy);
  }
  return copy;
}

bool CopyInstances(const NUQEntity& original, NUQEntity& version) {
  for (const NUQEntity* instance : original.Children(NUQPLMCoreType::Instance)) {
    // The new instance points at the same target as the old one, so the instantiated references
    // are shared, not copied.
    if (!CopyAsVersion(*instance, &version, instance->Target())) return false;
  }
  return true;
}

/// Appends to `roots` the copies that the version does not aggregate.
bool CopyRepresentations(const NUQEntity& original, NUQEntity& version, Entities& roots) {
  // Maps each representation of the original to its copy. It must be complete before the instances
  // are copied, since they are redirected through it.
  std::unordered_map<const NUQEntity*, NUQEntity*> ownCopies;
  for (const NUQEntity* own : original.Children(NUQPLMCoreType::RepReference)) {
    ownCopies[own] = CopyReference(*own, &version);
  }
  for (const NUQEntity* instance : original.Children(NUQPLMCoreType::RepInstance)) {
    NUQEntity* shown = instance->Target();
    if (ownCopies.contains(shown)) {
      // Two instances of one such representation thus end at the same copy.
      shown = ownCopies[shown];
    } else if (shown && shown->Flag(NUQAttr::kIsOnceInstantiable)) {
      // A once-instantiable representation cannot take a second instance, so the version gets a
      // copy without a father. Any other representation from outside is shared.
      shown = CopyReference(*shown, nullptr);
      // Deleting the version would not take this copy along, so it is noted for the cleanup in
      // `CreateVersion`.
      roots.Append(shown);
    }
    if (!CopyAsVersion(*instance, &version, shown)) return false;
  }
  return true;
}

}  // namespace

HRESULT NUQPLMLifeCycle::MarkSaved(NUQBaseUnknown* entity) { return SetTodoStatus(entity, NUQPLMLogStatus::Saved); }

HRESULT NUQPLMLifeCycle::SetTodoStatus(NUQBaseUnknown* object, NUQPLMLogStatus status) {
  NUQEntity* entity = NUQEntity::Loaded(object);
  if (!entity) return E_INVALIDARG;
  entity->SetTodoStatus(status);
  return S_OK;
}

bool NUQPLMLifeCycle::IsModified(const NUQBaseUnknown* object) {
  const NUQEntity* entity = NUQEntity::Loaded(object);
  return entity && entity->IsModified();
}

HRESULT NUQPLMLifeCycle::Unload(NUQBaseUnknown* object) {
  NUQEntity* entity = NUQEntity::Loaded(object);
  if (!entity) return E_INVALIDARG;
  NUQEntityStore::Current().Unload(*entity);
  return S_OK;
}

HRESULT NUQPLMLifeCycle::CreateVersion(NUQBaseUnknown* reference, NUQEntitySR& version) {
  const NUQEntity* original = NUQEntity::Loaded(reference);
  // Only a loaded entity without a father can get a version.
  NUQEntity* copy = original && !original->Father() ? CopyReference(*original, nullptr) : nullptr;
  if (!copy) return E_INVALIDARG;

  Entities roots{copy};
  if (!CopyInstances(*original, *copy) || !CopyRepresentations(*original, *copy, roots)) {
    // The half-made version goes as far as it can; the answer is E_FAIL in any case.
    std::ignore = NUQEntityStore::Current().DeleteEntities(roots, NUQDeletionContext::Forced);
    return E_FAIL;
  }
  // The caller's handle is set only now, so a failure leaves it as it was.
  version = copy;
  return S_OK;
}
