#include "NUQPortLink.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "NUQEntityAnswers.h"
#include "NUQError.h"
#include "NUQOmbFeature.h"
#include "NUQOmbRepContent.h"
#include "NUQOmbVOServices.h"
#include "NUQOmbVOSnapshot.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMClientCore.h"
#include "PLMFLPPublicationServices.h"

using NUQEntityAnswers::LoadedAs;

namespace {

/// Marks a port that another one has pointed at. Only such a port can be part of a circle, so adding a port to the
/// head of a long chain does not walk it.
struct Republished : NUQAnnex {};

/// Whether pointing `port` at a place with that target would lead back to it. A chain that is already circular leads
/// back too.
bool LeadsBackTo(const NUQEntity& port, const NUQBaseUnknown_var& target) {
  const NUQBaseUnknown_var published =
      port.Father()->CoreType() == NUQPLMCoreType::RepReference ? NUQPortChain::StandIn(target) : target;
  const NUQBaseUnknown_var next = NUQPortChain::PortAfter(published);
  if (next == &port) return true;
  const NUQPortLink* link = NUQPortLink::Of(next.Get());
  if (!link || !port.FindAnnex<Republished>()) return false;
  bool isBack = false;
  const HRESULT walked = link->ForEach([&](const NUQPortLink& further) {
    isBack = NUQPortChain::PortAfter(further.PublishedTarget()) == &port;
    return !isBack;
  });
  return isBack || FAILED(walked);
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
NUQBaseUnknown_var CorrespondingTarget(const NUQPortLink& first, const NUQEntity& representation) {
  NUQBaseUnknown_var corresponding;
  // A chain that comes back to a port has been reported by the walk, and has nothing to correspond to.
  std::ignore = first.ForEach([&](const NUQPortLink& link) {
    const NUQBaseUnknown_var& target = link.Place().target;
    const NUQEntity* entity = NUQEntity::Loaded(target.Get());
    if (!entity) {
      corresponding = CorrespondingFeature(target, representation);
    } else if (entity->CoreType() == NUQPLMCoreType::RepReference) {
      corresponding = &representation;
    } else if (const NUQBaseUnknown_var namesake =
                   PLMFLPPublicationServices::FindPort(&representation, entity->Text(NUQAttr::kFunctionalName));
               NUQPortLink::Of(namesake.Get())) {
      corresponding = namesake;
    } else {
      return true;
    }
    return false;
  });
  return corresponding;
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
  const bool isInRepresentation = port.Father()->CoreType() == NUQPLMCoreType::RepReference;
  if (isInRepresentation) {
    object = place.target;
  } else if (!object) {
    object = NUQOmbVOServices::GetLinkableFromVOD(*PLMIOmbVirtualObjectDescriptor::MakeDescriptor(place));
  }
  NUQPortLink& link = port.Annex<NUQPortLink>();
  link.port_ = &port;
  link.isInRepresentation_ = isInRepresentation;
  link.place_ = std::move(place);
  link.object_ = std::move(object);
  const NUQBaseUnknown_var next = NUQPortChain::PortAfter(link.PublishedTarget());
  if (NUQEntity* published = LoadedAs(NUQPLMCoreType::Port, next.Get())) published->Annex<Republished>();
  // What the port points at is part of the structure that a kept status was drawn from.
  NUQPLMClientCore::NoteStructureChange();
}

NUQBaseUnknown_var NUQPortLink::PublishedTarget() const {
  return isInRepresentation_ ? NUQPortChain::StandIn(place_.target) : place_.target;
}

HRESULT NUQPortLink::UnfoldedPlace(NUQOmbDesignation& whole) const {
  whole = {};
  NUQ_RETURN_IF_FAILED(ForEach([&whole](const NUQPortLink& link) {
    whole.components.AppendAll(link.place_.components);
    if (!whole.repInstance) whole.repInstance = link.place_.repInstance;
    whole.target = link.place_.target;
    return true;
  }));
  return S_OK;
}

bool NUQPortLink::DependsOnStoreAlone() const {
  // A representation publishes what a foreign object stands for, and a foreign target is valid by its own lights.
  return !isInRepresentation_ && (!place_.target || NUQEntity::From(place_.target.Get()));
}

bool NUQPortLink::IsBroken() const {
  const std::uint64_t edits = NUQPLMClientCore::StructureRevision();
  std::vector<const NUQPortLink*> unanswered;
  bool isBroken = false;
  const HRESULT walked = ForEach([&](const NUQPortLink& link) {
    if (link.answeredAt_ == edits) {
      isBroken = link.isBroken_;
      return false;
    }
    unanswered.push_back(&link);
    isBroken = !NUQOmbVOServices::IsValid(link.place_);
    return !isBroken;
  });
  // A circle is reported at every walk.
  if (FAILED(walked)) return true;

  // What a link answers holds for those before it; it is kept up to the first link that may change unseen.
  for (auto link = unanswered.rbegin(); link != unanswered.rend() && (*link)->DependsOnStoreAlone(); ++link) {
    (*link)->answeredAt_ = edits;
    (*link)->isBroken_ = isBroken;
  }
  return isBroken;
}

void NUQPortLink::CopyTo(NUQEntity& copy) const {
  const NUQEntity& owner = *copy.Father();
  const NUQIPLMComponent_var root = place_.Root();
  if (root == &owner) {
    Store(copy, place_, object_);
  } else if (owner.CoreType() == NUQPLMCoreType::RepReference && NUQOmbRepContent::Of(root.Get())) {
    if (const NUQBaseUnknown_var target = CorrespondingTarget(*this, owner)) Store(copy, {.target = target}, nullptr);
  }
}
