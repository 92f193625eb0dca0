/*
 * Forwards a path to the interface its first component answers; an empty path has none to ask and
 * gives the identity.
 */
#include "NUQRegistration.h"
#include "PLMI3DFlexiblePositionServices.h"
#include "PLMI3DPositionServices.h"

/// Leaves the work to the modeler of the path's first instance.
class PLM3DPositionServices final : public PLMI3DPositionServices {
 public:
  HRESULT GetAbsPosition(const NUQListValNUQIPLMComponent_var& path, NUQMathTransformation& position) const override {
    if (path.IsEmpty()) {
      position = {};
      return S_OK;
    }
    // The handle is null when the first component does not answer the interface, hence
    // E_INVALIDARG.
    const PLMI3DFlexiblePositionServices_var modeler = path.First();
    return modeler ? modeler->GetAbsPosition({path.begin(), path.end()}, position) : E_INVALIDARG;
  }
};
NUQ_REGISTER_CREATION(k3DPositionServicesName, NUQMake<PLM3DPositionServices>);
