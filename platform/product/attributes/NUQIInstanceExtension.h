#pragma once

#include "NUQIValue.h"

/// The attributes of a PLM extension as knowledge values. Every extension answers it.
class NUQIInstanceExtension : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIInstanceExtension);

 public:
  /// Appends the knowledge type of the extension.
  virtual void ListSupportedTypes(NUQListValNUQIType_var& types) const = 0;
  /// E_FAIL for an unknown name, a null value, or an attribute that knowledge may not write.
  virtual HRESULT SetValue(std::string_view name, const NUQIValue_var& value) = 0;
  /// Null when there is no such attribute or it is unset.
  virtual NUQIValue_var GetValue(std::string_view name) const = 0;
};

using NUQIInstanceExtension_var = NUQHandle<NUQIInstanceExtension>;
