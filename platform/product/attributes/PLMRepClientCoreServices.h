#pragma once

#include "NUQIInstance.h"
#include "NUQPLMAttributeNames.h"

/// The scale of a reference while it is being created.
struct PLMRepClientCoreServices {
  /// Not empty while a factory gives a new reference its scale. It belongs to the process.
  static NUQUnicodeString Scale_at_init;

  /// A null value resets it.
  static void SetScaleAtInit(const NUQIValue_var& scale) { Scale_at_init = scale ? scale->AsString() : ""; }

  static bool IsScaleDefinedOnProxy(const NUQIInstance_var& proxy) {
    const NUQIValue_var scale = proxy ? proxy->GetValue(NUQAttr::kScale) : nullptr;
    return scale && !scale->AsString().IsEmpty();
  }
};
