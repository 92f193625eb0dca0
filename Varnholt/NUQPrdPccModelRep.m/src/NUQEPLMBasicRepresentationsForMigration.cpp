#include "NUQIPLMBasicRepresentationsForMigration.h"
#include "NUQIPLMInternalBasicRepresentations.h"
#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"

/// Opens the internal basic representations to migration tools.
class NUQEPLMBasicRepresentationsForMigration final : public NUQIPLMBasicRepresentationsForMigration {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT AddRepresentation(const NUQIInstance_var& proxy, const NUQListValNUQIHyxParm_var& parameters,
                            const NUQIAdpEnvironment* environment,
                            NUQIPsiRepresentationReference*& representation) override {
    const NUQIPLMInternalBasicRepresentations_var basic = this;
    if (!basic) return E_FAIL;
    PLMIRepReference_var created;
    NUQ_RETURN_IF_FAILED(
        basic->AddRepresentationWithoutAuthoringFromProxy(proxy, parameters, environment, created.Out()));
    return created ? created->QueryInterface(representation) : E_FAIL;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPLMBasicRepresentationsForMigration, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPLMBasicRepresentationsForMigration, NUQEPLMBasicRepresentationsForMigration);
