#include "NUQEPrdZmoInstanceAdaptors.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQRegistration.h"
#include "PLMRepClientCoreServices.h"

/// The knowledge view of a product reference.
class NUQEPrdHyxInstanceOnPrdRef final : public NUQPrdWithModelerKey<NUQEPrdZmoInstanceAdaptorForRef> {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT DelegateAttributeValuation(std::string_view name, const NUQIValue_var& value) override {
    return TakesOver(name) ? ValuateThroughModelAttributes(name, value) : E_FAIL;
  }

 private:
  bool TakesOver(std::string_view name) const {
    if (name == NUQAttr::kScale) return !PLMRepClientCoreServices::Scale_at_init.IsEmpty();
    // Only both types together keep it from being taken over, although the factory refuses true for either.
    return name == NUQAttr::kIsManufacturable &&
           !(Supports(NUQTypeName::kReferenceExtPos) && Supports(NUQTypeName::kAxisSystemReference));
  }

  bool Supports(std::string_view type) const {
    return NUQPLMBasicStructureServices::DoesObjectSupportsType(this, type);
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdHyxInstanceOnPrdRef, ClassKind::Stateful, NUQLateType::kReference);
NUQ_BIND_KNOWLEDGE_VIEW(NUQEPrdHyxInstanceOnPrdRef, TieKind::Chained);
