/*
 * Answers and changes where an occurrence, given as a path of instances, is positioned and whether
 * it may be moved. A position is a matrix on the relation from the first instance to the rest of
 * the path; repositionability is the mere existence of a relation from the first instance's father
 * to the whole path. Setters run their checks before creating a relation, and break one they made
 * if the next step fails. Queries put their answer in an output argument, so S_OK with false is a
 * normal no.
 */
#include "NUQPrdPMRTargetBaseImpl.h"

#include "NUQDiagnostics.h"
#include "NUQIPLMRepositionedFreeze.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQIRepositionableFactory.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPrdAttributesServices.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdPGPConstants.h"
#include "NUQPrdPMRInternals.h"
#include "NUQPrdRefuse.h"
#include "NUQPrdSRPathServices.h"
#include "NUQRegistration.h"

using PMR::internals::AreAllSuffixesRepositionable;
using PMR::internals::FindLongestRepositioning;
using PMR::internals::GetRepositionabilityChainSize;

NUQ_DEFINE_PLAIN(NUQPrdPMRInstTarget, "NUQNull");
NUQ_BIND_TIE(NUQIPrdPMRRepositionable, NUQPrdPMRInstTarget);

// Only the occurrence type offers NUQIPrdPMRTarget, since a position needs at least two instances.
NUQ_DEFINE_PLAIN(NUQPrdPMROccTarget, "NUQNull");
NUQ_BIND_TIE(NUQIPrdPMRTarget, NUQPrdPMROccTarget);
NUQ_BIND_TIE(NUQIPrdPMRRepositionable, NUQPrdPMROccTarget);

namespace {

constexpr std::string_view kCoveredByLegacyModel = "ProductERR_2323";

bool CheckPathOfInstances(const NUQOmxList<NUQBaseUnknown>& path, int minSize) {
  // Each element is converted to NUQIPLMNavInstance, so a null or another kind of object makes the
  // path invalid.
  return path.Size() >= minSize &&
         std::all_of(path.begin(), path.end(), [](const NUQIPLMNavInstance_var& instance) { return !!instance; });
}

bool HasLegacyMarker(const NUQIPsiModelAttributes_var& attributes, std::string_view marker) {
  bool isRaised = false;
  if (attributes && SUCCEEDED(attributes->GetBooleanSva(marker, isRaised))) return isRaised;
  // An unreadable marker is reported and then counts as not raised.
  NUQFatalErrorSimple(NUQString(marker) + " can be read");
  return false;
}

}  // namespace

NUQPrdPMRTargetBaseImpl::NUQPrdPMRTargetBaseImpl(NUQOmxList<NUQBaseUnknown>&& path, std::size_t minSize)
    : _POFI(std::move(path)) {
  // Tests the member, as path has already been moved from.
  NUQOmxAssert(_POFI.size() >= minSize, "_POFI.size() >= minSize");
}

NUQPrdPMRTargetBaseImpl::NUQPrdPMRTargetBaseImpl(const NUQPrdPMRTargetBaseImpl& other)
    : NUQBaseUnknown(), _POFI(other._POFI) {}

NUQOmxSR<NUQIPrdPMRTarget> NUQPrdPMRTargetBaseImpl::MakePMRTarget(NUQOmxList<NUQBaseUnknown> path) {
  if (!CheckPathOfInstances(path, 2)) return nullptr;
  return NUQOmxSR<NUQIPrdPMRTarget>(NUQMake<NUQPrdPMROccTarget>(std::move(path)));
}

NUQOmxSR<NUQIPrdPMRRepositionable> NUQPrdPMRTargetBaseImpl::MakePMRRepositionable(NUQOmxList<NUQBaseUnknown> path) {
  if (!CheckPathOfInstances(path, 1)) return nullptr;
  if (path.Size() == 1) return NUQOmxSR<NUQIPrdPMRRepositionable>(NUQMake<NUQPrdPMRInstTarget>(*path.First()));
  return NUQOmxSR<NUQIPrdPMRRepositionable>(NUQMake<NUQPrdPMROccTarget>(std::move(path)));
}

