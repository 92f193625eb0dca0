/*
 * Checks the arguments of the paste services and leaves the work to the atom, which knows how to
 * recreate what it has recorded, or to the entity's father link.
 */
#include "NUQEntity.h"
#include "NUQIPLMClientCoreServicesFactory.h"
#include "NUQSession.h"

namespace {

class NUQPLMClientCoreServicesFactory final : public NUQIPLMClientCoreServicesFactory {
 public:
  HRESULT PasteCCPAtom(NUQIPLMClientCoreReference* father, const NUQIPLMClientCoreCCPAtom* atom,
                       NUQEntitySR& instance) const override {
    NUQEntity* entity = NUQEntity::From(father);
    return entity && atom ? atom->Recreate(*entity, instance) : E_INVALIDARG;
  }

  HRESULT GetContainerForFormats(const NUQIPLMClientCoreSpecializedEntity* object, const NUQListValNUQString& formats,
                                 NUQBaseUnknown_var& container) const override {
    const NUQEntity* entity = NUQEntity::Loaded(object);
    if (!entity) return E_INVALIDARG;
    if (!formats.Contains(PLMCompFormatId)) return E_FAIL;

    // An entity without a father is its own container, so the result is not null on success.
    container = entity->Father() ? entity->Father() : entity;
    return S_OK;
  }
};

}  // namespace

NUQIPLMClientCoreServicesFactory_var NUQPCCGetServicesFactory() {
  // The factory has no state, so each call can make a new one.
  if (!NUQSession::Current()) return nullptr;
  return NUQMake<NUQPLMClientCoreServicesFactory>();
}
