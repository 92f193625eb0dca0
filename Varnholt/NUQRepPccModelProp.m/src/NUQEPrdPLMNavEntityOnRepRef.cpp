#include "NUQLateTypeNames.h"
#include "NUQMBPLMNavEntityAdapter.h"
#include "NUQRegistration.h"

/// Reports the core type of a representation reference to navigation.
class NUQEPrdPLMNavEntityOnRepRef final : public NUQMBPLMNavEntityAdapter {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetPLMCoreType(NUQPLMCoreType& type) const override {
    type = NUQPLMCoreType::RepReference;
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMNavEntityOnRepRef, ClassKind::Stateless, NUQLateType::kRepReference,
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(NUQIPLMNavEntity, NUQEPrdPLMNavEntityOnRepRef);
