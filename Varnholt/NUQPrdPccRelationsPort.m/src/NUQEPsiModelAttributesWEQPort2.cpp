/*
 * Routes a write of the usage to the client core port, whether it comes by name through
 * SetStringSva or directly through SetUsage; other names go to the base class.
 */
#include "NUQIPLMClientCorePort.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPrdModelAttributesBase.h"
#include "NUQPsiPCCServices.h"
#include "NUQRegistration.h"

/// The model attributes of a port: its usage, like its discipline, is written by the client core.
class NUQEPsiModelAttributesWEQPort2 final : public NUQPrdModelAttributesBase {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT SetStringSva(std::string_view name, const NUQUnicodeString& value) override {
    return name == NUQAttr::kUsage ? SetUsage(value) : NUQPrdModelAttributesBase::SetStringSva(name, value);
  }

  HRESULT SetUsage(const NUQUnicodeString& usage) override {
    // The conversion gives null when the base entity is not a client core port, and nothing is
    // written then.
    const NUQIPLMClientCorePort_var port = NUQPsiPCCServices::GetBaseEntity(this);
    return port ? Announced(port->SetUsage(usage)) : E_FAIL;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPsiModelAttributesWEQPort2, ClassKind::Stateless, NUQLateType::kPort);
NUQ_BIND_BOA(NUQIPsiModelAttributes, NUQEPsiModelAttributesWEQPort2);
