#pragma once

#include "NUQHandle.h"

/// Marks what a link can point at: entities, occurrences, snapshots, features.
class NUQILinkableObject : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQILinkableObject);
};

using NUQILinkableObject_var = NUQHandle<NUQILinkableObject>;
