#include "NUQEPrdZmoInstanceAdaptors.h"
#include "NUQIPrdContinuousQuantityInternalSpec.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdQuantityAttributes.h"
#include "NUQRegistration.h"

/// The knowledge view of a continuous-quantity instance. A quantity is written only with its specification's consent,
/// except when it is a first value.
class PLMEHyxInstanceOnWEQContQuantInst final : public NUQEPrdZmoInstanceAdaptorForInst {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT DelegateAttributeValuation(std::string_view name, const NUQIValue_var& value) override {
    if (!value) return E_FAIL;
    return IsQuantityAttribute(name) ? ValuateThroughModelAttributes(name, value)
                                     : NUQEPrdZmoInstanceAdaptorForInst::DelegateAttributeValuation(name, value);
  }

 protected:
  HRESULT SetValueInternal(std::string_view name, const NUQIValue_var& value) override {
    if (!value) return E_FAIL;
    if (IsQuantityAttribute(name)) {
      const NUQIPrdContinuousQuantityInternalSpec_var specification = this;
      if (!specification || FAILED(specification->CheckValuation(name, value))) return E_FAIL;
    }
    return NUQFLPZmoInstanceAdapter::SetValueInternal(name, value);
  }
};
NUQ_DEFINE_EXTENSION(PLMEHyxInstanceOnWEQContQuantInst, ClassKind::Stateful, NUQLateType::kContinuousQuantityInstance);
NUQ_BIND_KNOWLEDGE_VIEW(PLMEHyxInstanceOnWEQContQuantInst, TieKind::Chained);
