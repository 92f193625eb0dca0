#pragma once

#include "NUQResult.h"

enum class NUQOmbLinkStatus {
  Resolved = 0,
  /// The target exists and is identified, but is not loaded.
  Unreachable = 1,
  /// The target, or the link itself, has been deleted.
  Broken = 2,
};

namespace NUQOmbLinkStatusServices {

/// What following a link to an unloaded entity answers.
inline constexpr HRESULT kTargetNotLoaded = static_cast<HRESULT>(0x80040201U);

/// What the code of `PLMLinkFacade::GetTargetComponents` says about the link.
constexpr NUQOmbLinkStatus GetLinkStatusFromRc(HRESULT result) {
  if (SUCCEEDED(result)) return NUQOmbLinkStatus::Resolved;
  return result == kTargetNotLoaded ? NUQOmbLinkStatus::Unreachable : NUQOmbLinkStatus::Broken;
}

}  // namespace NUQOmbLinkStatusServices
