#include "PLMPublicationsAdapter.h"

#include "NUQEntityAnswers.h"
#include "NUQEntityStore.h"
#include "NUQError.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQITypeDictionary.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMCommonPrivateEventServices.h"
#include "NUQPortLink.h"
#include "NUQProductErrorCatalog.h"
#include "NUQUndoOnFailure.h"
#include "PLMFLPPublicationServices.h"
#include "PLMIMacroModelerAccess.h"
#include "PLMIteratorImpl.h"
#include "PLMModelerPropertiesServices.h"

/// What is known of a port that is to be added.
struct PLMPublicationsAdapter::Request {
  NUQIType_var type;
  NUQIInstance_var proxy;
  std::string_view identifier;
  NUQListValNUQIHyxParm_var publicParameters;
  NUQListValNUQIHyxParm_var controlledParameters;
  /// At most one of the two.
  NUQILinkableObject_var object;
  const PLMIOmbVirtualObjectDescriptor* place = nullptr;
};

namespace {

NUQEntity::Range PortsOf(const NUQBaseUnknown* owner) { return NUQEntity::Of(owner).Children(NUQPLMCoreType::Port); }

/// The representation reference in which the end of the port's chain lies, or null.
NUQIPLMComponent_var RepresentationBehind(const NUQEntity& port) {
  const NUQPortLink* link = NUQPortLink::Of(&port);
  if (!link) return nullptr;
  if (port.Father()->CoreType() == NUQPLMCoreType::RepReference) return port.Father();
  NUQOmbDesignation unfolded;
  if (FAILED(link->UnfoldedPlace(unfolded))) return nullptr;
  return NUQEntityAnswers::ReferenceOf(unfolded.repInstance.Get());
}

}  // namespace

HRESULT PLMPublicationsAdapter::Count(int& count) const {
  if (IsNull()) return E_FAIL;
  count = PortsOf(this).Size();
  return S_OK;
}

HRESULT PLMPublicationsAdapter::GetByName(std::string_view identifier, PLMIPublication_var& publication) const {
  publication = PLMFLPPublicationServices::FindPort(this, identifier);
  return publication ? S_OK : E_FAIL;
}

HRESULT PLMPublicationsAdapter::Iterator(PLMIIterator*& iterator) const {
  if (iterator) return E_INVALIDARG;
  if (IsNull()) return E_FAIL;
  iterator = NUQMake<PLMIteratorImpl>(this, NUQPLMCoreType::Port, PLMIPublication::ClassId(), GetModelerKey()).Detach();
  return S_OK;
}

HRESULT PLMPublicationsAdapter::Remove(const NUQBaseUnknown* publication) {
  if (IsNull()) return E_FAIL;
  return Owns(publication) ? NUQEntityStore::Current().DeleteEntities({&NUQEntity::Of(publication)}) : E_INVALIDARG;
}

HRESULT PLMPublicationsAdapter::RemoveByName(std::string_view identifier) {
  const NUQEntitySR port = PLMFLPPublicationServices::FindPort(this, identifier);
  return port ? Remove(port.Get()) : E_FAIL;
}

HRESULT PLMPublicationsAdapter::RemoveAll() {
  if (IsNull()) return E_FAIL;
  NUQListPtrNUQIPLMClientCoreSpecializedEntity ports;
  ports.AppendAll(PortsOf(this));
  return NUQEntityStore::Current().DeleteEntities(ports);
}

HRESULT PLMPublicationsAdapter::AddFromType(const NUQIType_var& type, std::string_view identifier,
                                            const NUQListValNUQIHyxParm_var& publicParameters,
                                            const NUQListValNUQIHyxParm_var& controlledParameters,
                                            const NUQILinkableObject_var& pointed, PLMIPublication_var& publication) {
  return Add({type, nullptr, identifier, publicParameters, controlledParameters, pointed}, publication);
}

HRESULT PLMPublicationsAdapter::AddFromType(const NUQIType_var& type, std::string_view identifier,
                                            const NUQListValNUQIHyxParm_var& publicParameters,
                                            const NUQListValNUQIHyxParm_var& controlledParameters,
                                            const PLMIOmbVirtualObjectDescriptor& pointed,
                                            PLMIPublication_var& publication) {
  return Add({type, nullptr, identifier, publicParameters, controlledParameters, nullptr, &pointed}, publication);
}

HRESULT PLMPublicationsAdapter::AddFromProxy(const NUQIInstance_var& proxy, std::string_view identifier,
                                             const NUQILinkableObject_var& pointed, PLMIPublication_var& publication) {
  if (!proxy) return E_INVALIDARG;
  return Add({.type = proxy->Type(), .proxy = proxy, .identifier = identifier, .object = pointed}, publication);
}

HRESULT PLMPublicationsAdapter::AddFromProxy(const NUQIInstance_var& proxy, std::string_view identifier,
                                             const PLMIOmbVirtualObjectDescriptor& pointed,
                                             PLMIPublication_var& publication) {
  if (!proxy) return E_INVALIDARG;
  return Add({.type = proxy->Type(), .proxy = proxy, .identifier = identifier, .place = &pointed}, publication);
}

