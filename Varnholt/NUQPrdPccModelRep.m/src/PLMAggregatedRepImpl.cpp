#include "NUQDiagnostics.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdAggregatedRepBase.h"
#include "NUQPrdRepCreation.h"
#include "NUQRegistration.h"

/// The product model's choices for the representations that belong to a product reference.
class PLMAggregatedRepImpl final : public NUQPrdAggregatedRepBase {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetRepReferenceTypeForFormat(NUQUnicodeString& typeName, std::string_view format) const override {
    typeName = NUQPrdRepCreation::TypeForFormat(format);
    return S_OK;
  }

  HRESULT GetRepInstanceTypeName(NUQUnicodeString& typeName) const override {
    typeName = NUQTypeName::kRepInstance;
    return S_OK;
  }

  bool CanRepReferenceBeRemoved(PLMIRepReference* representation) const override {
    return NUQPLMRepresentationsServices::CanRepReferenceBeRemoved(representation);
  }

  bool CanRepInstanceBeRemoved(PLMIRepInstance* instance) const override {
    return NUQPLMRepresentationsServices::CanRepInstanceBeRemoved(instance);
  }

  using NUQPrdAggregatedRepBase::ExtractControlledListValuesFromNonExposedAttributes;
  void ExtractControlledListValuesFromNonExposedAttributes(NUQIAdpType* type, NUQListValNUQIHyxParm_var& parameters,
                                                           NUQListValNUQIHyxParm_var& extracted) const override {
    NUQPLMRepresentationsServices::ExtractControlledListValuesFromNonExposedAttributes(type, parameters, extracted);
  }

  HRESULT InternalCreateAggregatedRep(const NUQIAdpEnvironment* environment, const NUQIInstance_var& proxy,
                                      const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
                                      std::string_view authoringType, std::string_view documentType,
                                      std::string_view documentPath, PLMIRepReference*& representation,
                                      const NUQBRExtraParameters* occasion) override {
    NUQPLMRepresentationsServices::CheckRepRefCreation(type, proxy, parameters);
    return PLMAggregatedRepAdapter::InternalCreateAggregatedRep(environment, proxy, type, parameters, authoringType,
                                                                documentType, documentPath, representation, occasion);
  }

  HRESULT CheckProxyType(const NUQIInstance_var& proxy, std::string_view format, NUQIType_var& type) override {
    if (FAILED(NUQHyxPLMCoreServices::RetrieveTypeFromProxy(proxy, type)) || !type) return E_FAIL;
    if (FAILED(InitFromType(type))) return E_FAIL;
    const NUQIType_var distiller =
        NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::kDistillerRepReference);
    if (!type->IsaKindOf(distiller) || !NUQPrdRepCreation::IsShapeFormat(format)) {
      return PLMAggregatedRepAdapter::CheckProxyType(proxy, format, type);
    }

    // A distiller's representations have the format of a 3D shape without being one.
    NUQOmx::LogError(NUQSeverity::Notice, "PrdDistHack", "Hit the Distiller Hack from PLMAggregatedRepImpl");
    const NUQIType_var base = NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::kRepReference);
    if (!base) return E_FAIL;
    return type->IsaKindOf(base) ? S_OK : E_INVALIDARG;
  }
};
NUQ_DEFINE_EXTENSION(PLMAggregatedRepImpl, ClassKind::Stateful, NUQLateType::kReference);
NUQ_BIND_BOA(PLMIAggregatedRepresentations, PLMAggregatedRepImpl);
