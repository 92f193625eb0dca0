#pragma once

#include <optional>

#include "NUQEntity.h"
#include "NUQILinkableObject.h"
#include "NUQOmbDesignation.h"
#include "NUQPortChain.h"

/// What a port points at. No link is made along whose chain the port would come back to itself; every walk of the
/// chain goes through `ForEach`, which also ends on a circle that a foreign object or damaged data has closed.
class NUQPortLink final : public NUQAnnex {
 public:
  /// Null unless the object is a loaded port that points at something.
  static const NUQPortLink* Of(const NUQBaseUnknown* port);
  /// The place that a snapshot or any other object stands for.
  static NUQOmbDesignation PlaceOf(const NUQILinkableObject_var& object);

  /// Points a loaded port at a place, with the refusals of `PLMIPublication::SetPointed`. `object` stands for the
  /// place; without one a snapshot is made.
  static HRESULT Point(NUQEntity& port, NUQOmbDesignation place, NUQILinkableObject_var object = nullptr);

  const NUQOmbDesignation& Place() const { return place_; }
  /// See `NUQIPLMClientCorePort::GetPointedObject`.
  const NUQILinkableObject_var& Object() const { return object_; }
  /// The target of the place, or, for a port of a representation, what that stands for (`NUQPortChain::StandIn`).
  NUQBaseUnknown_var PublishedTarget() const;

  /// Calls `visit(link)` for this link and each one down the chain, in order, while it answers true. E_FAIL, after a
  /// report, when the chain comes back to a port.
  template <class Visit>
  HRESULT ForEach(Visit&& visit) const;

  /// The place at the end of the chain, as it is reached from this port's owner. E_FAIL on a circle.
  HRESULT UnfoldedPlace(NUQOmbDesignation& whole) const;
  /// Whether a place along the chain no longer exists, or the chain comes back to a port. Each link answers from the
  /// one after it and keeps its answer while the entity store has no edit (`NUQEntityStore::Edits`), unless it depends
  /// on objects outside the store; asking every port of a chain costs one step a port.
  bool IsBroken() const;

  /// Under the same owner the copy publishes the same place; under a copy of a representation reference, what
  /// corresponds to it there; under any other owner, nothing.
  void CopyTo(NUQEntity& copy) const override;

 private:
  static void Store(NUQEntity& port, NUQOmbDesignation place, NUQILinkableObject_var object);
  /// Whether the validity of the place, and where the chain goes on, depend on the entity store alone.
  bool DependsOnStoreAlone() const;

  const NUQEntity* port_ = nullptr;
  bool isInRepresentation_ = false;
  NUQOmbDesignation place_;
  NUQILinkableObject_var object_;
  /// The answer of `IsBroken`, as of that count of edits.
  mutable std::optional<std::uint64_t> answeredAt_;
  mutable bool isBroken_ = false;
};

template <class Visit>
HRESULT NUQPortLink::ForEach(Visit&& visit) const {
  return NUQPortChain::Walk(port_, [&visit](const NUQBaseUnknown_var& port) -> NUQBaseUnknown_var {
    const NUQPortLink* link = Of(port.Get());
    return link && visit(*link) ? link->PublishedTarget() : nullptr;
  });
}
