/*
 * Manages two roles of a product reference that exclude each other: being deformable, marked by an
 * extension, and being deformed from a source, recorded as a semantic relation to it. Each
 * operation that starts or ends a role first checks the other one, and a source must itself be
 * deformable. The relation is created, counted and read under the same path name. The free
 * function at the end removes the mark without looking at relations.
 */
#include "NUQDiagnostics.h"
#include "NUQIInstanceDelegation.h"
#include "NUQIPLMClientCoreExtendable.h"
#include "NUQIPLMPrd3DPart.h"
#include "NUQIPrdDeformabilityTarget.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMBaseExtensionsServices.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdActivation.h"
#include "NUQPrdModelerKey.h"
#include "NUQPrdPositioningReaders.h"
#include "NUQPrdRefuse.h"
#include "NUQPrdSRPathServices.h"
#include "NUQPrdUnsetDeformable.h"
#include "NUQRegistration.h"
#include "NUQSemanticRelationNames.h"
#include "PLMIAggregatedRepresentations.h"

namespace {

NUQPLMTypeH DeformableType() { return NUQPLMTypeH(NUQTypeName::kDeformableExtension, NUQPLMRepositoryName_Null); }

/// One at most, unless the stored data is damaged.
std::vector<PLMLinkFacade> LinksToSourceOf(const NUQIPC2Component_var& reference) {
  NUQOmxAssert(reference != nullptr, "spPC2Component");
  reference->SetModelerKey(kPrdModelerKey);
  const int count = reference->CountSRs(NUQSRPathName::kDeformedFrom);
  // Surplus links are reported but still returned, so that GetDeformedFrom can answer that the
  // link is unreadable and UnsetDeformedFrom can break them all.
  if (count > 1) NUQOmxReportAssertion("size == 0 || size == 1");

  std::vector<PLMLinkFacade> links;
  // Positions count from 1.
  for (int position = 1; position <= count; ++position) {
    links.push_back(reference->GetSR(NUQSRPathName::kDeformedFrom, position));
  }
  return links;
}

bool HaveSameType(const NUQIInstance_var& left, const NUQIInstance_var& right) {
  const NUQIType_var leftType = left ? left->Type() : nullptr;
  const NUQIType_var rightType = right ? right->Type() : nullptr;
  // A subtype passes only one of the two tests, so both together demand the same type. A type that
  // cannot be had counts as different.
  return leftType && rightType && leftType->IsaKindOf(rightType) && rightType->IsaKindOf(leftType);
}

bool Is3DPart(const NUQBaseUnknown_var& reference) {
  const PLMIAggregatedRepresentations_var representations = NUQIPLMPrd3DPart_var(reference);
  PLMIIterator_var iterator;
  if (!representations || FAILED(representations->Iterator(iterator.Out())) || !iterator) return false;

  for (NUQBaseUnknown_var next; SUCCEEDED(iterator->Next(next)) && next;) {
    const NUQIInstance_var representation = next;
    const NUQIValue_var usage = representation ? representation->GetValue(NUQAttr::kUsage) : nullptr;
    // One representation with this usage is enough.
    if (usage && usage->AsString() == NUQAttrValue::kUsage3DPart) return true;
  }
  return false;
}

NUQListValNUQUnicodeString CADOriginsOf(const NUQBaseUnknown* reference) {
  NUQBaseUnknown_var extension;
  // A reference without the extension has no CAD origins.
  std::ignore = NUQPLMBaseExtensionsServices::GetExtensionByName(reference, NUQTypeName::kXCADExtension, extension);
  const NUQIInstanceDelegation_var attributes = extension;
  const NUQIValue_var value = attributes ? attributes->GetValue(NUQAttr::kCADOrigin) : nullptr;
  if (!value || !value->AsList()) return {};

  NUQListValNUQUnicodeString origins;
  for (const NUQIValue_var& item : *value->AsList()) {
    // Empty entries are dropped, so a list of nothing but empty strings compares equal to having
    // no origin.
    if (item && !item->AsString().IsEmpty()) origins.Append(item->AsString());
  }
  return origins;
}

HRESULT CheckLikeness(const NUQBaseUnknown* deformed, const NUQBaseUnknown* source) {
  if (!HaveSameType(deformed, source)) return NUQPrdRefuse("ProductERR_3102");
  if (Is3DPart(deformed) != Is3DPart(source)) return NUQPrdRefuse("ProductERR_3103");
  const NUQListValNUQUnicodeString origins = CADOriginsOf(deformed);
  // The size is tested on one side only, since equality gives the other the same size. No origin
  // on both sides passes, as does the same single one; two origins are refused even when both
  // sides agree.
  return origins.Size() <= 1 && origins == CADOriginsOf(source) ? S_OK : NUQPrdRefuse("ProductERR_3104");
}

}  // namespace

