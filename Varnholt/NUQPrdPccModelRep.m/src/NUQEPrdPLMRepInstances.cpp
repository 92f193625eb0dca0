#include "NUQComponentId.h"
#include "NUQDiagnostics.h"
#include "NUQIPLMRepInstances.h"
#include "NUQLateTypeNames.h"
#include "NUQPCCQuery.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMRepInstanceCreationServices.h"
#include "NUQPrdNewRepInstance.h"
#include "NUQPrdRefuse.h"
#include "NUQPrdRepIteratorImpl.h"
#include "NUQRegistration.h"
#include "NUQUFOServiceOutput.h"
#include "PLMIRepInstances.h"

/// Attaches representations to a product reference.
class NUQEPrdPLMRepInstances final : public NUQIPLMRepInstances {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT Count(int& count) const override {
    count = 0;
    const PLMIRepInstances_var instances = this;
    return instances && SUCCEEDED(instances->Count(count)) && count > 0 ? S_OK : E_FAIL;
  }

  HRESULT Iterator(NUQIPrdIterator*& iterator) const override {
    const PLMIRepInstances_var instances = this;
    if (!instances) return E_FAIL;
    PLMIIterator_var source;
    const HRESULT result = instances->Iterator(source.Out());
    if (!source) return result;
    iterator = NUQMake<NUQPrdRepIteratorImpl>(std::move(source)).Detach();
    return S_OK;
  }

  HRESULT AddRepInstance(std::string_view name, NUQIPsiRepresentationReference* reference, NUQBaseUnknown*& instance,
                         const IID& iid) override {
    if (!reference || instance) return E_INVALIDARG;
    const NUQIPrdObject_var product = this;
    if (!product) return E_FAIL;
    NUQ_RETURN_IF_FAILED(NUQPLMRepInstanceCreationServices::CheckAddAllowed(product, reference, name));

    const PLMIRepInstances_var instances = this;
    const PLMIRepReference_var plmReference = reference;
    if (!instances || !plmReference) return E_FAIL;
    PLMIRepInstance_var created;
    NUQ_RETURN_IF_FAILED(
        instances->AddRepresentationInstanceFromRepReferenceType(nullptr, plmReference.Get(), created.Out(), nullptr));
    if (!created) return E_FAIL;

    // From here on a failure leaves the instance in place.
    NUQ_RETURN_IF_FAILED(NUQPrdNewRepInstance::Name(created, name, product, reference));
    NUQ_RETURN_IF_FAILED(NUQPrdNewRepInstance::ApplyTechnologicalRule(reference));
    return created->QueryInterface(iid, instance);
  }

  HRESULT GetRepInstanceByName(std::string_view name, NUQBaseUnknown*& instance, const IID& iid) const override {
    if (name.empty()) return E_FAIL;
    const auto bearers = NUQPCCQueryChildrenByAttributeValue(this, std::nullopt, NUQAttr::kExternalId, name);
    if (bearers.Size() > 1) {
      NUQOmx::LogError(NUQSeverity::Notice, "PRD_GetRepInstanceByName_Clash",
                       "NUQPhyPLMProductsAdaptForRef::GetRepInstanceByName => possible name clash");
    }
    for (const NUQEntitySR& bearer : bearers) {
      if (NUQComponentId(bearer.Get()).IsMatchingCoreBehavior(NUQCoreBehavior::RepInstance) == S_OK) {
        return bearer->QueryInterface(iid, instance);
      }
    }
    return E_FAIL;
  }

  HRESULT RemoveRepInstance(NUQBaseUnknown* instance) override {
    if (!instance) return E_INVALIDARG;
    const PLMIRepInstances_var instances = this;
    const PLMIRepInstance_var plmInstance = instance;
    return instances && plmInstance ? instances->Remove(plmInstance.Get()) : E_FAIL;
  }

  HRESULT ReplaceRepInstance(NUQBaseUnknown* instance, NUQBaseUnknown* reference, NUQBaseUnknown*& replaced) override {
    if (!instance || !reference || replaced) return E_INVALIDARG;
    const NUQIPrdObject_var object = instance;
    if (!object) return E_FAIL;
    NUQBaseUnknown_var current;
    NUQ_RETURN_IF_FAILED(object->GetReferenceObject(current.Out(), NUQIPsiRepresentationReference::ClassId()));
    if (current == reference) return NUQPrdRefuse("ProductERR_32");

    const PLMIRepInstances_var instances = this;
    const PLMIRepInstance_var plmInstance = instance;
    const PLMIRepReference_var plmReference = reference;
    if (!instances || !plmInstance || !plmReference) return E_FAIL;
    NUQOmxSR<NUQUFOServiceOutput> output;
    return instances->ReplaceRepresentation(plmInstance.Get(), plmReference.Get(), replaced, output.Out(),
                                            NUQIPrdRepInstance::ClassId());
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMRepInstances, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPLMRepInstances, NUQEPrdPLMRepInstances);
