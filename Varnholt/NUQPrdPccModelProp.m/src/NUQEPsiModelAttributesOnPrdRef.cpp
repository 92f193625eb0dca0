#include "NUQIPLMClientCoreReference.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPrdIsTerminal.h"
#include "NUQPrdModelAttributesBase.h"
#include "NUQPsiPCCServices.h"
#include "NUQRegistration.h"

/// The model attributes of a product reference, which they can make non-terminal but never terminal.
class NUQEPsiModelAttributesOnPrdRef final : public NUQPrdReferenceModelAttributesBase {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT SetBooleanSva(std::string_view name, bool value) override {
    if (name == NUQAttr::kIsTerminal) return SetTerminalProperty(value);
    return NUQPrdReferenceModelAttributesBase::SetBooleanSva(name, value);
  }

  HRESULT GetBooleanSva(std::string_view name, bool& value) const override {
    if (name == NUQAttr::kIsTerminal) return GetTerminalProperty(value);
    return NUQPrdReferenceModelAttributesBase::GetBooleanSva(name, value);
  }

  HRESULT SetTerminalProperty(const bool& isTerminal) override {
    if (isTerminal) return E_FAIL;
    const NUQIPLMClientCoreReference_var core = Core();
    return core ? Announced(core->ClearTerminal()) : E_FAIL;
  }

  HRESULT GetTerminalProperty(bool& isTerminal) const override { return GetTerminalPropertyOf(*this, isTerminal); }
  /// What `GetTerminalProperty` of these attributes on the reference answers, without making them.
  static HRESULT GetTerminalPropertyOf(const NUQBaseUnknown& reference, bool& isTerminal) {
    return reference.IsNull() ? E_FAIL : NUQIsTerminal(&reference, isTerminal);
  }

  HRESULT SetUsage(const NUQUnicodeString& usage) override {
    const NUQIPLMClientCoreReference_var core = Core();
    return core ? Announced(core->SetUsage(usage)) : E_FAIL;
  }

 private:
  /// Null once the reference is deleted or unloaded.
  NUQIPLMClientCoreReference_var Core() const { return NUQPsiPCCServices::GetBaseReference(this); }
};
NUQ_DEFINE_EXTENSION(NUQEPsiModelAttributesOnPrdRef, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPsiModelAttributes, NUQEPsiModelAttributesOnPrdRef);

std::optional<bool> NUQPrdIsTerminal(const NUQBaseUnknown* reference) {
  if (!reference) return std::nullopt;
  bool isTerminal = true;
  HRESULT result = E_FAIL;
  if (NUQBindsTo<NUQIPsiModelAttributes, NUQEPsiModelAttributesOnPrdRef>(*reference->GetImpl()->GetMetaObject())) {
    result = NUQEPsiModelAttributesOnPrdRef::GetTerminalPropertyOf(*reference, isTerminal);
  } else if (const NUQIPsiModelAttributes_var attributes = reference) {
    result = attributes->GetTerminalProperty(isTerminal);
  }
  return SUCCEEDED(result) ? std::optional(isTerminal) : std::nullopt;
}
