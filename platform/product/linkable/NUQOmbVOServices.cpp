#include "NUQOmbVOServices.h"

#include "NUQEntity.h"
#include "NUQError.h"
#include "NUQIOmbVOSnapshotFactory.h"
#include "NUQOmbULRForPLO.h"

namespace {

using namespace NUQVOCheckError;

HRESULT Refuse(std::string_view messageId, NUQSourceLocation where = NUQSourceLocation::current()) {
  return NUQError::GetReturn(NUQReturnKind::Failure, std::make_shared<NUQInputError>(messageId, kCatalog), where);
}

/// Null for anything but a loaded entity of the core type.
const NUQEntity* LoadedAs(NUQPLMCoreType type, const NUQBaseUnknown* object) {
  const NUQEntity* entity = NUQEntity::Loaded(object);
  return entity && entity->CoreType() == type ? entity : nullptr;
}

/// `above` is the last instance or the representation instance of the place, if it has one.
HRESULT CheckTarget(const NUQEntity* above, NUQBaseUnknown_var target) {
  if (const NUQHandle<NUQOmbULRForPLO> record = target) record->GetResultTarget(target);
  if (!target || target->IsNull()) return Refuse(kTargetDeleted);

  const NUQIPLMComponent_var holder = NUQOmbDesignation{.target = target}.HolderOfTarget();
  const bool isInPlace = holder && (!above || holder == above->Target());
  if (LoadedAs(NUQPLMCoreType::RepInstance, above)) return isInPlace ? S_OK : Refuse(kTargetOutsideRepresentation);
  if (LoadedAs(NUQPLMCoreType::Port, target.Get())) return isInPlace ? S_OK : Refuse(kPortElsewhere);
  if (LoadedAs(NUQPLMCoreType::Connection, target.Get())) return isInPlace ? S_OK : Refuse(kConnectionElsewhere);

  const bool hasRoot =
      LoadedAs(NUQPLMCoreType::Reference, holder.Get()) || LoadedAs(NUQPLMCoreType::RepReference, holder.Get());
  return hasRoot && !above ? S_OK : Refuse(kTargetWithoutRepInstance);
}

}  // namespace

HRESULT NUQOmbVOServices::CheckValidity(const NUQListPtrNUQIPLMComponent& path, const NUQIPLMComponent* repInstance,
                                        const NUQBaseUnknown* target) {
  const NUQEntity* above = nullptr;
  const auto stepDownTo = [&above](NUQPLMCoreType type, const NUQBaseUnknown* object) {
    const NUQEntity* previous = std::exchange(above, LoadedAs(type, object));
    return above && (!previous || above->Father() == previous->Target());
  };
  for (const auto& instance : path) {
    if (!stepDownTo(NUQPLMCoreType::Instance, instance.Get())) return Refuse(kNoChain);
  }
  if (repInstance && !stepDownTo(NUQPLMCoreType::RepInstance, repInstance)) return Refuse(kRepInstanceElsewhere);
  if (target) return CheckTarget(above, target);
  return above ? S_OK : Refuse(kNoChain);
}

NUQILinkableObject_var NUQOmbVOServices::GetVOSnapshotFromVODesc(const PLMIOmbVirtualObjectDescriptor& descriptor) {
  NUQILinkableObject_var snapshot;
  if (const NUQIOmbVOSnapshotFactory_var factory = descriptor.GetDesignation().Root()) {
    factory->GetVOSnapshot2(&descriptor, snapshot.Out());
  }
  return snapshot;
}
