#pragma once

#include <string_view>

#include "NUQHandle.h"

/// The name under which the application offers `NUQIModeler3DMMServices`.
inline constexpr std::string_view kModeler3DMMServicesComponent = "NUQEModeler3DMMServices";

/// What the modeler of 3D shapes does for links.
class NUQIModeler3DMMServices : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIModeler3DMMServices);

 public:
  /// What the object stands for; null when it stands only for itself.
  virtual NUQBaseUnknown_var Resolve(const NUQBaseUnknown_var& object) const = 0;
};
using NUQIModeler3DMMServices_var = NUQHandle<NUQIModeler3DMMServices>;
