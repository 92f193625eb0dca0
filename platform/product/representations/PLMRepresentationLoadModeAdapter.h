#pragma once

#include "PLMIRepresentationLoadMode.h"

/// `PLMIRepresentationLoadMode` on the streams of a representation reference.
class PLMRepresentationLoadModeAdapter : public PLMIRepresentationLoadMode {
 public:
  /// E_INVALIDARG for a value that is none of the enumerators.
  HRESULT ChangeLoadingMode(PLMRepLoadMode mode) override;
  HRESULT GetMainDataType(NUQUnicodeString& type) const override;
  HRESULT GetCurrentMode(PLMRepLoadMode& mode) const override;
};
