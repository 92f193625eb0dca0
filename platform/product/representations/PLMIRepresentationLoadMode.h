#pragma once

#include "NUQIPsiRepresentationLoadMode.h"

/// The platform's loading modes are those of the product structure.
using PLMRepLoadMode = NUQIPsiRepresentationLoadMode::LoadingMode;

/// The loading mode that a representation reference's streams are in. All operations fail on a deleted one.
class PLMIRepresentationLoadMode : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIRepresentationLoadMode);

 public:
  virtual HRESULT ChangeLoadingMode(PLMRepLoadMode mode) = 0;
  /// The late type of the main stream; S_FALSE and the empty string when there is none.
  virtual HRESULT GetMainDataType(NUQUnicodeString& type) const = 0;
  /// E_FAIL when the streams are in a mode that `ChangeLoadingMode` cannot give.
  virtual HRESULT GetCurrentMode(PLMRepLoadMode& mode) const = 0;
};

using PLMIRepresentationLoadMode_var = NUQHandle<PLMIRepresentationLoadMode>;
