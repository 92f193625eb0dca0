/*
 * Creates representations under a product reference, from a type or from a proxy. The AddRep
 * methods complete the given parameters with standard values and pass them on in a single call to
 * the aggregated-representations interface of the same object. CreateRepresentation works in
 * stages instead: it checks the proxy's type, separates the parameters by how they may be written,
 * creates with the controlled ones, then adds extensions and writes the public ones. Its private
 * helper chooses the way of creation from the edition parameters.
 */
#include "NUQHyxPLMCoreServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQIPLMInternalBasicRepresentations.h"
#include "NUQIPrdRepresentations.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdExtensionServices.h"
#include "NUQPrdRepCreation.h"
#include "NUQPsiAttributesServices.h"
#include "NUQRegistration.h"
#include "PLMIAggregatedRepresentations.h"

namespace {

using NUQPrdRepCreation::Outcome;
using NUQPrdRepCreation::WithStandardValues;

// Tells two failures apart: E_FAIL when the proxy or the base type is absent, E_INVALIDARG when
// the proxy's type was found but is not a representation reference type. An error from the
// retrieval itself is passed on unchanged.
HRESULT GetRepresentationTypeOf(const NUQBaseUnknown_var& proxy, NUQIType_var& type) {
  const NUQIType_var base = NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::kRepReference);
  if (!proxy || !base) return E_FAIL;
  NUQ_RETURN_IF_FAILED(NUQHyxPLMCoreServices::RetrieveTypeFromProxy(proxy, type));
  return type && type->IsaKindOf(base) ? S_OK : E_INVALIDARG;
}

// Works on the list that the caller's own controlled parameters are already in, so the values
// appended here join them in the same creation call.
void AppendControlledValues(const NUQPrdModelerEditionParameters& edition, const NUQIInstance_var& proxy,
                            NUQListValNUQIHyxParm_var& controlled) {
  using Services = NUQPsiAuthorizedControlledAttributesServices;
  // These only append the standard values; they answer S_OK.
  if (edition.IsAMandatory3DPartShape()) std::ignore = Services::Valuate3DShapeMandatoryAttribute(controlled);
  if (edition.IsRepresentationNatureToValuate()) {
    std::ignore = Services::CheckAndValuateRepresentationNatureAttribute(proxy, controlled);
  }
  // At most one usage is appended: an edition that answers yes to both questions gets the part
  // usage.
  if (edition.IsRepresentationA3DPartShape()) {
    std::ignore = Services::Valuate3DPartUsageAttribute(controlled);
  } else if (edition.IsRepresentationA3DRepShape()) {
    std::ignore = Services::Valuate3DShapeUsageAttribute(controlled);
  }
}

}  // namespace

/// Creates the representations that belong to a product reference.
class NUQEPrdRepresentations final : public NUQIPrdRepresentations {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT AddRepWithAuthoringFromType(const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
                                      std::string_view authoringType, bool setUsage, bool setNature,
                                      PLMIRepReference_var& representation,
                                      const NUQBRExtraParameters* occasion) override {
    // Creation from a type has no proxy to offer, hence the null here and in the non-ORMEX
    // variant; the proxy variant passes its own.
    const auto values = WithStandardValues(parameters, nullptr, setUsage, setNature);
    return Outcome(Aggregated()->AddRepresentationWithAuthoringFromType(nullptr, type, values, authoringType,
                                                                        representation.Out(), occasion),
                   representation);
  }

  HRESULT AddRepWithAuthoringFromProxy(const NUQIInstance_var& proxy, const NUQListValNUQIHyxParm_var& parameters,
                                       std::string_view authoringType, bool setUsage, bool setNature,
                                       PLMIRepReference_var& representation) override {
    const auto values = WithStandardValues(parameters, proxy, setUsage, setNature);
    return Outcome(Aggregated()->AddRepresentationWithAuthoringFromProxy(nullptr, proxy, values, authoringType,
                                                                         representation.Out()),
                   representation);
  }

