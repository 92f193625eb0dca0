/*
 * Reads and writes of attributes on a representation reference are sorted by name here: nature and
 * the once-instantiable flag are caught first, and other names go on to the base class. The
 * setters fetch the client core entity through `Core`, write to it, and pass the result through
 * `Announced`. The entity is fetched anew on each call and never kept, so a null one turns that
 * call into E_FAIL.
 */
#include "NUQIPLMClientCoreRepReference.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPrdModelAttributesBase.h"
#include "NUQPsiPCCServices.h"
#include "NUQRegistration.h"

namespace {

struct UpdateStatus {
  std::string_view inCore;
  std::string_view shown;
};

// Only statuses listed here can be reported: one that is missing makes `GetisUptodateProperty`
// fail. For example, kMustBeRebuilt from the core is shown as "MustBeUpdated".
constexpr UpdateStatus kUpdateStatuses[] = {{NUQPLMUpdateStatusName::kMustBeRebuilt, "MustBeUpdated"},
                                            {NUQPLMUpdateStatusName::kUpToDate, "Updated"},
                                            {NUQPLMUpdateStatusName::kNotApplicable, "NotRelevant"}};

}  // namespace

/// The model attributes of a representation reference, whose once-instantiable flag they can clear but never raise.
class NUQEPsiModelAttributesRepRef2 final : public NUQPrdReferenceModelAttributesBase {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT SetStringSva(std::string_view name, const NUQUnicodeString& value) override {
    // Only nature is caught here. "V_usage" goes through the base class, which calls the virtual
    // `SetUsage` and so still ends in the override below.
    if (name == NUQAttr::kNature) return SetNature(value);
    return NUQPrdReferenceModelAttributesBase::SetStringSva(name, value);
  }

  HRESULT SetBooleanSva(std::string_view name, bool value) override {
    if (name == NUQAttr::kIsOnceInstantiable) return SetOnceInstanciableProperty(value);
    return NUQPrdReferenceModelAttributesBase::SetBooleanSva(name, value);
  }

  HRESULT GetBooleanSva(std::string_view name, bool& value) const override {
    if (name == NUQAttr::kIsOnceInstantiable) return GetOnceInstanciableProperty(value);
    return NUQPrdReferenceModelAttributesBase::GetBooleanSva(name, value);
  }

  HRESULT SetUsage(const NUQUnicodeString& usage) override {
    const NUQIPLMClientCoreRepReference_var core = Core();
    return core ? Announced(core->SetUsage(usage)) : E_FAIL;
  }

  HRESULT SetNature(const NUQUnicodeString& nature) override {
    const NUQIPLMClientCoreRepReference_var core = Core();
    return core ? Announced(core->SetNature({GetImpl(), NUQAttr::kNature, nature})) : E_FAIL;
  }

  HRESULT GetOnceInstanciableProperty(bool& isOnceInstantiable) const override {
    const NUQIPLMClientCoreRepReference_var core = Core();
    const HRESULT answer = core ? core->IsOnceInstantiable() : E_FAIL;
    // S_OK means yes and S_FALSE means no. Both are success codes, so a SUCCEEDED test could not
    // tell them apart. Any other code is returned with the output untouched.
    if (answer != S_OK && answer != S_FALSE) return answer;
    isOnceInstantiable = answer == S_OK;
    return S_OK;
  }

  HRESULT SetOnceInstanciableProperty(bool isOnceInstantiable) override {
    // Refused before the core is asked, so passing true fails even when the flag is already set.
    if (isOnceInstantiable) return E_FAIL;
    const NUQIPLMClientCoreRepReference_var core = Core();
    // Only an exact S_OK counts: S_FALSE from the core also becomes E_FAIL, and nothing is
    // announced.
    return core && core->ClearOnceInstantiable() == S_OK ? Announced(S_OK) : E_FAIL;
  }

  HRESULT GetisUptodateProperty(NUQUnicodeString& status) const override {
    // Emptied first because an empty status later means that no table entry matched; a value left
    // by the caller would otherwise pass as an answer.
    status = {};
    const NUQIPLMClientCoreRepReference_var core = Core();
    NUQUnicodeString inCore;
    if (!core || FAILED(core->GetUpdateStatus(inCore))) return E_FAIL;

    for (const UpdateStatus& known : kUpdateStatuses) {
      if (inCore == known.inCore) status = known.shown;
    }
    return status.IsEmpty() ? E_FAIL : S_OK;
  }

 private:
  /// Null once the representation reference is deleted or unloaded.
  NUQIPLMClientCoreRepReference_var Core() const { return NUQPsiPCCServices::GetBaseEntity(this); }
};
NUQ_DEFINE_EXTENSION(NUQEPsiModelAttributesRepRef2, ClassKind::Stateless, NUQLateType::kRepReference,
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(NUQIPsiModelAttributes, NUQEPsiModelAttributesRepRef2);
