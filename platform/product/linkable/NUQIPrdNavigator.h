#pragma once

#include "NUQIPrdIterator.h"

/// Finds the objects that stand for a product reference in the loaded structure: its occurrences.
class NUQIPrdNavigator : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdNavigator);

 public:
  /// An iterator, with one reference for the caller, over the occurrences in every tree that exists, or only over those
  /// under `context`, an occurrence or a root reference. Each is made when its turn comes. Null on a deleted reference.
  virtual NUQIPrdIterator* MakeIterator(const IID& iid, const NUQBaseUnknown* context = nullptr) const = 0;
};
using NUQIPrdNavigator_var = NUQHandle<NUQIPrdNavigator>;
