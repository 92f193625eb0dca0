/*
 * Turns the knowledge language's request for a profile into a call of the store, which builds the
 * profile and then fills in its attributes.
 */
#include "NUQPrdMRepQualificationFactory.h"
#include "NUQRegistration.h"

/// Makes a profile for the knowledge language. A profile has no father and names itself.
class NUQEPrdMRepQualificationProfileForDelegateInstanciation final : public NUQDelegateInstanciationAdapter {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT Instanciate(const NUQIHyxObject_var&, const NUQIType_var&, std::string_view, NUQIHyxObject_var& object,
                      const NUQInstanciationContext* context) override {
    const auto profile = NUQPrdMRepQualificationFactory::InstantiateQualificationProfile(context);
    if (!profile) return E_FAIL;
    // Set only on success, so a failed creation leaves the caller's handle as it was.
    object = profile;
    return S_OK;
  }
};
NUQ_DEFINE_PLAIN(NUQEPrdMRepQualificationProfileForDelegateInstanciation, "NUQNull");
NUQ_BIND_BOA(NUQIDelegateInstanciation, NUQEPrdMRepQualificationProfileForDelegateInstanciation);
NUQ_REGISTER_CLASS_CREATION(NUQEPrdMRepQualificationProfileForDelegateInstanciation);
