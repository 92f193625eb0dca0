/*
 * Works out from which reference a place is reached. The outermost part that is given decides, and
 * the target's holder is looked up only when there is neither an instance nor a representation
 * instance.
 */
#include "NUQOmbDesignation.h"

#include "NUQEntity.h"
#include "NUQIPLMLinkable.h"
#include "NUQInstantiateComponent.h"

namespace {

NUQIPLMComponent_var FatherOf(const NUQBaseUnknown* object) {
  const NUQEntity* entity = NUQEntity::Loaded(object);
  return entity ? entity->Father() : nullptr;
}

}  // namespace

NUQIPLMComponent_var NUQOmbDesignation::Root() const {
  // Only the first instance is asked: if it has no father, the answer is null, even when the place
  // also has a target.
  if (!components.IsEmpty()) return FatherOf(components.First().Get());
  if (repInstance) return FatherOf(repInstance.Get());
  const NUQIPLMComponent_var holder = HolderOfTarget();
  const NUQEntity* entity = NUQEntity::Loaded(holder.Get());
  if (!entity) return nullptr;
  // A reference is itself the root, while any other holder is reached from its father. The owner
  // of a port, when it is a reference, is thus returned as it is.
  const bool isReference =
      entity->CoreType() == NUQPLMCoreType::Reference || entity->CoreType() == NUQPLMCoreType::RepReference;
  return isReference ? holder : FatherOf(entity);
}

NUQIPLMComponent_var NUQOmbDesignation::HolderOfTarget() const {
  const auto linkables = NUQInstantiateComponent<NUQIPLMLinkable>(kPLMLinkableComponent);
  NUQBaseUnknown_var holder;
  // A target that belongs to no object leaves the holder null, which is the answer.
  if (linkables && target) std::ignore = linkables->GetObjectFromLinkable(target, holder);
  return holder;
}
