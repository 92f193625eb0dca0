#pragma once

#include "NUQIAttributesDescription.h"

/// How an object appears among those whose variables a configuration can drive.
class NUQIVariabilityExposition : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIVariabilityExposition);

 public:
  virtual bool IsExposed() const = 0;
  virtual NUQUnicodeString GetExpositionName() const = 0;
  /// The exposed object that this one hangs under; null for a root.
  virtual NUQBaseUnknown_var GetOwner() const = 0;
  virtual NUQListValNUQAttributeInfos GetVariableAttributes() const = 0;
};

using NUQIVariabilityExposition_var = NUQHandle<NUQIVariabilityExposition>;
