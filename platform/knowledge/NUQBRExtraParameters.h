#pragma once

#include "NUQIHyxParm.h"

/// Tells a business rule on what occasion it runs.
struct NUQBRExtraParameters {
  /// The parameter of a name, or null.
  NUQIHyxParm_var Find(std::string_view name) const {
    for (const NUQIHyxParm_var& parameter : parameters) {
      if (parameter && parameter->Name() == name) return parameter;
    }
    return nullptr;
  }

  NUQString ruleId;
  NUQString operationId;
  NUQString operationDetail;
  NUQListValNUQIHyxParm_var parameters;
};
