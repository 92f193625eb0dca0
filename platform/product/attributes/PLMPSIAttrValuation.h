#pragma once

#include "NUQIAttributesDescription.h"
#include "NUQIValue.h"

/// An attribute with its value, which is null when it is unset.
struct PLMPSIAttrValuation {
  const NUQAttributeInfos& GetPrdAttrInfos() const { return attribute; }
  const NUQIValue_var& GetPrdAttrValue() const { return value; }

  NUQAttributeInfos attribute;
  NUQIValue_var value;
};

using NUQListValPLMPSIAttrValuation = NUQList<PLMPSIAttrValuation>;
