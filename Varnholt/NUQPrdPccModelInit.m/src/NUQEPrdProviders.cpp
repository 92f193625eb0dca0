#include "NUQDocument.h"
#include "NUQInstantiateComponent.h"
#include "NUQPLMProvidersAdapter.h"
#include "NUQRegistration.h"

namespace {

/// A component that is created on first need and then kept. A creation that fails is tried again the next time.
class ProvidersComponent {
 public:
  explicit ProvidersComponent(std::string_view name) : name_(name) {}

  NUQIProviders* Get() {
    if (!component_) component_ = NUQInstantiateComponent<NUQIProviders>(name_);
    return component_.Get();
  }

 private:
  std::string_view name_;
  NUQIProviders_var component_;
};

}  // namespace

/// The providers of a document. A product document hands them to three components of the application; removal is the
/// adapter's on every document, and so never reaches those.
class NUQEPrdProviders final : public NUQPLMProvidersAdapter {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT AddProvider(const IID& kind, NUQBaseUnknown* provider) override {
    if (!IsOnProductDocument()) return NUQPLMProvidersAdapter::AddProvider(kind, provider);

    HRESULT result = E_FAIL;
    for (ProvidersComponent* component : {&model_, &visual_, &representationVisual_}) {
      NUQIProviders* providers = component->Get();
      if (!providers) return E_FAIL;
      result = providers->AddProvider(kind, provider);
      if (SUCCEEDED(result)) break;
    }
    return result;
  }

  HRESULT ListProviders(const IID& kind, const NUQListPtrNUQBaseUnknown** providers) override {
    if (!providers) return E_FAIL;
    if (!IsOnProductDocument()) return NUQPLMProvidersAdapter::ListProviders(kind, providers);
    if (!visual_.Get() || !model_.Get()) return E_FAIL;

    const HRESULT result = model_.Get()->ListProviders(kind, providers);
    return FAILED(result) && SUCCEEDED(visual_.Get()->ListProviders(kind, providers)) ? S_OK : result;
  }

 private:
  bool IsOnProductDocument() const { return GetImpl()->IsA() == NUQDocument::kProductType; }

  ProvidersComponent model_{"NUQPrdModelProviders"};
  ProvidersComponent visual_{"NUQPrdVisuProviders"};
  ProvidersComponent representationVisual_{"NUQRepVisuProviders"};
};
NUQ_DEFINE_EXTENSION(NUQEPrdProviders, ClassKind::Stateful, "NUQDocument");
NUQ_BIND_BOA(NUQIProviders, NUQEPrdProviders);
