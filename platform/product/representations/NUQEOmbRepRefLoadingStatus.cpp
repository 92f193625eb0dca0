#include "NUQIOmbRepRefLoadingStatus.h"
#include "NUQPLMCoreType.h"
#include "NUQRegistration.h"

class NUQEOmbRepRefLoadingStatus final : public NUQIOmbRepRefLoadingStatus {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetStreamDescriptor(NUQOmbLoadableDataUniqueKey key, NUQOmbStreamDescriptor& descriptor) const override {
    const NUQOmbRepContent* content = NUQOmbRepContent::Of(this);
    const NUQOmbStreamDescriptor* found = content ? content->streams.Find(key) : nullptr;
    if (!found) return E_FAIL;
    descriptor = *found;
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEOmbRepRefLoadingStatus, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::RepReference));
NUQ_BIND_BOA(NUQIOmbRepRefLoadingStatus, NUQEOmbRepRefLoadingStatus);
