#pragma once

#include "NUQHandle.h"
#include "NUQModelerAdapter.h"

/// The order of magnitude in which a product or a representation is designed.
class NUQIPLMComponentScale : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMComponentScale);

 public:
  /// The "V_Scale" of the object's reference. S_FALSE and the empty string when that is unset, E_FAIL without a loaded
  /// reference.
  virtual HRESULT GetScale(NUQUnicodeString& scale) const = 0;
};

/// Reads the scale from the stored attributes.
class NUQPLMComponentScaleAdapter : public NUQModelerAdapter<NUQIPLMComponentScale> {
 public:
  HRESULT GetScale(NUQUnicodeString& scale) const override;
};
