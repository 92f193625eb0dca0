#include "NUQPortLink.h"

#include <algorithm>

#include "NUQEntityAnswers.h"
#include "NUQError.h"
#include "NUQOmbFeature.h"
#include "NUQOmbRepContent.h"
#include "NUQOmbVOServices.h"
#include "NUQOmbVOSnapshot.h"
#include "NUQPLMAttributeNames.h"
#include "PLMFLPPublicationServices.h"

using NUQEntityAnswers::LoadedAs;

namespace {

/// Marks a port that another one has pointed at. Only such a port can be part of a circle, so adding a port to the
/// head of a long chain does not walk it.
struct Republished : NUQAnnex {};

bool LeadsBackTo(const NUQEntity& port, const NUQBaseUnknown_var& target) {
  if (target == &port) return true;
  if (!port.FindAnnex<Republished>()) return false;
  for (const NUQPortLink* link = NUQPortLink::Of(target.Get()); link; link = link->Next()) {
    if (link->Place().target == &port) return true;
  }
  return false;
}

HRESULT Refuse(std::string_view messageId, NUQSourceLocation where = NUQSourceLocation::current()) {
  return NUQError::GetReturn(NUQReturnKind::Failure,
                             std::make_shared<NUQInputError>(messageId, NUQPublicationError::kCatalog), where);
}

/// A copy of a representation has its features in the order of the original's.
NUQBaseUnknown_var CorrespondingFeature(const NUQBaseUnknown_var& feature, const NUQEntity& representation) {
  const NUQOmbRepContent* original = NUQOmbRepContent::Holding(feature.Get());
  if (!original) return nullptr;
  const auto& features = original->Features();
  const auto& copies = NUQOmbRepContent::Of(&representation)->Features();
  const auto index = static_cast<std::size_t>(std::find(features.begin(), features.end(), feature) - features.begin());
  return index < features.size() && index < copies.size() ? copies[index] : nullptr;
}

/// What stands for the link's target in a copy of its representation. A port that has not been copied yet is passed
/// over for what it publishes.
NUQBaseUnknown_var CorrespondingTarget(const NUQPortLink* link, const NUQEntity& representation) {
  for (; link; link = link->Next()) {
    const NUQBaseUnknown_var& target = link->Place().target;
    const NUQEntity* entity = NUQEntity::Loaded(target.Get());
    if (!entity) return CorrespondingFeature(target, representation);
    if (entity->CoreType() == NUQPLMCoreType::RepReference) return &representation;
    const NUQBaseUnknown_var namesake =
        PLMFLPPublicationServices::FindPort(&representation, entity->Text(NUQAttr::kFunctionalName));
    if (NUQPortLink::Of(namesake.Get())) return namesake;
  }
  return nullptr;
}

}  // namespace

const NUQPortLink* NUQPortLink::Of(const NUQBaseUnknown* port) {
  const NUQEntity* entity = LoadedAs(NUQPLMCoreType::Port, port);
  return entity ? entity->FindAnnex<NUQPortLink>() : nullptr;
}

NUQOmbDesignation NUQPortLink::PlaceOf(const NUQILinkableObject_var& object) {
  if (const NUQHandle<NUQOmbVOSnapshot> snapshot = object) return snapshot->GetDescriptor().GetDesignation();
  const NUQEntity* entity = NUQEntity::From(object.Get());
  if (entity && entity->CoreType() == NUQPLMCoreType::Instance) return {.components = {NUQIPLMComponent_var(entity)}};
  if (entity && entity->CoreType() == NUQPLMCoreType::RepInstance) return {.repInstance = entity};
  return {.target = object.GetImpl()};
}

HRESULT NUQPortLink::Point(NUQEntity& port, NUQOmbDesignation place, NUQILinkableObject_var object) {
  if (place.Root() != port.Father()) return Refuse(NUQPublicationError::kOtherRoot);
  NUQ_RETURN_IF_FAILED(NUQOmbVOServices::CheckValidity(place.components, place.repInstance.Get(), place.target.Get()));
  if (LeadsBackTo(port, place.target)) return Refuse(NUQPublicationError::kCircle);
  Store(port, std::move(place), std::move(object));
  return S_OK;
}

void NUQPortLink::Store(NUQEntity& port, NUQOmbDesignation place, NUQILinkableObject_var object) {
  if (port.Father()->CoreType() == NUQPLMCoreType::RepReference) {
    object = place.target;
  } else if (!object) {
    object = NUQOmbVOServices::GetLinkableFromVOD(*PLMIOmbVirtualObjectDescriptor::MakeDescriptor(place));
  }
  if (NUQEntity* published = LoadedAs(NUQPLMCoreType::Port, place.target.Get())) published->Annex<Republished>();
  NUQPortLink& link = port.Annex<NUQPortLink>();
  link.place_ = std::move(place);
  link.object_ = std::move(object);
}

NUQOmbDesignation NUQPortLink::UnfoldedPlace() const {
  NUQOmbDesignation whole;
  for (const NUQPortLink* link = this; link; link = link->Next()) {
    whole.components.AppendAll(link->place_.components);
    if (!whole.repInstance) whole.repInstance = link->place_.repInstance;
    whole.target = link->place_.target;
  }
  return whole;
}

bool NUQPortLink::IsBroken() const {
  for (const NUQPortLink* link = this; link; link = link->Next()) {
    if (!NUQOmbVOServices::IsValid(link->place_)) return true;
  }
  return false;
}

void NUQPortLink::CopyTo(NUQEntity& copy) const {
  const NUQEntity& owner = *copy.Father();
  const NUQIPLMComponent_var root = place_.Root();
  if (root == &owner) {
    Store(copy, place_, object_);
  } else if (owner.CoreType() == NUQPLMCoreType::RepReference && NUQOmbRepContent::Of(root.Get())) {
    if (const NUQBaseUnknown_var target = CorrespondingTarget(this, owner)) Store(copy, {.target = target}, nullptr);
  }
}
