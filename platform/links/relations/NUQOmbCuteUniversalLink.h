#pragma once

#include <optional>

#include "PLMLinkFacade.h"

class PLMIOmbVirtualObjectDescriptor;

/// What a new semantic relation is to point at.
class NUQOmbCuteUniversalLink {
 public:
  /// A link to the descriptor's components, then its representation instance, then its target. None when it holds
  /// nothing, or anything but loaded entities.
  static std::optional<NUQOmbCuteUniversalLink> Create(const PLMIOmbVirtualObjectDescriptor& descriptor);
  /// The same for a path given as it is.
  static std::optional<NUQOmbCuteUniversalLink> Create(NUQObjectSpan path);

  const NUQComplexId& GetComplexId() const { return path_; }

 private:
  NUQOmbCuteUniversalLink() = default;

  NUQComplexId path_;
};
