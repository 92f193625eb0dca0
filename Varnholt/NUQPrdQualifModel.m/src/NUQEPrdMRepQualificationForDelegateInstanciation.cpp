/*
 * Turns the knowledge language's request for a qualification into a call of the store, which
 * creates the relation and fills in its attributes. The type argument is ignored, since the name
 * says which type to make.
 */
#include "NUQPrdMRepQualificationFactory.h"
#include "NUQRegistration.h"

/// Qualifies a representation reference for the knowledge language; the name is that of the qualification type.
class NUQEPrdMRepQualificationForDelegateInstanciation final : public NUQDelegateInstanciationAdapter {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT Instanciate(const NUQIHyxObject_var& father, const NUQIType_var&, std::string_view name,
                      NUQIHyxObject_var& object, const NUQInstanciationContext* context) override {
    // The father must be a representation reference; for anything else the handle is null and
    // nothing is created.
    const NUQNavRepReferenceSR rep(father->GetImpl());
    if (!rep) return E_FAIL;

    const auto qualification = NUQPrdMRepQualificationFactory::InstantiateQualificationOnRep(rep, name, context);
    if (!qualification) return E_FAIL;
    object = qualification;
    return S_OK;
  }
};
NUQ_DEFINE_PLAIN(NUQEPrdMRepQualificationForDelegateInstanciation, "NUQNull");
NUQ_BIND_BOA(NUQIDelegateInstanciation, NUQEPrdMRepQualificationForDelegateInstanciation);
NUQ_REGISTER_CLASS_CREATION(NUQEPrdMRepQualificationForDelegateInstanciation);
