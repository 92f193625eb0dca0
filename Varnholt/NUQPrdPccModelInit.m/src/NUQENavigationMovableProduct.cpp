#include "NUQINavigationMovable.h"
#include "NUQIPLMNavEntityPosition.h"
#include "NUQRegistration.h"

/// An immersive object stands where navigation says that it does; E_FAIL when navigation does not know it.
class NUQENavigationMovableProduct final : public NUQINavigationMovable {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetPosition(NUQMathTransformation& position) override {
    const NUQIPLMNavEntityPosition_var entity = this;
    return entity ? entity->GetPosition(position) : E_FAIL;
  }

  HRESULT GetAbsPosition(NUQMathTransformation& position) override {
    const NUQIPLMNavEntityPosition_var entity = this;
    return entity ? entity->GetAbsPosition(position) : E_FAIL;
  }
};
NUQ_DEFINE_EXTENSION(NUQENavigationMovableProduct, ClassKind::Stateless, "NUQImmObject");
NUQ_BIND_BOA(NUQINavigationMovable, NUQENavigationMovableProduct);
