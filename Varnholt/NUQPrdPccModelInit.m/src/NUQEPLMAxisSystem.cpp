#include "NUQIPLMAxisSystem.h"
#include "NUQIPLMPrivateAxisSystem.h"
#include "NUQIPLMProducts.h"
#include "NUQIPrdObject.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPrdPositioningReaders.h"
#include "NUQRegistration.h"
#include "NUQScopeGuard.h"
#include "PLMIReplaceReference.h"

using namespace NUQPrdPositioningSRServices;

namespace {

/// The flag is no counter: it ends up lowered even if the caller had raised it.
template <class Flag>
auto RaiseForScope(Flag& flag) {
  flag.SetAxisSystemOperationInProgress();
  return NUQScopeGuard([&flag]() noexcept { flag.UnsetAxisSystemOperationInProgress(); });
}

bool CanInsertShell(const Reference& axisSystem, const Instances& instances, const Reference& wrapped,
                    const Reference& shell) {
  if (!IsAxisSystemReference(axisSystem) || !IsAxisSystemReference(wrapped) || !IsShellAxisSystemReference(shell)) {
    return false;
  }
  return std::all_of(instances.begin(), instances.end(), [&](const Instance& instance) {
    // The rule refuses with S_FALSE, also for a null instance and for one under another father.
    return CheckIntegrityRulesBeforeInsertShell(axisSystem, instance, shell) == S_OK &&
           GetReferenceOfInstance(instance) == wrapped;
  });
}

HRESULT FillShell(const Reference& shell, const NUQIPLMProducts_var& wrapped) {
  const NUQIPLMProducts_var children = shell;
  const NUQIPLMPrivateAxisSystem_var flag = shell;
  if (!children || !flag || !wrapped) return E_INVALIDARG;

  NUQBaseUnknown_var instance;
  HRESULT result = S_OK;
  {
    const auto inProgress = RaiseForScope(*flag);
    result = children->AddProduct(wrapped.Get(), instance.Out(), NUQIPrdObject::ClassId());
  }
  // The shell is filled even if its instance cannot be marked fixed.
  if (SUCCEEDED(result))
    std::ignore = NUQPLMBasicStructureServices::SetIsFixedInstanceAttributeOnInstance(instance, true);
  return result;
}

}  // namespace

/// Inserts shells under an axis system, and keeps the flag that suspends the positioning rules meanwhile.
class NUQEPLMAxisSystem final : public NUQIPLMAxisSystem {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT InsertShell(const NUQListPtrNUQIPLMNavInstance& instances, NUQIPLMNavReference* shell) override {
    const auto inProgress = RaiseForScope(*this);
    if (instances.IsEmpty()) return E_INVALIDARG;
    const Reference wrapped = GetReferenceOfInstance(instances.First());
    if (!CanInsertShell(Reference(this), instances, wrapped, shell)) return E_INVALIDARG;

    const PLMIReplaceReference_var replacer = this;
    if (!replacer) return E_INVALIDARG;
    // The insertion is no replacement that anyone should reroute: it declares nothing.
    NUQListPtrNUQIPLMNavInstance replaced;
    NUQ_RETURN_IF_FAILED(replacer->ReplaceReference(instances, shell, replaced));
    return FillShell(shell, wrapped);
  }

  bool IsAxisSystemOperationInProgress() const { return isInProgress_; }
  void SetAxisSystemOperationInProgress() { isInProgress_ = true; }
  void UnsetAxisSystemOperationInProgress() { isInProgress_ = false; }

 private:
  bool isInProgress_ = false;
};
NUQ_DEFINE_EXTENSION(NUQEPLMAxisSystem, ClassKind::Stateful, NUQLateType::kReference);
NUQ_BIND_TIE(NUQIPLMPrivateAxisSystem, NUQEPLMAxisSystem, TieKind::Chained);
NUQ_BIND_BOA(NUQIPLMAxisSystem, NUQEPLMAxisSystem);
