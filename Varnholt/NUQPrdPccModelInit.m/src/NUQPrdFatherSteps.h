#pragma once

// What the steps of an add and of a removal that a reference takes for its instances share.

#include "NUQIPrdInstancesMgmt.h"

/// The instance management of the reference that instances go under or leave. Where it is the reference's own, it is
/// not made: each step does what its operation would. Another class's management is asked for once.
class NUQPrdFatherSteps {
 public:
  /// The reference, whose object is held by the caller, as any of its interfaces.
  explicit NUQPrdFatherSteps(const NUQBaseUnknown& reference);
  NUQPrdFatherSteps(const NUQPrdFatherSteps&) = delete;
  NUQPrdFatherSteps& operator=(const NUQPrdFatherSteps&) = delete;

  /// Whether the reference answers `NUQIPrdInstancesMgmt`.
  explicit operator bool() const { return isOwn_ || other_; }
  /// The reference's object.
  const NUQBaseUnknown& Reference() const { return reference_; }

 protected:
  ~NUQPrdFatherSteps() = default;

  const NUQBaseUnknown& reference_;
  /// Whether the management is the reference's own class, which is then not made.
  bool isOwn_ = false;
  /// Another class's management, or null where the reference has its own or none.
  NUQIPrdInstancesMgmt_var other_;
};
