#include "NUQIPrdInstance.h"
#include "NUQIPrdNavigator.h"
#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"
#include "NUQString.h"
#include "NUQTrace.h"

namespace {

constexpr NUQTrace NUQPrdOnPCCTrace("NUQPrdOnPCCTrace");

HRESULT RefuseAsNotImplemented(const NUQString& operation) {
  const NUQString rule = ' ' + NUQString(44, '$');
  NUQPrdOnPCCTrace.WriteLine(rule + "\n $$$ " + operation + " NOT YET IMPLEMENTED\n" + rule);
  return E_NOTIMPL;
}

}  // namespace

/// A product reference is shown through its occurrences, but is no instance and does not move.
class NUQEPrdRefPrdInstance final : public NUQIPrdInstance {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetFirstInstance(NUQBaseUnknown*&, const IID&) const override { return E_FAIL; }
  bool IsFirstInstance() const override { return false; }

  HRESULT GetAllVisualizedInstances(NUQIPrdIterator*& iterator, const IID& iid) const override {
    if (iterator) return E_INVALIDARG;
    const NUQIPrdNavigator_var navigator = this;
    if (!navigator) return E_FAIL;
    iterator = navigator->MakeIterator(iid);
    return iterator ? S_OK : E_FAIL;
  }

  bool IsVisualized() const override { return true; }

  HRESULT GetAllMovableInstances(NUQIPrdIterator*&, const NUQBaseUnknown*, const IID&) const override {
    return RefuseAsNotImplemented("NUQEPrdRefPrdInstance::GetAllMovableInstances");
  }

  HRESULT GetMovableProduct(NUQBaseUnknown*&, const IID&) const override {
    return RefuseAsNotImplemented("NUQEPrdRefPrdInstance::GetMovableProduct");
  }

  HRESULT GetBlockProduct(NUQBaseUnknown*&, const IID&) const override {
    return RefuseAsNotImplemented("NUQEPrdRefPrdInstance::GetBlockProduct");
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdRefPrdInstance, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPrdInstance, NUQEPrdRefPrdInstance);
