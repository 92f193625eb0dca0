#include "NUQEntity.h"
#include "NUQRegistration.h"
#include "PLMI3DPositionContext.h"

class NUQEPositionContextOnInstance final : public PLMI3DPositionContext {
  NUQ_DECLARE_CLASS;

 public:
  NUQBaseUnknown_var GetContextReference() const override { return NUQEntity::Of(this).Target(); }
};
NUQ_DEFINE_EXTENSION(NUQEPositionContextOnInstance, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Instance));
NUQ_BIND_BOA(PLMI3DPositionContext, NUQEPositionContextOnInstance);