class NUQEPrdDeformabilityTarget_Ref final : public NUQIPrdDeformabilityTarget {
  NUQ_DECLARE_CLASS;

 public:
  bool IsDeformable() const override {
    const NUQIPC2Component_var component = this;
    return component && component->FindExtension(DeformableType());
  }

  HRESULT SetDeformable() override {
    // This test comes before the one for an existing mark, so a deformed reference is refused in
    // any case, while marking a deformable one again is a success without effect.
    if (IsDeformed()) return E_INVALIDARG;
    const NUQIPLMClientCoreExtendable_var extendable = this;
    if (!extendable) return E_UNEXPECTED;
    if (IsDeformable()) return S_OK;

    NUQIPLMClientCoreExtension_var mark;
    NUQ_RETURN_IF_FAILED(extendable->CreateExtension(DeformableType(), mark));
    NUQOmxAssert(mark != nullptr, "spCreatedExtension");
    return S_OK;
  }

  DeformedFrom GetDeformedFrom() const override {
    const std::vector<PLMLinkFacade> links = LinksToSourceOf(this);
    // No link means an empty source. Several links, or one whose target cannot be read, give an
    // unreadable link instead, so damaged data is not taken for a reference without a source.
    if (links.empty()) return Source();
    if (links.size() > 1) return UnreadableLink();
    NUQOmxAssert(!links.front().IsNull(), "!optSR->IsNull()");

    // The link has the form of a positioning specification: it points at one reference.
    const Source source = NUQPrdPositioningSRServices::ReadPositioningSpecTarget(links.front());
    return source ? DeformedFrom(source) : UnreadableLink();
  }

  HRESULT SetDeformedFrom(NUQIPrdDeformabilityTarget* source) override {
    // A reference that already has a source is refused as well; to change the source, the old link
    // must be unset first.
    if (IsDeformable() || IsDeformed() || !source || !source->IsDeformable()) return E_INVALIDARG;
    if (NUQPrdActivation::IsDeformabilityEnsuredByIntegrityRules()) NUQ_RETURN_IF_FAILED(CheckLikeness(this, source));

    const NUQListValNUQBaseUnknown_var path{source};
    return NUQPrdSRServices::CreateSR(this, path, PrdSRPathName(NUQSRPathName::kDeformedFrom)) ? S_OK : E_UNEXPECTED;
  }

  HRESULT UnsetDeformedFrom() override {
    if (IsDeformable()) return E_INVALIDARG;
    // All links were fetched before the first is broken, so no position shifts during the loop. A
    // failure stops it and leaves the remaining links in place; having no link is a success.
    for (const PLMLinkFacade& link : LinksToSourceOf(this)) NUQ_RETURN_IF_FAILED(link.Break());
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdDeformabilityTarget_Ref, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPrdDeformabilityTarget, NUQEPrdDeformabilityTarget_Ref);

HRESULT Unsafe_UnsetDeformableImpl(NUQBaseUnknown* reference) {
  const NUQIPC2Component_var component = reference;
  const NUQIPLMClientCoreExtendable_var extendable = reference;
  if (!component || !extendable) return E_UNEXPECTED;
  const NUQIPLMClientCoreExtension_var mark = component->FindExtension(DeformableType());
  // A reference without the mark is already in the wanted state.
  return mark ? extendable->RemoveExtension(mark.Get()) : S_OK;
}