NUQOmxSR<NUQIPrdPMRRepositionable> NUQPrdPMRTargetBaseImpl::MakePMRRepositionable(NUQIPLMNavInstance& instance) {
  return NUQOmxSR<NUQIPrdPMRRepositionable>(NUQMake<NUQPrdPMRInstTarget>(instance));
}

HRESULT NUQPrdPMRTargetBaseImpl::IsRepositioned(NUQMathTransformation& position, bool& isRepositioned) const {
  isRepositioned = false;
  bool hasPosition = false;
  NUQ_RETURN_IF_FAILED(HasPositionMatrix(position, hasPosition));
  // A stored matrix counts only while the path below the first instance is repositionable;
  // position is filled in either case.
  return hasPosition ? IsAncestorRepositionable(isRepositioned) : S_OK;
}

HRESULT NUQPrdPMRTargetBaseImpl::SetPosition(const NUQMathTransformation& position) {
  NUQFLPValidTransfoMatrix valid;
  NUQ_RETURN_IF_FAILED(NUQFLPValidTransfoMatrix::TryMakeValidMatrix(position, NUQFLP_InMillimeters, valid));
  return SetPosition(valid);
}

HRESULT NUQPrdPMRTargetBaseImpl::SetPosition(const NUQFLPValidTransfoMatrix& position) {
  // The length test comes first because the steps after it work on the path below the first
  // instance.
  NUQ_RETURN_IF_FAILED(CheckIsOccurrence());
  NUQ_RETURN_IF_FAILED(CheckAncestorIsNotOldPMRRepositionable());
  if (ArePMRRepositionsFrozen()) return E_FAIL;
  NUQ_RETURN_IF_FAILED(CheckAncestorIsRepositionable());

  bool isNew = false;
  const PLMLinkFacade relation = GetOrCreatePMRSROnFirstInst(isNew);
  if (!relation) return E_FAIL;
  const HRESULT result = NUQPrdAttributesServices::WritePMRMatrix(PLMLinkFacade(relation), position);
  // A relation without a matrix would fail every later read of the occurrence.
  // The write's failure is the answer; breaking the relation only tidies up.
  if (FAILED(result) && isNew) std::ignore = relation.Break();
  return result;
}

HRESULT NUQPrdPMRTargetBaseImpl::UnsetPosition() {
  NUQ_RETURN_IF_FAILED(CheckIsOccurrence());
  // There is no ancestor check here, so a position can still be removed after the
  // repositionability that allowed it has gone.
  if (ArePMRRepositionsFrozen()) return E_FAIL;

  std::unique_ptr<PLMLinkFacade> relation;
  NUQ_RETURN_IF_FAILED(TryFindPMRSROnFirstInst(relation));
  // Nothing stored means nothing to do: S_OK, with no change announced.
  return relation ? BreakAndAnnounce(*relation) : S_OK;
}

HRESULT NUQPrdPMRTargetBaseImpl::CanBeRepositioned(bool& canBe) const {
  NUQOmxAssert(_POFI.size() >= 2, "_POFI.size() >= 2");
  canBe = false;
  // A freeze is not an error here: canBe stays false with S_OK, where SetPosition answers E_FAIL.
  return ArePMRRepositionsFrozen() ? S_OK : IsAncestorRepositionable(canBe);
}

HRESULT NUQPrdPMRTargetBaseImpl::TryGetLongestPMRRepositioned(NUQMathTransformation& position, bool& found) const {
  return FindLongestRepositioning(_POFI, position, found);
}

HRESULT NUQPrdPMRTargetBaseImpl::IsRepositionable(bool& isRepositionable) const {
  // Passes the whole path, while IsAncestorRepositionable leaves out the first instance: a, b, c
  // here, b, c there.
  return AreAllSuffixesRepositionable(_POFI, isRepositionable);
}

HRESULT NUQPrdPMRTargetBaseImpl::SetRepositionable() {
  NUQ_RETURN_IF_FAILED(CheckAncestorIsNotOldPMRRepositionable());
  NUQ_RETURN_IF_FAILED(CheckAncestorIsRepositionable());
  return GetOrCreatePMRSROnFatherRef() ? S_OK : E_FAIL;
}

