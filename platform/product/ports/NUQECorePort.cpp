/*
 * Gives stored ports their client core interface, as an extension without state of its own: the
 * pointed object comes from `NUQPortLink` and the usage goes to the entity.
 */
#include "NUQIPLMClientCorePort.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPortLink.h"
#include "NUQRegistration.h"

class NUQECorePort final : public NUQIPLMClientCorePort {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetPointedObject(NUQModelerKey, NUQILinkableObject_var& object) const override {
    object = nullptr;
    if (IsNull()) return E_FAIL;
    const NUQPortLink* link = NUQPortLink::Of(this);
    if (!link) return E_POINTER;
    // A link whose object has been deleted leaves `object` null and ends in E_FAIL, apart from the
    // E_POINTER of a missing link.
    if (link->Object() && !link->Object()->IsNull()) object = link->Object();
    return object ? S_OK : E_FAIL;
  }

  HRESULT SetUsage(const NUQUnicodeString& usage) override { return NUQEntity::Of(this).Write(NUQAttr::kUsage, usage); }
};
NUQ_DEFINE_EXTENSION(NUQECorePort, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Port));
NUQ_BIND_BOA(NUQIPLMClientCorePort, NUQECorePort);
