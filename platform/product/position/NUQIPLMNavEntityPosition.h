#pragma once

#include "NUQHandle.h"
#include "NUQMathTransformation.h"

/// The stored position of an instance or an occurrence; repositioning is not applied. E_FAIL once it is deleted.
class NUQIPLMNavEntityPosition : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMNavEntityPosition);

 public:
  /// In its father.
  virtual HRESULT GetPosition(NUQMathTransformation& position) const = 0;
  /// In its root, which for an instance is its father.
  virtual HRESULT GetAbsPosition(NUQMathTransformation& position) const = 0;
};

using NUQIPLMNavEntityPosition_var = NUQHandle<NUQIPLMNavEntityPosition>;
