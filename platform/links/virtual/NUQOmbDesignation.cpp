#include "NUQOmbDesignation.h"

#include "NUQEntity.h"

namespace {

NUQIPLMComponent_var FatherOf(const NUQBaseUnknown* object) {
  const NUQEntity* entity = NUQEntity::Loaded(object);
  return entity ? entity->Father() : nullptr;
}

}  // namespace

NUQIPLMComponent_var NUQOmbDesignation::Root() const {
  if (!components.IsEmpty()) return FatherOf(components.First().Get());
  if (repInstance) return FatherOf(repInstance.Get());
  const NUQEntity* entity = NUQEntity::Loaded(target.Get());
  if (!entity) return nullptr;
  const bool isReference =
      entity->CoreType() == NUQPLMCoreType::Reference || entity->CoreType() == NUQPLMCoreType::RepReference;
  return isReference ? entity : entity->Father();
}
