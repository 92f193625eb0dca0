/*
 * Answers the owner and variables for a root, leaving `IsExposed` and `GetExpositionName` to a
 * derived class.
 */
#pragma once

#include "NUQIVariabilityExposition.h"

/// A root without variables.
class NUQIVariabilityExpositionRootAdapter : public NUQIVariabilityExposition {
  NUQ_DECLARE_CLASS;

 public:
  NUQBaseUnknown_var GetOwner() const override { return nullptr; }
  NUQListValNUQAttributeInfos GetVariableAttributes() const override { return {}; }
};
