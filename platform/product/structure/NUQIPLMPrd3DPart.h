#pragma once

#include "NUQHandle.h"

/// Marks a 3D part: a product reference answers it while its "V_usage" is "3DPart".
class NUQIPLMPrd3DPart : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMPrd3DPart);
};

using NUQIPLMPrd3DPart_var = NUQHandle<NUQIPLMPrd3DPart>;
