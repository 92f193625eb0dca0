#pragma once

#include "NUQHandle.h"

/// The session's factory of linkable objects. All that it does comes from `NUQEPrdLinkableObjectFactory`.
class NUQPrdLOFactory final : public NUQBaseUnknown {
  NUQ_DECLARE_CLASS;
};
