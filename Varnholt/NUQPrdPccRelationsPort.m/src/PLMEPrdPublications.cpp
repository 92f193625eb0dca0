#include "NUQIPsiRepresentationLoadMode.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdPortServices.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQRegistration.h"
#include "PLMPSISessionHelpers.h"
#include "PLMPublicationsAdapter.h"

/// Makes the publications of a product or representation reference product ports.
class PLMEPrdPublications final : public NUQPrdWithModelerKey<PLMPublicationsAdapter> {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT PrepareRepresentationLoadMode(const NUQIPLMComponent* representation) override {
    if (!representation) return E_FAIL;
    NUQBaseUnknown_var loaded;
    // A representation that is not in the session leaves the handle null, which the next line tests.
    std::ignore =
        representation->GetAdpID().QueryObjectInSession(NUQIPsiRepresentationLoadMode::ClassId(), loaded.Out());
    if (const NUQIPsiRepresentationLoadMode_var loading = loaded) {
      using enum NUQIPsiRepresentationLoadMode::LoadingMode;
      auto mode = PLM;
      // A mode that cannot be read stays the default, and the load mode is set.
      std::ignore = loading->GetRetrieveMode(mode);
      // A representation that keeps its load mode is read as it is loaded.
      if (mode != Edit) std::ignore = loading->SetLoadMode(Edit);
    }
    return S_OK;
  }

  NUQString GetModelerName() const override { return NUQString(NUQTypeName::kPackage); }

  HRESULT ValuateAttributeLists(NUQIPLMClientCoreSpecializedEntity* port,
                                const NUQListValNUQIHyxParm_var& publicParameters,
                                const NUQListValNUQIHyxParm_var& controlledParameters) override {
    return NUQPrdPortServices::ValuateAttributeLists(port, publicParameters, controlledParameters);
  }

  HRESULT GetCurrentEnvironment(const NUQIAdpEnvironment*& environment) const override {
    if (environment) return E_INVALIDARG;
    PLMPSISessionHelpers* helpers = nullptr;
    NUQ_RETURN_IF_FAILED(PLMPSISessionHelpers::GetSessionHelpers(helpers));
    return helpers->GetCurrentEnvironment(environment);
  }

  HRESULT GetPortTypeName(NUQUnicodeString& name) const override {
    name = NUQTypeName::kPort;
    return S_OK;
  }

  bool AnnouncesCreation() const override { return true; }
};
NUQ_DEFINE_EXTENSION(PLMEPrdPublications, ClassKind::Stateless, NUQLateType::kReference, NUQLateType::kRepReference);
NUQ_BIND_BOA(PLMIPublications, PLMEPrdPublications);
