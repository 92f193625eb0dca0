#include "NUQIPLMPrivAssemblyConnections.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdCnxIterator.h"
#include "NUQRegistration.h"

/// Lists the connections of a product reference.
class NUQEPLMPrivAssemblyConnectionsOnPrdRef final : public NUQIPLMPrivAssemblyConnections {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT AddConnection(const NUQBaseUnknown_var&) override { return E_FAIL; }
  HRESULT RemoveConnection(const NUQBaseUnknown_var&) override { return E_FAIL; }
  HRESULT Count(int&) const override { return E_FAIL; }
  HRESULT RemoveAll() override { return E_FAIL; }
  HRESULT Refresh() override { return S_OK; }
  HRESULT GetConnectionByName(std::string_view, NUQBaseUnknown_var&) const override { return E_FAIL; }

  HRESULT Iterator(NUQIPrdIterator_var& iterator) const override {
    iterator = NUQMake<NUQPrdCnxIterator>(GetImpl());
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPLMPrivAssemblyConnectionsOnPrdRef, ClassKind::Stateful, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPLMPrivAssemblyConnections, NUQEPLMPrivAssemblyConnectionsOnPrdRef);
