/*
 * Hooks into the client core's actions on a port: a deletion is logged as a Remove event, and a
 * synchronisation checks the port's status first.
 */
#include "NUQLateTypeNames.h"
#include "NUQPLMClientCoreInformSEOnActionAdaptor.h"
#include "NUQPrdPortServices.h"
#include "NUQRegistration.h"
#include "PLMIPublication.h"

/// Announces the deletion of a port, whoever asked for it, and tells its owner when it is synchronised while broken.
class NUQEPrdPLMClientCoreInformSEOnActionOnPort final : public NUQPrdPLMClientCoreInformSEOnActionAdaptor {
  NUQ_DECLARE_CLASS;

 public:
  // The result of the logging is returned, so a failure to log reaches the caller of the hook.
  // Without a port interface the event is logged with a null owner.
  HRESULT BeforeDeleteInContext(NUQDeletionContext) override {
    const NUQIPLMPort_var port = this;
    const NUQBaseUnknown_var owner = port ? port->Owner() : nullptr;
    return NUQPrdPortServices::LogPortEvent(owner.Get(), GetImpl(), NUQPLMModelerEventActionType::Remove);
  }

  HRESULT BeforeSynchronize(const NUQUnicodeString& name, int) override { return BeforeSynchronize(name); }

  HRESULT BeforeSynchronize(const NUQUnicodeString&) override {
    const NUQIPLMPort_var port = this;
    int status = 0;
    // The bit is tested as well, because a successful GetStatus only says that the status was
    // read.
    if (SUCCEEDED(port->GetStatus(status, kPublicationBroken)) && (status & kPublicationBroken) != 0) {
      NUQPrdPortServices::NotifyOwner(*port);
    }
    // A status that cannot be read does not make the hook fail.
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMClientCoreInformSEOnActionOnPort, ClassKind::Forwarded, NUQLateType::kPort);
NUQ_BIND_TIE(NUQIPLMClientCoreInformSEOnAction, NUQEPrdPLMClientCoreInformSEOnActionOnPort);
