/*
 * Values written by knowledge are routed by attribute name. Nature goes to the object's
 * application properties, and other names take the adaptor's usual path. Scale has a separate
 * entrance, `DelegateAttributeValuation`, which depends on the shared `Scale_at_init`.
 */
#include "NUQEPrdZmoInstanceAdaptors.h"
#include "NUQIPsiPLMPropertiesForApplication.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQRegistration.h"
#include "PLMRepClientCoreServices.h"

/// The knowledge view of a representation reference. It lets knowledge write "V_nature", which is controlled.
class NUQERepRefHyxInstance final : public NUQPrdWithModelerKey<NUQEPrdZmoInstanceAdaptorForRepRef> {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT DelegateAttributeValuation(std::string_view name, const NUQIValue_var& value) override {
    // Scale is accepted only while `Scale_at_init` holds a value; otherwise it gets the same
    // E_FAIL as any other name.
    const bool isFirstScale = name == NUQAttr::kScale && !PLMRepClientCoreServices::Scale_at_init.IsEmpty();
    return isFirstScale ? ValuateThroughModelAttributes(name, value) : E_FAIL;
  }

 protected:
  HRESULT SetValueInternal(std::string_view name, const NUQIValue_var& value) override {
    // The base class is named explicitly because an unqualified call would come back to this
    // override without end.
    if (name != NUQAttr::kNature) return NUQEPrdZmoInstanceAdaptorForRepRef::SetValueInternal(name, value);
    const NUQIPsiPLMPropertiesForApplication_var properties = this;
    return properties ? properties->SetNatureValue(value.Get()) : E_NOINTERFACE;
  }
};
NUQ_DEFINE_EXTENSION(NUQERepRefHyxInstance, ClassKind::Stateful, NUQLateType::kRepReference,
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_KNOWLEDGE_VIEW(NUQERepRefHyxInstance, TieKind::Plain);
