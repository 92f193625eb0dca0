#pragma once

#include "NUQIPLMNavEntityPosition.h"

/// The stored position of an instance or an occurrence; E_FAIL on any other object.
class NUQPhyNavEntityPositionAdapt : public NUQIPLMNavEntityPosition {
 public:
  HRESULT GetPosition(NUQMathTransformation& position) const override;
  HRESULT GetAbsPosition(NUQMathTransformation& position) const override;
};
