/*
 * Finds the container of a port by asking the client core services factory, and hands it out as a
 * NUQBaseUnknown.
 */
#include "NUQICCPObject.h"
#include "NUQIPLMClientCoreServicesFactory.h"
#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"

/// The client core tells what a port is copied out of.
class NUQEPrdCCPObjectOnPort final : public NUQICCPObject {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetCCPContainer(NUQBaseUnknown*& container) const override {
    const NUQIPLMClientCoreServicesFactory_var factory = NUQPCCGetServicesFactory();
    if (!factory) return E_FAIL;
    NUQBaseUnknown_var found;
    const HRESULT result =
        factory->GetContainerForFormats(NUQEntitySR(this).Get(), {NUQString(PLMCompFormatId)}, found);
    // A lookup that succeeds without finding a container returns its own success code and leaves
    // `container` as it was, so callers must test the pointer as well.
    return SUCCEEDED(result) && found ? found->QueryInterface(CLSID_NUQBaseUnknown, container) : result;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdCCPObjectOnPort, ClassKind::Stateless, NUQLateType::kPort);
NUQ_BIND_BOA(NUQICCPObject, NUQEPrdCCPObjectOnPort);
