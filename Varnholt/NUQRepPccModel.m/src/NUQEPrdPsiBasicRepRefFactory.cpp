#include "NUQIPsiBasicRepRefFactory.h"
#include "NUQIPsiInternalBasicRepRefFactory.h"
#include "NUQPsiPLMFactory.h"
#include "NUQRegistration.h"

/// Opens the internal basic factory to applications.
class NUQEPrdPsiBasicRepRefFactory final : public NUQIPsiBasicRepRefFactory {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CreateBasicRepReference(const NUQIInstance_var& proxy, const NUQListValNUQIHyxParm_var& parameters,
                                  const NUQIAdpEnvironment* environment,
                                  NUQIPsiRepresentationReference*& representation) override {
    const auto factory = NUQPsiPLMFactory::CreateFactoryObject<NUQIPsiInternalBasicRepRefFactory>();
    if (!factory) return E_FAIL;
    PLMIRepReference_var created;
    NUQ_RETURN_IF_FAILED(
        factory->CreateRepresentationReferenceWithoutAuthoringFromProxy(proxy, parameters, environment, created.Out()));
    return created ? created->QueryInterface(representation) : E_FAIL;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdPsiBasicRepRefFactory, ClassKind::Stateless, "NUQPsiPLMFactory");
NUQ_BIND_BOA(NUQIPsiBasicRepRefFactory, NUQEPrdPsiBasicRepRefFactory);
