#pragma once

#include "NUQPLMClientCorePasteAdaptor.h"

/// The base of the paste targets that accept the open format too.
class NUQPrdClientCorePasteAdaptor : public NUQPLMClientCorePasteAdaptor {
 protected:
  static bool IsPasteable(const NUQFormat& format) {
    return format.IsNamed(sPLMCompFormatId) || format.IsNamed(kPLMOpenFormatId);
  }
};
