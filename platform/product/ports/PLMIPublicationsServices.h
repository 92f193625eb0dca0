#pragma once

#include <string_view>

#include "PLMIIterator.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

/// The name under which the application offers `PLMIPublicationsServices`.
inline constexpr std::string_view kPublicationsServicesComponent = "PLMPublicationsServices";

/// Services over the publications of several references.
class PLMIPublicationsServices : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIPublicationsServices);

 public:
  /// The other designations of the same place, each a descriptor whose target is a port. `shortcuts` receives one
  /// reference.
  virtual HRESULT GetShortcuts(const PLMIOmbVirtualObjectDescriptor& descriptor, PLMIIterator*& shortcuts) const = 0;
};
using PLMIPublicationsServices_var = NUQHandle<PLMIPublicationsServices>;