HRESULT NUQPrdPMRTargetBaseImpl::UnsetRepositionable() {
  std::unique_ptr<PLMLinkFacade> relation;
  NUQ_RETURN_IF_FAILED(TryFindPMRSROnFatherRef(relation));
  return relation ? BreakAndAnnounce(*relation) : S_OK;
}

HRESULT NUQPrdPMRTargetBaseImpl::CanBeRepositionable(bool& canBe) const { return CanBeOverloaded(canBe); }

HRESULT NUQPrdPMRTargetBaseImpl::TryGetLongestMovableOcc_FixedContext(std::size_t& length) const {
  if (_POFI.size() < 2) {
    length = 0;
    return S_OK;
  }
  const NUQNavReferenceSR reference = ReferenceOf(_POFI.First());
  if (!reference) return E_FAIL;
  bool grantsAny = false;
  // Without a relation of this kind on the first instance's reference no length is tried, and the
  // answer is 0.
  NUQ_RETURN_IF_FAILED(
      NUQPrdSRServices::HasAnySemanticRelation(*reference, NUQPrdPGPConstants::SR_ON_REF_PMR_PATH, grantsAny));

  // Tries the longest stretch below the first instance, then shortens it from the end, so the
  // first success is the longest. For a, b, c, d it tests b, c, d, then b, c, then b; the bound
  // keeps the tested range from becoming empty.
  for (auto end = _POFI.end(); grantsAny && end != _POFI.begin() + 1; --end) {
    bool isMovable = false;
    NUQ_RETURN_IF_FAILED(AreAllSuffixesRepositionable({_POFI.begin() + 1, end}, isMovable));
    if (isMovable) {
      // Counts the first instance too: success on b, c gives 3.
      length = end - _POFI.begin();
      return S_OK;
    }
  }
  length = 0;
  return S_OK;
}

HRESULT NUQPrdPMRTargetBaseImpl::TryGetLongestRepositionabilityChain(std::size_t& levels) const {
  return GetRepositionabilityChainSize(_POFI, levels);
}

HRESULT NUQPrdPMRTargetBaseImpl::CheckIsOccurrence() const {
  if (_POFI.size() >= 2) return S_OK;
  NUQFatalErrorSimple("_POFI.size() >= 2");
  return E_FAIL;
}

HRESULT NUQPrdPMRTargetBaseImpl::CheckAncestorIsNotOldPMRRepositionable() const {
  // With one instance there is nothing below the first, so the legacy factory is not asked.
  if (_POFI.size() == 1) return S_OK;
  const NUQIRepositionableFactory_var legacy = NUQGetRepositionableFactory();
  if (!legacy) return E_FAIL;

  bool isCovered = false;
  NUQ_RETURN_IF_FAILED(legacy->IsRepositionableInContext({_POFI.begin() + 1, _POFI.end()}, isCovered));
  return isCovered ? NUQPrdRefuse(kCoveredByLegacyModel) : S_OK;
}

HRESULT NUQPrdPMRTargetBaseImpl::CheckAncestorIsRepositionable() const {
  bool canBe = false;
  NUQ_RETURN_IF_FAILED(CanBeOverloaded(canBe));
  return canBe ? S_OK : E_FAIL;
}

HRESULT NUQPrdPMRTargetBaseImpl::CanBeOverloaded(bool& canBe) const {
  canBe = false;
  return IsAncestorRepositionable(canBe);
}

HRESULT NUQPrdPMRTargetBaseImpl::IsAncestorRepositionable(bool& isRepositionable) const {
  return AreAllSuffixesRepositionable(BelowFirst(), isRepositionable);
}

bool NUQPrdPMRTargetBaseImpl::ArePMRRepositionsFrozen() const {
  const NUQIPLMRepositionedFreeze_var freeze = _POFI.First();
  // An instance without the freeze interface counts as not frozen.
  return freeze && freeze->IsFrozen();
}

