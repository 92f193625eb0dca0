#pragma once

// The steps of an instantiation that the father of the new instances takes.

#include <span>

#include "NUQPrdFatherSteps.h"

/// The instance management of the reference that new instances go under. The steps must not be taken of a reference
/// that does not answer `NUQIPrdInstancesMgmt`.
class NUQPrdAdditionFather : public NUQPrdFatherSteps {
 public:
  using NUQPrdFatherSteps::NUQPrdFatherSteps;

  /// `CheckInstantiation`.
  HRESULT CheckInstantiation(std::span<const NUQBaseUnknown_var> references, bool asContinuousQuantity) const;
  /// `CreateInstance` without attributes, which hands out the new instance as itself.
  HRESULT CreateInstance(const NUQBaseUnknown_var& reference, NUQBaseUnknown*& instance,
                         bool asContinuousQuantity) const;
  /// `NotifyInstancesChanged` with `instances` inserted and nothing removed.
  HRESULT AnnounceInsertion(std::span<const NUQBaseUnknown_var> instances) const;
};
