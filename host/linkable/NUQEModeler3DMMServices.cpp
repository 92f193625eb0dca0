#include "NUQIModeler3DMMServices.h"
#include "NUQIOmbProxy.h"
#include "NUQRegistration.h"

/// In this application only proxies stand for other objects.
class NUQEModeler3DMMServices final : public NUQIModeler3DMMServices {
 public:
  NUQBaseUnknown_var Resolve(const NUQBaseUnknown_var& object) const override {
    const NUQIOmbProxy_var proxy = object;
    return proxy ? proxy->GetProxiedObject() : nullptr;
  }
};

NUQ_REGISTER_CREATION(kModeler3DMMServicesComponent, NUQMake<NUQEModeler3DMMServices>);
