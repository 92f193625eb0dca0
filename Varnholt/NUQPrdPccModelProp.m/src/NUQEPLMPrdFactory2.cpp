#include "NUQPrdProductInternalFactory.h"
#include "NUQPrdRefuse.h"
#include "NUQPsiAttributesServices.h"
#include "NUQRegistration.h"

using NUQPrdProductInternalFactory::InternalCreateProductReferenceFromProxy;
using NUQPrdProductInternalFactory::InternalCreateProductReferenceFromType;

/// The public face of the product factory: it makes sure that a product reference is asked for, and no 3D part.
class NUQEPLMPrdFactory2 final : public NUQIPLMPrdFactory {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CreateProductReferenceFromTypeWithParameters(const NUQIType_var& type,
                                                       const NUQListValNUQIHyxParm_var& attributes,
                                                       const NUQListValNUQIType_var& extensionTypes,
                                                       const NUQBRExtraParameters* occasion,
                                                       const NUQPrdEditionParameters& parameters,
                                                       NUQIPLMProducts_var& reference) override {
    if (!parameters.GetModelerParameters().IsAProductReference()) return E_INVALIDARG;
    return InternalCreateProductReferenceFromType(type, attributes, extensionTypes, occasion, parameters, reference);
  }

  HRESULT CreateProductReferenceFromType(const NUQIType_var& type, const NUQListValNUQIHyxParm_var& attributes,
                                         const NUQIAdpEnvironment* environment, NUQIPLMProducts_var& reference,
                                         const NUQBRExtraParameters* occasion) override {
    if (type && FAILED(NUQPsiAttributesServices::Check3DPartAvailabilityFromType(type, /*isProductReference=*/true))) {
      return NUQPrdRefuse("ProductERR_2314", {type->Name()});
    }
    return InternalCreateProductReferenceFromType(type, attributes, environment, occasion, reference);
  }

  HRESULT CreateProductReferenceFromProxyWithParameters(const NUQIInstance_var& proxy,
                                                        const NUQListValNUQIHyxParm_var& attributes,
                                                        const NUQListValNUQIType_var& extensionTypes,
                                                        const NUQPrdEditionParameters& parameters,
                                                        NUQIPLMProducts_var& reference) override {
    if (!parameters.GetModelerParameters().IsAProductReference()) return E_INVALIDARG;
    return InternalCreateProductReferenceFromProxy(proxy, attributes, extensionTypes, parameters, reference);
  }

  HRESULT CreateProductReferenceFromProxyEx(const NUQIInstance_var& proxy, const NUQListValNUQIHyxParm_var& attributes,
                                            const NUQIAdpEnvironment* environment,
                                            NUQIPLMProducts_var& reference) override {
    if (!SuitsAProduct(proxy)) return E_INVALIDARG;
    return InternalCreateProductReferenceFromProxy(proxy, attributes, environment, reference, /*isTerminal=*/false);
  }

  HRESULT CreateProductReferenceFromProxy(const NUQIInstance_var& proxy, const NUQListValNUQIHyxParm_var& attributes,
                                          NUQIPLMProducts_var& reference) override {
    if (!SuitsAProduct(proxy)) return E_INVALIDARG;
    return InternalCreateProductReferenceFromProxy(proxy, attributes, nullptr, reference, /*isTerminal=*/true);
  }

 private:
  static bool SuitsAProduct(const NUQIInstance_var& proxy) {
    return NUQPsiAttributesServices::Check3DPartAvailabilityFromProxy(proxy, /*isProductReference=*/true) == S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPLMPrdFactory2, ClassKind::Stateless, "NUQPsiPLMFactory");
NUQ_BIND_BOA(NUQIPLMPrdFactory, NUQEPLMPrdFactory2);
