#include "NUQIGetPLOFactory.h"
#include "NUQPrdLOFactory.h"
#include "NUQRegistration.h"

/// Keeps the session's factory of linkable objects.
class NUQEPLOFactorySession final : public NUQIGetPLOFactory {
  NUQ_DECLARE_CLASS;

 public:
  NUQBaseUnknown* GetPLOFactory() override {
    if (!factory_) factory_ = NUQMake<NUQPrdLOFactory>();
    return NUQBaseUnknown_var(factory_).Detach();
  }

  HRESULT ChangeComponentState(NUQComponentState) override {
    factory_ = nullptr;
    return S_OK;
  }

 private:
  NUQOmxSR<NUQPrdLOFactory> factory_;
};

NUQ_DEFINE_EXTENSION(NUQEPLOFactorySession, ClassKind::Stateful, "NUQSession");
NUQ_BIND_BOA(NUQIGetPLOFactory, NUQEPLOFactorySession);
