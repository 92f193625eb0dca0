#include "NUQIPLMProductsForContinuousQuantity.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdConnectionInternalServices.h"
#include "NUQRegistration.h"
#include "PLMIReference.h"

namespace {

NUQPrdEditionParameters ForQuantity(const NUQPrdEditionParameters* given) {
  NUQPrdEditionParameters parameters = given ? *given : NUQPrdEditionParameters();
  parameters.modeler.SetInstanceAsContinuousQuantity();
  if (parameters.IsUFORerouteServiceDoneByApp()) parameters.modeler.UnsetUFORerouteService();
  return parameters;
}

}  // namespace

/// Inserts continuous quantities under a product reference.
class NUQEPrdRefPLMProductsForContinuousQuantity final : public NUQIPLMProductsForContinuousQuantity {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT AddProduct(const NUQBaseUnknown_var& reference, NUQBaseUnknown_var& instance, const IID& iid,
                     const NUQPrdEditionParameters* parameters) override {
    // The insertion would attach a mere representation, which is no quantity.
    if (!PLMIReference_var(reference)) return E_INVALIDARG;

    NUQIPLMNavEntity_var added;
    NUQ_RETURN_IF_FAILED(NUQPrdConnectionInternalServices::InternalInsertProductReference(
        this, reference, {}, {}, nullptr, ForQuantity(parameters), added));
    return added ? added->QueryInterface(iid, instance.Out()) : E_FAIL;
  }

  HRESULT AddProducts(const NUQListValNUQBaseUnknown_var& references, NUQListValNUQBaseUnknown_var& instances,
                      const NUQPrdEditionParameters* parameters) override {
    return NUQPrdConnectionInternalServices::InternalInsertProductReferences(this, references, {}, {}, nullptr,
                                                                             ForQuantity(parameters), instances);
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdRefPLMProductsForContinuousQuantity, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPLMProductsForContinuousQuantity, NUQEPrdRefPLMProductsForContinuousQuantity);
