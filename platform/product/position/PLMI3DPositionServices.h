#pragma once

#include "NUQIPLMComponent.h"
#include "NUQInstantiateComponent.h"
#include "NUQMathTransformation.h"

inline constexpr std::string_view k3DPositionServicesName = "PLM3DPositionServices";

/// Positions of component paths, whichever modeler they belong to.
class PLMI3DPositionServices : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMI3DPositionServices);

 public:
  /// The cumulated position of a path of instances, repositioned occurrences included: the identity for an empty
  /// path, E_INVALIDARG for an entry that is null or no instance. A failure leaves `position` as it is.
  virtual HRESULT GetAbsPosition(const NUQListValNUQIPLMComponent_var& path, NUQMathTransformation& position) const = 0;
};

using PLMI3DPositionServices_var = NUQHandle<PLMI3DPositionServices>;

/// Null when the application has none.
inline PLMI3DPositionServices_var PLMGet3DRepositionServices() {
  return NUQInstantiateComponent<PLMI3DPositionServices>(k3DPositionServicesName);
}