HRESULT PLMPublicationsAdapter::DuplicatePublication(const NUQBaseUnknown* original, std::string_view identifier,
                                                     PLMIPublication_var& publication) {
  if (IsNull()) return E_FAIL;
  if (publication || !Owns(original)) return E_INVALIDARG;
  NUQ_RETURN_IF_FAILED(CheckIdentifier(identifier));
  NUQEntity* copy = NUQEntityStore::Current().Copy(NUQEntity::Of(original), &NUQEntity::Of(this), nullptr);
  if (!copy) return E_FAIL;
  // The identifier was checked above, so the write is accepted.
  std::ignore = copy->Write(NUQAttr::kFunctionalName, identifier);
  publication = copy;
  Announce(copy);
  return S_OK;
}

HRESULT PLMPublicationsAdapter::ReplaceAndRenamePublication(const NUQBaseUnknown* publication,
                                                            const NUQILinkableObject_var& pointed,
                                                            std::string_view identifier) {
  if (IsNull()) return E_FAIL;
  if (!Owns(publication) || !pointed) return E_INVALIDARG;
  NUQEntity& port = NUQEntity::Of(publication);
  if (port.Text(NUQAttr::kFunctionalName) != identifier) NUQ_RETURN_IF_FAILED(CheckIdentifier(identifier));
  NUQ_RETURN_IF_FAILED(NUQPortLink::Point(port, NUQPortLink::PlaceOf(pointed), pointed));
  return port.Write(NUQAttr::kFunctionalName, identifier);
}

bool PLMPublicationsAdapter::Owns(const NUQBaseUnknown* publication) const {
  const NUQEntity* port = NUQEntityAnswers::LoadedAs(NUQPLMCoreType::Port, publication);
  return port && IsEqual(port->Father());
}

NUQIType_var PLMPublicationsAdapter::PortType() const {
  NUQUnicodeString name;
  NUQIType_var type;
  if (SUCCEEDED(GetPortTypeName(name))) {
    // An unknown type leaves the handle null, which is the answer.
    std::ignore =
        NUQGlobalFunctions::GetTypeDictionary()->FindTypeInPackage(name, GetModelerName(), type, /*loadLibrary=*/false);
  }
  return type;
}

HRESULT PLMPublicationsAdapter::CheckIdentifier(std::string_view identifier) const {
  NUQ_RETURN_IF_FAILED(PLMFLPPublicationServices::CheckPublicationIdentifierSyntax(identifier));
  if (!PLMFLPPublicationServices::FindPort(this, identifier)) return S_OK;
  auto error = std::make_shared<NUQInputError>("ProductERR_2302", NUQProductErrorCatalog);
  error->SetNLSDiagnosticParams({identifier});
  return NUQError::GetReturn(NUQReturnKind::Failure, std::move(error));
}

HRESULT PLMPublicationsAdapter::Add(const Request& request, PLMIPublication_var& publication) {
  if (IsNull()) return E_FAIL;
  const NUQIType_var portType = PortType();
  const NUQIType_var type = request.type ? request.type : portType;
  if (publication || !type || !type->IsaKindOf(portType)) return E_INVALIDARG;
  NUQ_RETURN_IF_FAILED(PLMModelerPropertiesServices::CheckProvidedAttributesValues(
      type, request.publicParameters, request.controlledParameters, {NUQAttr::kDiscipline}));
  NUQ_RETURN_IF_FAILED(CheckIdentifier(request.identifier));

  NUQEntitySR port;
  NUQ_RETURN_IF_FAILED(NUQHyxPLMCoreServices::CreatePortFromType(type, GetPublicationModelerKey(), this, port));
  // The identifier was checked above, so the write is accepted.
  std::ignore = NUQEntity::Of(port.Get()).Write(NUQAttr::kFunctionalName, request.identifier);
  // Announced at once, because taking it back is announced too.
  Announce(port.Get());
  NUQ_RETURN_IF_FAILED(
      NUQUndoOnFailure([&] { return Complete(request, type, port); }, [&] { std::ignore = Remove(port.Get()); }));
  publication = port;
  return S_OK;
}

HRESULT PLMPublicationsAdapter::Complete(const Request& request, const NUQIType_var& type, const NUQEntitySR& port) {
  const NUQIAdpEnvironment* environment = nullptr;
  NUQ_RETURN_IF_FAILED(GetCurrentEnvironment(environment));
  NUQ_RETURN_IF_FAILED(NUQHyxPLMCoreServices::FillAttributesFromProxyOrBusinessLogic(
      NUQPLMClientCoreAttrMgr(port.Get(), GetPublicationModelerKey()), type, environment, request.proxy, nullptr));
  NUQ_RETURN_IF_FAILED(ValuateAttributeLists(port.Get(), request.publicParameters, request.controlledParameters));

  const PLMIPublication_var publication = port;
  if (!publication) return E_NOINTERFACE;
  if (request.object) NUQ_RETURN_IF_FAILED(publication->SetPointed(request.object));
  if (request.place) NUQ_RETURN_IF_FAILED(publication->SetPointed(*request.place));
  const NUQIPLMComponent_var representation = RepresentationBehind(NUQEntity::Of(port.Get()));
  return representation ? PrepareRepresentationLoadMode(representation.Get()) : S_OK;
}

void PLMPublicationsAdapter::Announce(const NUQBaseUnknown* port) const {
  const PLMIMacroModelerAccess_var modeler = AnnouncesCreation() ? port : nullptr;
  if (!modeler) return;
  const NUQString channel = modeler->GetMacroModelerName();
  // The announcement is a notice; the port is made.
  std::ignore = NUQPLMCommonPrivateEventServices(channel).LogPLMEvent(this, port, NUQPLMModelerEventEntityType::Port,
                                                                      NUQPLMModelerEventActionType::Create, true);
}
