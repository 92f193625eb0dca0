/*
 * Creates ports under a product or representation reference by one of two routes: from an
 * identifier with an optional proxy, or from two parameter lists. Both check the identifier before
 * they create the entity, then fill its attributes and end in AnnounceAndHandOut, which logs the
 * creation before the caller gets the publication. Uniqueness is checked through the NUQIPLMPorts
 * of the reference.
 */
#include "NUQHyxPLMCoreServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQIPLMClientCoreReference.h"
#include "NUQIPLMClientCoreRepReference.h"
#include "NUQIPLMPorts.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQIPublicationInternalFactory.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPrdModelerKey.h"
#include "NUQPrdPortServices.h"
#include "NUQPrdRefuse.h"
#include "NUQPsiPCCServices.h"
#include "NUQRegistration.h"
#include "PLMFLPPublicationServices.h"
#include "PLMModelerPropertiesServices.h"

namespace {

/// Answers the first parameter that names the port, and drops the later ones: they would escape its checks.
NUQIHyxParm_var KeepFirstIdentifier(NUQListValNUQIHyxParm_var& parameters) {
  NUQIHyxParm_var identifier;
  // The exchange empties the list while the loop runs over its old content, so the kept parameters
  // can be appended to the same list in their old order. With a discipline, identifier P1, a usage
  // and identifier P2, the list ends as discipline, P1, usage, and P1 is returned.
  for (const NUQIHyxParm_var& parameter : std::exchange(parameters, {})) {
    const bool namesPort = parameter && parameter->Name() == NUQAttr::kFunctionalName;
    if (namesPort && identifier) continue;
    if (namesPort) identifier = parameter;
    // Null entries are kept too, since they name nothing.
    parameters.Append(parameter);
  }
  return identifier;
}

}  // namespace

/// Creates the ports of a product or representation reference.
class NUQEPrdPublicationInternalFactory final : public NUQIPublicationInternalFactory {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CreatePublication(const NUQIType_var& type, const NUQIInstance_var& proxy, std::string_view identifier,
                            const NUQIAdpEnvironment* environment, NUQBaseUnknown*& publication,
                            const NUQBRExtraParameters* extraParameters) override {
    if (publication) return E_INVALIDARG;
    // Done before an entity exists, so a refused identifier leaves nothing to undo.
    NUQ_RETURN_IF_FAILED(CheckIdentifier(identifier));

    NUQEntitySR port;
    NUQ_RETURN_IF_FAILED(NUQReportFailureOf([&] {
      NUQ_RETURN_IF_FAILED(CreateEntity(type, port));
      NUQIPsiModelAttributes_var attributes;
      NUQ_RETURN_IF_FAILED(port->QueryInterface(attributes.Out()));
      // The identifier is written before the proxy and the business logic have their turn, so the
      // filling starts from a port that is already named.
      NUQ_RETURN_IF_FAILED(attributes->SetStringSva(NUQAttr::kFunctionalName, identifier));
      return NUQHyxPLMCoreServices::FillAttributesFromProxyOrBusinessLogic(
          NUQPLMClientCoreAttrMgr(port.Get(), GetPortModelerKey()), type, environment, proxy, extraParameters);
    }));
    return AnnounceAndHandOut(*port, CLSID_NUQBaseUnknown, publication);
  }

  HRESULT CreatePublicationWithParameters(NUQIAdpType* adpType, const NUQListValNUQIHyxParm_var& publicParameters,
                                          const NUQListValNUQIHyxParm_var& controlledParameters,
                                          NUQBaseUnknown*& publication, const IID& iid) override {
    if (!adpType || publication) return E_INVALIDARG;
    NUQIType_var type;
    NUQ_RETURN_IF_FAILED(NUQPLMTypeServices::GetZmoTypeFromAdpType(adpType, type));
    NUQ_RETURN_IF_FAILED(PLMModelerPropertiesServices::CheckProvidedAttributesValues(
        type, publicParameters, controlledParameters, {NUQAttr::kFunctionalName, NUQAttr::kDiscipline}));

    // A copy, because KeepFirstIdentifier changes the list and the caller's is const.
    NUQListValNUQIHyxParm_var controlled = controlledParameters;
    const NUQIHyxParm_var identifier = KeepFirstIdentifier(controlled);
    // The identifier is mandatory on this route. If the first one has a null value the call fails,
    // even when a later duplicate had a usable one.
    if (!identifier || !identifier->Value()) return E_FAIL;
    NUQ_RETURN_IF_FAILED(CheckIdentifier(identifier->Value()->AsString()));

    NUQEntitySR port;
    NUQ_RETURN_IF_FAILED(NUQReportFailureOf([&] {
      NUQ_RETURN_IF_FAILED(CreateEntity(type, port));
      // The reduced list is written, not `controlledParameters`, so the identifier that reaches
      // the port is the one that was checked.
      return NUQPrdPortServices::ValuateAttributeLists(port.Get(), publicParameters, controlled);
    }));
    return AnnounceAndHandOut(*port, iid, publication);
  }

 private:
  static NUQModelerKey GetPortModelerKey() { return kPrdModelerKey; }

  HRESULT CheckIdentifier(std::string_view identifier) const {
    NUQ_RETURN_IF_FAILED(PLMFLPPublicationServices::CheckPublicationIdentifierSyntax(identifier));
    NUQIPLMPort_var namesake;
    // A search that succeeds means that the name is taken. A failure counts as a free name,
    // including the E_INVALIDARG that FindPort gives when the reference has no publications.
    if (FAILED(NUQIPLMPorts_var(this)->FindPort(identifier, namesake))) return S_OK;
    return NUQPrdRefuse("ProductERR_2302", {identifier});
  }

  HRESULT CreateEntity(const NUQIType_var& type, NUQEntitySR& port) const {
    const NUQIPLMClientCoreEntity_var owner = PLMModelerCoreServices::GetBaseEntity(this);
    // A product reference is tried first, and the representation call serves when that conversion
    // gives null. An owner that is neither ends in E_FAIL.
    if (const NUQIPLMClientCoreReference_var reference = owner) {
      return NUQHyxPLMCoreServices::CreatePortFromType(type, GetPortModelerKey(), reference.Get(), port);
    }
    const NUQIPLMClientCoreRepReference_var representation = owner;
    if (!representation) return E_FAIL;
    return NUQHyxPLMCoreServices::CreatePortOnRepFromType(type, GetPortModelerKey(), representation.Get(), port);
  }

  /// When the event cannot be logged the port stays, but the caller gets nothing to release.
  HRESULT AnnounceAndHandOut(const NUQBaseUnknown& port, const IID& iid, NUQBaseUnknown*& publication) const {
    NUQBaseUnknown_var asked;
    // The interface is asked for before the event is logged, so a port that does not offer `iid`
    // fails without announcing a creation.
    NUQ_RETURN_IF_FAILED(port.QueryInterface(iid, asked.Out()));
    const HRESULT result = NUQPrdPortServices::LogPortEvent(this, &port, NUQPLMModelerEventActionType::Create);
    // Detach moves the reference to the caller; otherwise `asked` releases it on return.
    if (SUCCEEDED(result)) publication = asked.Detach();
    return result;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdPublicationInternalFactory, ClassKind::Stateless, NUQLateType::kReference,
                     NUQLateType::kRepReference);
NUQ_BIND_BOA(NUQIPublicationInternalFactory, NUQEPrdPublicationInternalFactory);
