#pragma once

#include "NUQBaseUnknown.h"

/// Says where in a representation the target of a link lies.
struct NUQOmbLinkProtectedServices {
  /// Whether the object is the data of a representation's main stream, or a feature, parameter or port of them. E_FAIL,
  /// and false, for what lies in no representation.
  static HRESULT IsInMainSD(const NUQBaseUnknown* object, bool& isInMainSD);
};
