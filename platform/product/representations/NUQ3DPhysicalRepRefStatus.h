#pragma once

#include "NUQIPsiRepresentationLoadMode.h"

/// How one stream of a representation reference is loaded, and what the user may do with it.
struct NUQ3DPhysicalRepRefStatus {
  enum class AccessMode { None = 0, ReadWrite = 1, ReadOnly = 2 };

  bool operator==(const NUQ3DPhysicalRepRefStatus&) const = default;

  NUQIPsiRepresentationLoadMode::LoadingMode loadingMode = NUQIPsiRepresentationLoadMode::LoadingMode::PLM;
  AccessMode accessMode = AccessMode::None;
  NUQUnicodeString representationType;
  /// Some of "View", "Link", "Edit", "Convert" and "Download", in that order, each followed by "|".
  NUQUnicodeString allowedActions;
  bool isInAuthoringMode = false;
  bool isNative = false;
};

using NUQListValNUQ3DPhysicalRepRefStatus = NUQList<NUQ3DPhysicalRepRefStatus>;
