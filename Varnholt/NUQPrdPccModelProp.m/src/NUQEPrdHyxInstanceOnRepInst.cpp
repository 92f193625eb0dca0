#include "NUQEPrdZmoInstanceAdaptors.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQRegistration.h"

/// The knowledge view of a representation instance. It lets knowledge write "V_Qualification", which is controlled.
class NUQEPrdHyxInstanceOnRepInst final : public NUQEPrdZmoInstanceAdaptorForRepInst {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT DelegateAttributeValuation(std::string_view name, const NUQIValue_var& value) override {
    return name == NUQAttr::kQualification ? ValuateThroughModelAttributes(name, value) : E_FAIL;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdHyxInstanceOnRepInst, ClassKind::Stateful, NUQLateType::kRepInstance,
                     NUQLateType::kPrivateRepInstance);
NUQ_BIND_KNOWLEDGE_VIEW(NUQEPrdHyxInstanceOnRepInst, TieKind::Chained);
