#include "NUQOmbVOServices.h"

#include "NUQEntityAnswers.h"
#include "NUQError.h"
#include "NUQIOmbVOSnapshotFactory.h"
#include "NUQOmbULRForPLO.h"

namespace {

using namespace NUQVOCheckError;
using NUQEntityAnswers::LoadedAs;

/// The id of an error, or `kNone`.
using Fault = std::string_view;
constexpr Fault kNone;

/// `above` is the last instance or the representation instance of the place, if it has one.
Fault FaultOfTarget(const NUQEntity* above, NUQBaseUnknown_var target) {
  // A record without a result leaves the target null, which the next line tests.
  if (const NUQHandle<NUQOmbULRForPLO> record = target) std::ignore = record->GetResultTarget(target);
  if (!target || target->IsNull()) return kTargetDeleted;

  const NUQIPLMComponent_var holder = NUQOmbDesignation{.target = target}.HolderOfTarget();
  const bool isInPlace = holder && (!above || holder == above->Target());
  if (LoadedAs(NUQPLMCoreType::RepInstance, above)) return isInPlace ? kNone : kTargetOutsideRepresentation;
  if (LoadedAs(NUQPLMCoreType::Port, target.Get())) return isInPlace ? kNone : kPortElsewhere;
  if (LoadedAs(NUQPLMCoreType::Connection, target.Get())) return isInPlace ? kNone : kConnectionElsewhere;

  const bool hasRoot =
      LoadedAs(NUQPLMCoreType::Reference, holder.Get()) || LoadedAs(NUQPLMCoreType::RepReference, holder.Get());
  return hasRoot && !above ? kNone : kTargetWithoutRepInstance;
}

Fault FaultOf(const NUQListPtrNUQIPLMComponent& path, const NUQIPLMComponent* repInstance,
              const NUQBaseUnknown* target) {
  const NUQEntity* above = nullptr;
  const auto stepDownTo = [&above](NUQPLMCoreType type, const NUQBaseUnknown* object) {
    const NUQEntity* previous = std::exchange(above, LoadedAs(type, object));
    return above && (!previous || above->Father() == previous->Target());
  };
  for (const auto& instance : path) {
    if (!stepDownTo(NUQPLMCoreType::Instance, instance.Get())) return kNoChain;
  }
  if (repInstance && !stepDownTo(NUQPLMCoreType::RepInstance, repInstance)) return kRepInstanceElsewhere;
  if (target) return FaultOfTarget(above, target);
  return above ? kNone : kNoChain;
}

}  // namespace

HRESULT NUQOmbVOServices::CheckValidity(const NUQListPtrNUQIPLMComponent& path, const NUQIPLMComponent* repInstance,
                                        const NUQBaseUnknown* target) {
  const Fault fault = FaultOf(path, repInstance, target);
  if (fault == kNone) return S_OK;
  return NUQError::GetReturn(NUQReturnKind::Failure, std::make_shared<NUQInputError>(fault, kCatalog));
}

bool NUQOmbVOServices::IsValid(const NUQOmbDesignation& place) {
  return FaultOf(place.components, place.repInstance.Get(), place.target.Get()) == kNone;
}

NUQILinkableObject_var NUQOmbVOServices::GetVOSnapshotFromVODesc(const PLMIOmbVirtualObjectDescriptor& descriptor) {
  NUQILinkableObject_var snapshot;
  if (const NUQIOmbVOSnapshotFactory_var factory = descriptor.GetDesignation().Root()) {
    // A snapshot that cannot be made leaves the handle null, which is the answer.
    std::ignore = factory->GetVOSnapshot2(&descriptor, snapshot.Out());
  }
  return snapshot;
}
