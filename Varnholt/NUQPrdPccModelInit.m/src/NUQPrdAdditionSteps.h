#pragma once

// The steps of an instantiation that the father of the new instances takes.

#include "NUQIPrdInstancesMgmt.h"

/// The instance management of the reference that new instances go under. Where it is the reference's own, it is not
/// made: each step does what its operation would. Another class's management is asked for once.
class NUQPrdAdditionFather {
 public:
  /// The reference, whose object is held by the caller, as any of its interfaces.
  explicit NUQPrdAdditionFather(const NUQBaseUnknown& reference);
  NUQPrdAdditionFather(const NUQPrdAdditionFather&) = delete;
  NUQPrdAdditionFather& operator=(const NUQPrdAdditionFather&) = delete;

  /// Whether the reference answers `NUQIPrdInstancesMgmt`; the steps must not be taken of one that does not.
  explicit operator bool() const { return isOwn_ || other_; }

  /// `CheckInstantiation`.
  HRESULT CheckInstantiation(const NUQListValNUQBaseUnknown_var& references, bool asContinuousQuantity) const;
  /// `CreateInstance` without attributes, which hands out the new instance as itself.
  HRESULT CreateInstance(const NUQBaseUnknown_var& reference, NUQBaseUnknown*& instance,
                         bool asContinuousQuantity) const;
  /// `NotifyInstancesChanged` with `instances` inserted and nothing removed.
  HRESULT AnnounceInsertion(const NUQListValNUQBaseUnknown_var& instances) const;

 private:
  const NUQBaseUnknown& reference_;
  bool isOwn_ = false;
  NUQIPrdInstancesMgmt_var other_;
};
