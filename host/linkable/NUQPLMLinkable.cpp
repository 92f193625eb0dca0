#include "NUQEntity.h"
#include "NUQIPLMLinkable.h"
#include "NUQOmbRepContent.h"
#include "NUQRegistration.h"

namespace {

NUQBaseUnknown* HolderOf(const NUQBaseUnknown* object) {
  if (const NUQOmbRepContent* content = NUQOmbRepContent::Holding(object)) return content->Representation();
  NUQEntity* entity = NUQEntity::Loaded(object);
  if (!entity) return nullptr;
  const bool isOwned = entity->CoreType() == NUQPLMCoreType::Port || entity->CoreType() == NUQPLMCoreType::Connection;
  return isOwned ? entity->Father() : entity;
}

}  // namespace

class NUQPLMLinkable final : public NUQIPLMLinkable {
 public:
  HRESULT GetObjectFromLinkable(const NUQILinkableObject_var& linkable, NUQBaseUnknown_var& holder) const override {
    holder = HolderOf(linkable.Get());
    return holder ? S_OK : E_FAIL;
  }
};

NUQ_REGISTER_CREATION(kPLMLinkableComponent, NUQMake<NUQPLMLinkable>);
