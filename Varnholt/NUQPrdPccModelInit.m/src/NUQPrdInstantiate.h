#pragma once

#include "NUQBRExtraParameters.h"
#include "NUQUFOServiceOutput.h"

/// `PLMIReference::InstantiateReferences` of a product reference, the road that every new child of one takes, run for
/// `father` itself. It is the module's own, which a father's late type may give to another class: ask
/// `NUQPrdTakesOwnRoad` first.
HRESULT NUQPrdInstantiate(const NUQBaseUnknown& father, const NUQListValNUQBaseUnknown_var& references,
                          const NUQListValNUQBaseUnknown_var& path, NUQListValNUQBaseUnknown_var& instances,
                          NUQUFOServiceOutput*& output, bool declare, const NUQBRExtraParameters* occasion,
                          bool asContinuousQuantity);

/// Whether the late type of `father` gives its instantiation view to the module's own class, so that the road may be
/// taken without making that view.
bool NUQPrdTakesOwnRoad(const NUQBaseUnknown& father);
