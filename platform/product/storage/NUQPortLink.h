#pragma once

#include "NUQEntity.h"
#include "NUQILinkableObject.h"
#include "NUQOmbDesignation.h"

/// What a port points at. No link is made that would close a circle of ports, so following `Next` ends.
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
  /// The link of the port that this one publishes, or null.
  const NUQPortLink* Next() const { return Of(place_.target.Get()); }

  /// The place at the end of the chain, as it is reached from this port's owner.
  NUQOmbDesignation UnfoldedPlace() const;
  /// Whether a place along the chain no longer exists.
  bool IsBroken() const;

  /// Under the same owner the copy publishes the same place; under a copy of a representation reference, what
  /// corresponds to it there; under any other owner, nothing.
  void CopyTo(NUQEntity& copy) const override;

 private:
  static void Store(NUQEntity& port, NUQOmbDesignation place, NUQILinkableObject_var object);

  NUQOmbDesignation place_;
  NUQILinkableObject_var object_;
};
