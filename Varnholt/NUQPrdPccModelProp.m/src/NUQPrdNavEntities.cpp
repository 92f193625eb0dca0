// The core types under which navigation knows the product objects.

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
NUQ_DEFINE_EXTENSION(NUQEPrdPLMNavEntityOnPrdRef, ClassKind::Stateless, "PCCMemWEQReference");
NUQ_BIND_BOA(NUQIPLMNavEntity, NUQEPrdPLMNavEntityOnPrdRef);

class NUQEPrdPLMNavEntityOnPrdInst final : public NUQPrdNavEntity<NUQPLMCoreType::Instance> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMNavEntityOnPrdInst, ClassKind::Stateless, "PCCMemWEQInstance");
NUQ_BIND_BOA(NUQIPLMNavEntity, NUQEPrdPLMNavEntityOnPrdInst);

class NUQEPrdPLMNavEntityOnRepInst final : public NUQPrdNavEntity<NUQPLMCoreType::RepInstance> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMNavEntityOnRepInst, ClassKind::Stateless, "PCCMemWEQRepInstance",
                     "PCCMemLPPrivateRepInstance");
NUQ_BIND_BOA(NUQIPLMNavEntity, NUQEPrdPLMNavEntityOnRepInst);
