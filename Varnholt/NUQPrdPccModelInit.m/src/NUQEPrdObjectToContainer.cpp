#include "NUQIObjectToContainer.h"
#include "NUQIPLMClientCoreServicesFactory.h"
#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"

/// Gives the client core's container of a product object.
class NUQEPrdObjectToContainer final : public NUQIObjectToContainer {
  NUQ_DECLARE_CLASS;

 public:
  NUQBaseUnknown_var GetContainer() const override {
    NUQBaseUnknown_var container;
    if (const NUQIPLMClientCoreServicesFactory_var factory = NUQPCCGetServicesFactory()) {
      // No container leaves the handle null, which is the answer.
      std::ignore = factory->GetContainerForFormats(NUQEntitySR(this).Get(), {NUQString(PLMCompFormatId)}, container);
    }
    return container;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdObjectToContainer, ClassKind::Stateless, NUQLateType::kReference, NUQLateType::kInstance,
                     NUQLateType::kRepInstance, NUQLateType::kRepReference);
NUQ_BIND_BOA(NUQIObjectToContainer, NUQEPrdObjectToContainer);
