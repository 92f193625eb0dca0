#pragma once

#include "NUQHandle.h"

/// What only the root of an occurrence tree answers.
class NUQIInfoForRootOccurrence : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIInfoForRootOccurrence);

 public:
  /// The object for which the tree was made, if any.
  virtual NUQBaseUnknown_var GetContextObject() const = 0;
};
using NUQIInfoForRootOccurrence_var = NUQHandle<NUQIInfoForRootOccurrence>;
