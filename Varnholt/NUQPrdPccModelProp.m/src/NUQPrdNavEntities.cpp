// The core types under which navigation knows the product objects.

#include "NUQLateTypeNames.h"
#include "NUQMBPLMNavEntityAdapter.h"
#include "NUQRegistration.h"

template <NUQPLMCoreType kCoreType>
class NUQPrdNavEntity : public NUQMBPLMNavEntityAdapter {
 public:
  HRESULT GetPLMCoreType(NUQPLMCoreType& type) const override {
    type = kCoreType;
    return S_OK;
  }
};

class NUQEPrdPLMNavEntityOnPrdRef final : public NUQPrdNavEntity<NUQPLMCoreType::Reference> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMNavEntityOnPrdRef, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPLMNavEntity, NUQEPrdPLMNavEntityOnPrdRef);

class NUQEPrdPLMNavEntityOnPrdInst final : public NUQPrdNavEntity<NUQPLMCoreType::Instance> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMNavEntityOnPrdInst, ClassKind::Stateless, NUQLateType::kInstance);
NUQ_BIND_BOA(NUQIPLMNavEntity, NUQEPrdPLMNavEntityOnPrdInst);

class NUQEPrdPLMNavEntityOnRepInst final : public NUQPrdNavEntity<NUQPLMCoreType::RepInstance> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMNavEntityOnRepInst, ClassKind::Stateless, NUQLateType::kRepInstance,
                     NUQLateType::kPrivateRepInstance);
NUQ_BIND_BOA(NUQIPLMNavEntity, NUQEPrdPLMNavEntityOnRepInst);
