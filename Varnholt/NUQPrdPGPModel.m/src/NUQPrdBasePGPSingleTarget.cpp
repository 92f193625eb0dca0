/*
 * Gives a reference, an instance or a representation instance a target whose properties are stored
 * on that entity. The Make overloads differ only in the factory operation that supplies the legacy
 * manager. The entity is held weakly, so reading, writing and removing each take a strong
 * reference first.
 */
#include "NUQPrdBasePGPSingleTarget.h"

#include "NUQPLMCommonPrivateEventServices.h"
#include "NUQPrdMakeOldPGPManager.h"
#include "NUQPrdPGPPersistency.h"

namespace {

// The pointer to the factory operation is passed along with the typed entity, so each overload
// reaches the operation made for its kind.
template <class Create, class Entity>
std::unique_ptr<NUQPrdInternalPGPTarget> MakeWith(Create create, Entity* entity) {
  // The entity is tested before it is dereferenced and before the factory is asked for a manager.
  if (!entity || entity->IsNull()) return nullptr;
  NUQIPrdOldPGPManager_var legacy = NUQPrdMakeOldPGPManager(create, entity);
  return legacy ? std::make_unique<NUQPrdBasePGPSingleTarget>(*entity, std::move(legacy)) : nullptr;
}

}  // namespace

std::unique_ptr<NUQPrdInternalPGPTarget> NUQPrdBasePGPSingleTarget::Make(NUQIPLMNavReference* reference) {
  return MakeWith(&NUQIPrdOldPGPManagerFactory::CreateForReference, reference);
}

std::unique_ptr<NUQPrdInternalPGPTarget> NUQPrdBasePGPSingleTarget::Make(NUQIPLMNavInstance* instance) {
  return MakeWith(&NUQIPrdOldPGPManagerFactory::CreateForInstance, instance);
}

std::unique_ptr<NUQPrdInternalPGPTarget> NUQPrdBasePGPSingleTarget::Make(NUQIPrdRepInstance* repInstance) {
  return MakeWith(&NUQIPrdOldPGPManagerFactory::CreateForRepInstance, repInstance);
}

HRESULT NUQPrdBasePGPSingleTarget::ReadPGP(PGPPropertySet properties, NUQVisPropertiesValues& values,
                                           PGPPropertySet& retrieved) const {
  // The local reference keeps the entity alive until the read is done. A dead entity is a failure,
  // so it cannot be mistaken for a live one that has no properties.
  const NUQBaseUnknown_var entity = entity_->GetLiveComponent();
  return entity ? NUQPrdPGP::ReadPGPFromEntity(properties, *entity, values, retrieved) : E_FAIL;
}

HRESULT NUQPrdBasePGPSingleTarget::PersistPGP(PGPPropertySet properties, const NUQVisPropertiesValues& values) {
  const NUQBaseUnknown_var entity = entity_->GetLiveComponent();
  return entity ? NUQPrdPGP::PersistPGPOnEntity_unchecked(properties, values, *entity) : E_FAIL;
}

HRESULT NUQPrdBasePGPSingleTarget::RemovePGP(PGPPropertySet properties) {
  const NUQBaseUnknown_var entity = entity_->GetLiveComponent();
  return entity ? NUQPrdPGP::RemovePGPFromEntity(properties, *entity) : E_FAIL;
}

void NUQPrdBasePGPSingleTarget::Touch() {
  // The announcement is a notice; the change is made.
  std::ignore =
      NUQPLMCommonPrivateEventServices(kProductEventChannel)
          .LogPLMEvent(entity_->GetLiveComponent().Get(), NUQPLMModelerEventActionType::ModifyGraphicProperties);
}
