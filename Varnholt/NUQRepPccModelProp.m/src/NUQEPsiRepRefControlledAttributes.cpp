/*
 * Making a representation mandatory is done indirectly: its once-instantiable flag is cleared and
 * an internal 3D shape gets the ordinary 3D shape usage. `SetMandatory` first refuses objects that
 * are to be removed, then stops early if the mandatory flag already reads true, and only then
 * writes. The work goes through other interfaces of the same object, so this class holds no state.
 */
#include "NUQComponentId.h"
#include "NUQHyxGlobalFunctions.h"
#include "NUQHyxObjectServices.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQIPsiPLMPropertiesForApplication.h"
#include "NUQIPsiRepRefControlledAttributes.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPrdRefuse.h"
#include "NUQRegistration.h"

class NUQEPsiRepRefControlledAttributes final : public NUQIPsiRepRefControlledAttributes {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT SetMandatory(bool isMandatory) override {
    // Only a request for true is checked. After this line the argument is not looked at again, so
    // true and false take the same path.
    if (isMandatory) NUQ_RETURN_IF_FAILED(CheckIsNotToBeRemoved());

    const NUQIPsiModelAttributes_var attributes = this;
    if (!attributes) return E_FAIL;
    bool wasMandatory = false;
    // A failed read ends the call before anything is written, whereas `IsMandatory` ignores the
    // failure and answers false.
    NUQ_RETURN_IF_FAILED(attributes->GetBooleanSva(NUQAttr::kIsMandatory, wasMandatory));
    if (wasMandatory) return S_OK;

    // The flag itself is never written: cloning passes false just to make a representation shareable.
    NUQ_RETURN_IF_FAILED(attributes->SetBooleanSva(NUQAttr::kIsOnceInstantiable, false));
    // Runs last, so a failure here is returned with the flag already cleared.
    return ExposeInternalShape();
  }

  bool IsMandatory() const override {
    bool isMandatory = false;
    if (const NUQIPsiModelAttributes_var attributes = this) {
      // An unset flag reads as optional.
      std::ignore = attributes->GetBooleanSva(NUQAttr::kIsMandatory, isMandatory);
    }
    return isMandatory;
  }

 private:
  HRESULT CheckIsNotToBeRemoved() const {
    NUQComponentId id;
    NUQ_RETURN_IF_FAILED(NUQComponentId::Get(this, id));
    // A null identifier passes without its status being asked.
    if (id == NUQComponentId_Null) return S_OK;
    NUQPLMLogStatus status{};
    NUQ_RETURN_IF_FAILED(id.GetTodoStatus(status));
    return status == NUQPLMLogStatus::ToBeRemoved ? NUQPrdRefuse("ProductERR_815") : S_OK;
  }

  HRESULT ExposeInternalShape() {
    const NUQIHyxObject_var object = this;
    if (!object) return S_OK;
    NUQUnicodeString usage;
    NUQ_RETURN_IF_FAILED(NUQHyxObjectAttrReadServices::GetValueAsString(object, NUQAttr::kUsage, usage));
    // Only the internal usage is replaced. A second call finds kUsage3DShape and leaves it alone,
    // as it does any other usage.
    if (usage != NUQAttrValue::kUsageInternal3DShape) return S_OK;

    const NUQIPsiPLMPropertiesForApplication_var properties = this;
    if (!properties) return S_OK;
    // Fetched the first time an internal shape gets this far, then reused by later calls.
    static const NUQIHyxParmFactory* const factory = NUQHyxGlobalFunctions::GetVolatileFactory();
    return factory ? properties->SetUsageValue(factory->CreateString({}, NUQAttrValue::kUsage3DShape).Get()) : E_FAIL;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPsiRepRefControlledAttributes, ClassKind::Stateless, "NUQRepresentationReference",
                     NUQLateType::kRepReference);
NUQ_BIND_BOA(NUQIPsiRepRefControlledAttributes, NUQEPsiRepRefControlledAttributes);
