#pragma once

#include "NUQOmbFeature.h"
#include "NUQOmbRepContent.h"

/// Says where in a representation the target of a link lies.
struct NUQOmbLinkProtectedServices {
  /// Whether the object is the data of a representation's main stream, or a feature or parameter of them. E_FAIL, and
  /// false, for what lies in no representation.
  static HRESULT IsInMainSD(const NUQBaseUnknown* object, bool& isInMainSD) {
    isInMainSD = false;
    const NUQOmbRepContent* content = NUQOmbRepContent::Holding(object);
    if (!content) return E_FAIL;
    const NUQOmxSR<NUQOmbFeature> feature(object);
    isInMainSD =
        feature ? feature->GetDefinition().isInMainSD : NUQIHyxParm_var(object) || content->LoadedData() == object;
    return S_OK;
  }
};