  HRESULT AddRepWithNonORMEXContentFromType(const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
                                            std::string_view documentType, std::string_view documentPath, bool setUsage,
                                            bool setNature, PLMIRepReference_var& representation,
                                            const NUQBRExtraParameters* occasion) override {
    const auto values = WithStandardValues(parameters, nullptr, setUsage, setNature);
    return Outcome(Aggregated()->AddRepresentationReferenceWithNonORMEXContentFromType(
                       nullptr, type, values, documentType, documentPath, representation.Out(), occasion),
                   representation);
  }

  HRESULT CreateRepresentation(const NUQBaseUnknown_var& proxy, const NUQListValNUQIHyxParm_var& parameters,
                               const NUQListValNUQIType_var& extensionTypes, const NUQPrdEditionParameters& edition,
                               PLMIRepReference_var& representation) override {
    // The caller must hand in an empty handle; one that already holds a representation is refused
    // before anything is created.
    if (representation) return E_FAIL;
    NUQIType_var type;
    NUQ_RETURN_IF_FAILED(GetRepresentationTypeOf(proxy, type));
    NUQListValNUQIHyxParm_var writable;
    NUQListValNUQIHyxParm_var controlled;
    NUQListValNUQIHyxParm_var unknown;
    // The two kinds of value are written at different times: controlled ones go into the creation
    // call, writable ones are set on the finished entity. They have to be parted before either
    // step.
    NUQ_RETURN_IF_FAILED(NUQPsiAttributesServices::SplitListIntoPublicAndControlledLists(type, parameters, writable,
                                                                                         controlled, unknown));
    // A single parameter that the type does not know refuses the whole request, while nothing
    // exists yet.
    if (!unknown.IsEmpty()) return E_INVALIDARG;
    // This has to stand between the split, which fills `controlled`, and the creation, which
    // consumes it; values appended later would not reach the new representation.
    AppendControlledValues(edition.GetModelerParameters(), proxy, controlled);

    PLMIRepReference_var created;
    // A call that succeeds without delivering an object counts as a failure too. The caller sees
    // E_FAIL whatever the underlying error was.
    if (FAILED(Create(proxy, controlled, edition.GetModelerParameters(), created.Out())) || !created) return E_FAIL;
    // An extension that cannot be added does not fail the creation.
    if (!extensionTypes.IsEmpty()) std::ignore = NUQPrdExtensionServices::AddExtension_BULK(created, extensionTypes);
    const HRESULT result = NUQPsiAttributesServices::ValuatePublicList(NUQEntitySR(created).Get(), writable);
    if (FAILED(result)) return E_FAIL;
    // The caller's handle is filled only after the last check, so each failing return above leaves
    // it empty, as it was on entry.
    representation = std::move(created);
    return result;
  }

 private:
  PLMIAggregatedRepresentations_var Aggregated() const { return this; }

  // The order of the tests is a ranking. An edition with both an authoring type and a document
  // type is created with authoring, and its document type and path are ignored; one with neither
  // gets a representation without authoring.
  HRESULT Create(const NUQIInstance_var& proxy, const NUQListValNUQIHyxParm_var& controlled,
                 const NUQPrdModelerEditionParameters& edition, PLMIRepReference*& created) const {
    if (!edition.GetAuthoringType().IsEmpty()) {
      return Aggregated()->AddRepresentationWithAuthoringFromProxy(nullptr, proxy, controlled,
                                                                   edition.GetAuthoringType(), created);
    }
    if (!edition.GetDocumentType().IsEmpty()) {
      return Aggregated()->AddRepresentationReferenceWithNonORMEXContentFromProxy(
          nullptr, proxy, controlled, edition.GetDocumentType(), edition.GetDocumentPath(), created);
    }
    const NUQIPLMInternalBasicRepresentations_var basic = this;
    return basic->AddRepresentationWithoutAuthoringFromProxy(proxy, controlled, nullptr, created);
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdRepresentations, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPrdRepresentations, NUQEPrdRepresentations);
