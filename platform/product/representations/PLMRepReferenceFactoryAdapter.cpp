/*
 * Turns four kinds of creation call into one `PLMRepStorage::Request` and runs it through a single
 * private step. The public methods refuse what only they can judge, such as an empty authoring
 * type or a null proxy. The shared step then checks the type against the modeler's answers,
 * collects the authorized attributes, may have first values computed, and leaves the creation and
 * the writing of values to `PLMRepStorage`.
 */
#include "PLMRepReferenceFactoryAdapter.h"

#include "NUQHyxPLMCoreServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQPLMTypeNames.h"
#include "PLMRepStorage.h"

HRESULT PLMRepReferenceFactoryAdapter::CreateRepresentationReferenceWithAuthoringFromType(
    const NUQIAdpEnvironment* environment, const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
    std::string_view authoringType, PLMIRepReference*& representation, const NUQBRExtraParameters* occasion) {
  if (authoringType.empty()) return E_INVALIDARG;
  return Create({.type = type, .parameters = parameters, .authoringType = authoringType}, environment, occasion,
                representation);
}

HRESULT PLMRepReferenceFactoryAdapter::CreateRepresentationReferenceWithAuthoringFromProxy(
    const NUQIAdpEnvironment* environment, const NUQIInstance_var& proxy, const NUQListValNUQIHyxParm_var& parameters,
    std::string_view authoringType, PLMIRepReference*& representation) {
  if (!proxy || authoringType.empty()) return E_INVALIDARG;
  // The type comes from the proxy itself, so the two cannot disagree. A null type is still refused
  // in `Create`.
  return Create({.type = proxy->Type(), .proxy = proxy, .parameters = parameters, .authoringType = authoringType},
                environment, nullptr, representation);
}

HRESULT PLMRepReferenceFactoryAdapter::CreateRepresentationReferenceWithNonORMEXContentFromType(
    const NUQIAdpEnvironment* environment, const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
    std::string_view documentType, std::string_view documentPath, PLMIRepReference*& representation,
    const NUQBRExtraParameters* occasion) {
  if (documentType.empty()) return E_INVALIDARG;
  return Create({.type = type, .parameters = parameters, .documentType = documentType, .documentPath = documentPath},
                environment, occasion, representation);
}

HRESULT PLMRepReferenceFactoryAdapter::CreateRepresentationReferenceWithoutAuthoringFromProxy(
    const NUQIInstance_var& proxy, const NUQListValNUQIHyxParm_var& parameters, const NUQIAdpEnvironment* environment,
    PLMIRepReference*& representation) {
  if (!proxy) return E_INVALIDARG;
  // With neither an authoring nor a document type, the modeler is asked for the required type with
  // an empty format, and the reference gets no main stream.
  return Create({.type = proxy->Type(), .proxy = proxy, .parameters = parameters}, environment, nullptr,
                representation);
}

NUQIType_var PLMRepReferenceFactoryAdapter::GetBaseRepType() const {
  return NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::kRepReference);
}

HRESULT PLMRepReferenceFactoryAdapter::Create(PLMRepStorage::Request request, const NUQIAdpEnvironment* environment,
                                              const NUQBRExtraParameters* occasion,
                                              PLMIRepReference*& representation) const {
  // `representation` must come in null, so a pointer that the caller still holds is never
  // overwritten.
  if (representation || !request.type || !request.type->IsaKindOf(GetBaseRepType())) return E_INVALIDARG;
  if (GetModelerName(request.type->Name()).empty()) return E_INVALIDARG;
  NUQUnicodeString required;
  // The authoring type decides when there is one, otherwise the document type does.
  NUQ_RETURN_IF_FAILED(
      GetRepReferenceType(required, request.authoringType.empty() ? request.documentType : request.authoringType));
  NUQ_RETURN_IF_FAILED(PLMRepStorage::CheckKind(request.type, required));

  // This must precede `CreateReference`, which refuses a parameter whose attribute is neither
  // writable nor authorized.
  SetAdditionalAuthorizedControlledAttributes(request.authorized);
  if (!request.proxy && UsesBusinessLogic()) {
    // The rule gets the address of the request's own parameter list, so whatever it puts there is
    // checked and written like the caller's values.
    NUQ_RETURN_IF_FAILED(NUQHyxPLMCoreServices::InitializeAttributesWithBusinessLogic(
        request.type, environment, request.proxy, occasion, &request.parameters));
  }
  NUQOmxSR<NUQEntity> created;
  NUQ_RETURN_IF_FAILED(PLMRepStorage::CreateReference(request, nullptr, created));
  return created->QueryInterface(representation);
}
