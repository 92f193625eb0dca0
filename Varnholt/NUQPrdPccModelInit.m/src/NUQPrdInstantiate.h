#pragma once

#include <span>

#include "NUQBRExtraParameters.h"
#include "NUQUFOServiceOutput.h"

/// Where an instantiation puts the instances that it makes: one place for each reference, of which the first `count`
/// are filled, in the order of their references. The places belong to the caller, so that a single reference needs no
/// list.
struct NUQPrdNewInstances {
  std::span<NUQBaseUnknown_var> places;
  std::size_t count = 0;

  std::span<const NUQBaseUnknown_var> Made() const { return places.first(count); }
};

/// `PLMIReference::InstantiateReferences` of a product reference, the road that every new child of one takes, run for
/// `father` itself. `instances` has a place for each reference. It is the module's own, which a father's late type may
/// give to another class: ask `NUQPrdTakesOwnRoad` first.
HRESULT NUQPrdInstantiate(const NUQBaseUnknown& father, std::span<const NUQBaseUnknown_var> references,
                          const NUQListValNUQBaseUnknown_var& path, NUQPrdNewInstances& instances,
                          NUQUFOServiceOutput*& output, bool declare, const NUQBRExtraParameters* occasion,
                          bool asContinuousQuantity);

/// The same road for the lists of `PLMIReference::InstantiateReferences`: `instances` must come empty, and receives
/// the instances made, also when a later step fails.
HRESULT NUQPrdInstantiate(const NUQBaseUnknown& father, const NUQListValNUQBaseUnknown_var& references,
                          const NUQListValNUQBaseUnknown_var& path, NUQListValNUQBaseUnknown_var& instances,
                          NUQUFOServiceOutput*& output, bool declare, const NUQBRExtraParameters* occasion,
                          bool asContinuousQuantity);

/// Whether the late type of `father` gives its instantiation view to the module's own class, so that the road may be
/// taken without making that view.
bool NUQPrdTakesOwnRoad(const NUQBaseUnknown& father);
