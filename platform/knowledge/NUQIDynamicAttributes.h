#pragma once

#include "NUQIValue.h"

/// Named values that are added to an object as they are needed.
class NUQIDynamicAttributes : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIDynamicAttributes);

 public:
  /// It replaces an attribute of the same name. E_INVALIDARG for an empty name, or a value that is not of the type.
  virtual HRESULT AddAttribute(std::string_view name, const NUQIType_var& type, const NUQIValue_var& value) = 0;
  /// Null when there is no such attribute.
  virtual NUQIValue_var GetValue(std::string_view name) const = 0;
};

using NUQIDynamicAttributes_var = NUQHandle<NUQIDynamicAttributes>;