HRESULT NUQPrdPMRTargetBaseImpl::HasPositionMatrix(NUQMathTransformation& position, bool& hasOne) const {
  hasOne = false;
  NUQ_RETURN_IF_FAILED(CheckIsOccurrence());
  std::unique_ptr<PLMLinkFacade> relation;
  NUQ_RETURN_IF_FAILED(TryFindPMRSROnFirstInst(relation));
  // No relation is a valid state without a position; a relation whose matrix cannot be read is a
  // failure.
  if (!relation) return S_OK;

  NUQ_RETURN_IF_FAILED(NUQPrdAttributesServices::ReadPMRMatrix(*relation, position));
  hasOne = true;
  return S_OK;
}

HRESULT NUQPrdPMRTargetBaseImpl::TryFindPMRSROnFirstInst(std::unique_ptr<PLMLinkFacade>& relation) const {
  // Success with an empty relation means none exists, so callers must test both.
  return NUQPrdSRServices::FindSR(&FirstInstance(), BelowFirst(), NUQPrdPGPConstants::SR_ON_INST_PMR_ROLE, relation);
}

HRESULT NUQPrdPMRTargetBaseImpl::TryFindPMRSROnFatherRef(std::unique_ptr<PLMLinkFacade>& relation) const {
  const NUQNavReferenceSR father = FatherOf(_POFI.First());
  if (!father) return E_FAIL;
  return NUQPrdSRServices::FindSR(father.Get(), _POFI, NUQPrdPGPConstants::SR_ON_REF_PMR_ROLE, relation);
}

PLMLinkFacade NUQPrdPMRTargetBaseImpl::GetOrCreatePMRSROnFirstInst(bool& isNew) {
  if (HasLegacyMarker(_POFI.First(), NUQAttr::kHasInstanciationValue)) {
    // Records the refusal as the current error; the empty relation tells the caller.
    std::ignore = NUQPrdRefuse(kCoveredByLegacyModel);
    return {};
  }
  std::unique_ptr<PLMLinkFacade> found;
  // A failed search is not the same as finding none: creating here could add a second relation
  // beside an existing one.
  if (FAILED(TryFindPMRSROnFirstInst(found))) return {};
  // Also true when CreateSR then fails, so the caller has to test the relation first.
  isNew = !found;
  return found ? *found
               : NUQPrdSRServices::CreateSR(&FirstInstance(), BelowFirst(), NUQPrdPGPConstants::SR_ON_INST_PMR_PATH);
}

PLMLinkFacade NUQPrdPMRTargetBaseImpl::GetOrCreatePMRSROnFatherRef() {
  const NUQNavReferenceSR father = FatherOf(_POFI.First());
  if (!father) {
    NUQFatalErrorSimple("spRef");
    return {};
  }
  if (HasLegacyMarker(father, NUQAttr::kHasInstanciationDefinition)) {
    // Records the refusal as the current error; the empty relation tells the caller.
    std::ignore = NUQPrdRefuse(kCoveredByLegacyModel);
    return {};
  }
  std::unique_ptr<PLMLinkFacade> found;
  if (FAILED(TryFindPMRSROnFatherRef(found))) return {};
  // Finding an existing relation changes nothing, so nothing is announced; only a new one goes
  // through AnnounceChange.
  if (found) return *found;

  PLMLinkFacade relation = NUQPrdSRServices::CreateSR(father.Get(), _POFI, NUQPrdPGPConstants::SR_ON_REF_PMR_PATH);
  if (relation && SUCCEEDED(AnnounceChange())) return relation;
  // The relation just made goes again; the empty answer tells the caller.
  std::ignore = relation.Break();
  return {};
}

HRESULT NUQPrdPMRTargetBaseImpl::AnnounceChange() {
  // Stamps the first instance but logs the modification on the last one; for a path of one they
  // are the same.
  NUQ_RETURN_IF_FAILED(NUQPrdChangeUpdateStamp(FirstInstance()));
  return NUQPrdSRServices::details::_LogModifyOnInstForPMR(_POFI.Last().Get());
}

HRESULT NUQPrdPMRTargetBaseImpl::BreakAndAnnounce(const PLMLinkFacade& relation) {
  // Announced only after the break has succeeded. If the announcement fails, that failure is
  // returned although the relation is already gone.
  NUQ_RETURN_IF_FAILED(relation.Break());
  return AnnounceChange();
}
