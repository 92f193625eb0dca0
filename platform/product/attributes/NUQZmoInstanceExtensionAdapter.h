#pragma once

#include "NUQIInstanceExtension.h"

/// Reads and writes the attributes of a PLM extension as they are stored, and sends no event.
class NUQZmoInstanceExtensionAdapter : public NUQIInstanceExtension {
 public:
  void ListSupportedTypes(NUQListValNUQIType_var& types) const override;
  HRESULT SetValue(std::string_view name, const NUQIValue_var& value) override;
  NUQIValue_var GetValue(std::string_view name) const override;
};

/// The extensions of product objects need nothing more.
using NUQPrdInstanceExtensionAdapter = NUQZmoInstanceExtensionAdapter;
