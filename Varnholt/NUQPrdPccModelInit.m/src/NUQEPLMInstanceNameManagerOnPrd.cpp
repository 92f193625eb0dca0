#include "NUQIPLMInstanceNameManager.h"
#include "NUQLateTypeNames.h"
#include "NUQMetaClass.h"
#include "NUQPLMInstanceNameManagerServices.h"
#include "NUQPrdNameNewInstance.h"
#include "NUQPrdRemovalSteps.h"
#include "NUQRegistration.h"

/// Lets the platform keep the names of a reference's instances apart. Once the reference is gone it answers E_FAIL.
class NUQEPLMInstanceNameManagerOnPrd final : public NUQIPLMInstanceNameManager {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT Initialize(NUQBaseUnknown* instance) override {
    return Services() ? Services()->Initialize(instance) : E_FAIL;
  }

  HRESULT AddPLMInstance(NUQBaseUnknown* instance) override {
    return Services() ? Services()->AddPLMInstance(instance) : E_FAIL;
  }

  HRESULT RemovePLMInstance(NUQBaseUnknown* instance) override {
    return Services() ? Services()->RemovePLMInstance(instance) : E_FAIL;
  }

  HRESULT UpdatePLMInstanceName(NUQBaseUnknown* instance, const NUQUnicodeString& name) override {
    return Services() ? Services()->UpdatePLMInstanceName(instance, name) : E_FAIL;
  }

  HRESULT ComputeUniqueName(NUQBaseUnknown* reference, NUQUnicodeString& name) const override {
    if (!reference) return E_INVALIDARG;
    return Services() ? Services()->ComputeUniqueName(reference, name) : E_FAIL;
  }

  HRESULT IsUniqueName(NUQBaseUnknown* object, const NUQUnicodeString& name, bool& isUnique) const override {
    if (!object) return E_INVALIDARG;
    return Services() ? Services()->IsUniqueName(object, name, isUnique) : E_FAIL;
  }

  HRESULT ChangeComponentState(NUQComponentState state) override {
    if (state == NUQComponentState::Destroyed) services_ = nullptr;
    return NUQIPLMInstanceNameManager::ChangeComponentState(state);
  }

 private:
  /// Null once the reference is gone, also for a manager first asked for after that: a new instance is named without
  /// one, so the reference need not have had it before.
  const NUQPLMInstanceNameManagerServices* Services() const { return IsNull() ? nullptr : services_.Get(); }

  NUQOmxSR<NUQPLMInstanceNameManagerServices> services_ = NUQMake<NUQPLMInstanceNameManagerServices>(this);
};

NUQ_DEFINE_EXTENSION(NUQEPLMInstanceNameManagerOnPrd, ClassKind::Stateful, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPLMInstanceNameManager, NUQEPLMInstanceNameManagerOnPrd);

bool NUQPrdNamesHearOfRemoval(const NUQBaseUnknown& father) {
  static constinit const NUQMetaClass::Question bindsAnotherManager([](const NUQMetaClass& lateType) {
    const NUQMetaClass::Binding* binding = lateType.FindBinding(NUQIPLMInstanceNameManager::ClassId());
    return binding && binding->implementation != NUQEPLMInstanceNameManagerOnPrd::MetaObject();
  });
  return bindsAnotherManager(*father.GetImpl()->GetMetaObject());
}

bool NUQPrdHasOwnNameManager(const NUQBaseUnknown& reference) {
  return NUQBindsTo<NUQIPLMInstanceNameManager, NUQEPLMInstanceNameManagerOnPrd>(*reference.GetImpl()->GetMetaObject());
}
