#pragma once

#include "NUQHandle.h"
#include "VarnholtExport.h"

/// Leads from a session to its factory of product linkable objects.
class VARNHOLT_EXPORT NUQIGetPLOFactory : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQIGetPLOFactory);

 public:
  /// The same component each time, with one reference for the caller.
  [[nodiscard]] virtual NUQBaseUnknown* GetPLOFactory() = 0;
};
using NUQIGetPLOFactory_var = NUQHandle<NUQIGetPLOFactory>;
