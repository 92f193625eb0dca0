/*
 * Reads and maintains the semantic relations that carry repositioning: a reference grants the
 * right to reposition a path below it, and an instance holds the position given to such a path. A
 * repositioning counts only if each suffix of its pointed path is granted by the father of that
 * suffix's first instance. GrantOf answers this for one suffix; the functions in PMR build on it
 * to test a path, measure its granted tail, find the position in force or list occurrences.
 * Relations are reached by 1-based position after CountSRs has prepared the owner.
 */
#include "NUQPrdSRServices.h"

#include "NUQDiagnostics.h"
#include "NUQILinkableObject.h"
#include "NUQIOmbVirtualObject.h"
#include "NUQIPrdRepInstance.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMClientCoreCnxCollectionMgr.h"
#include "NUQPLMCommonPrivateEventServices.h"
#include "NUQPrdAttributesServices.h"
#include "NUQPrdModelerKey.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdPGPConstants.h"
#include "NUQPrdSRPathServices.h"

namespace {

using Path = NUQOmxList<NUQBaseUnknown>;

// A virtual object yields its instances, rep instance and target itself. A plain component is
// sorted by kind, as a path element or as the rep instance, and anything else fails.
HRESULT Designate(const NUQILinkableObject_var& pointed, NUQOmbDesignation& designation) {
  if (const NUQIOmbVirtualObject_var virtualObject = pointed) {
    NUQ_RETURN_IF_FAILED(virtualObject->GetPathOfFirstInstances(designation.components));
    NUQ_RETURN_IF_FAILED(virtualObject->GetRepInstance(designation.repInstance.Out()));
    return virtualObject->GetTarget(designation.target.Out());
  }

  const NUQIPLMComponent_var component = pointed;
  if (AsNavInstance(component)) {
    designation.components.Append(component);
  } else if (NUQIPrdRepInstance_var(component)) {
    designation.repInstance = component;
  } else {
    return E_FAIL;
  }
  return S_OK;
}

/// What the father of a suffix's first instance says about repositioning the suffix.
enum class Grant { NoFather, None, Granted, Duplicated };

/// True only when the object is loaded and no relation of the role ends at it; one look-up at the object itself.
bool EndsNoRelation(const NUQBaseUnknown* object, const PrdSRRole& role) {
  // Null answers false, which means "not known" and sends GrantOf on to the full look-up. The
  // limit of 1 is enough because only emptiness matters.
  return object && !object->IsNull() &&
         PLMLinkFacade::GetPointingLinksThroughRelationLastElementAndRole(object, role, /*limit=*/1).empty();
}

Grant GrantOf(NUQObjectSpan suffix) {
  // Most suffixes are granted nothing, which the relations that end at the last instance tell without a visit to the
  // father. An instance that is loaded has a father.
  if (suffix[0] && !suffix[0]->IsNull() &&
      EndsNoRelation(suffix[suffix.size() - 1], NUQPrdPGPConstants::SR_ON_REF_PMR_ROLE)) {
    return Grant::None;
  }
  const NUQNavReferenceSR father = FatherOf(suffix[0]);
  if (!father) return Grant::NoFather;

  // The relation must be owned by the father and point along exactly this suffix; a grant for a
  // longer or shorter path does not count.
  const std::size_t count =
      PLMLinkFacade::GetLinksForSourceRoleAndTargetPath(father.Get(), NUQPrdPGPConstants::SR_ON_REF_PMR_ROLE, suffix)
          .size();
  if (count < 2) return count == 1 ? Grant::Granted : Grant::None;
  NUQOmxReportAssertion("Corrupted data, at least 2 identical PMR Repositionability SR path + owner were found!!");
  return Grant::Duplicated;
}

/// The first answer other than `Granted`, from the longest suffix on.
Grant GrantOfAllSuffixes(NUQObjectSpan path) {
  // For a, b, c the suffixes tried are abc, bc and c. An empty path has none and is therefore
  // granted.
  for (std::size_t first = 0; first < path.size(); ++first) {
    if (const Grant grant = GrantOf(path.From(first)); grant != Grant::Granted) return grant;
  }
  return Grant::Granted;
}

/// `accepts` answers S_OK or S_FALSE for a pointed path, or a failure that ends the listing.
template <class Filter>
HRESULT AppendOccurrences(NUQBaseUnknown& instance, const PrdSRPathName& pathName,
                          NUQPrdSRServices::OccurrencePaths& paths, Filter accepts) {
  NUQIPC2Component_var owner;
  int count = 0;
  NUQ_RETURN_IF_FAILED(NUQPrdSRServices::CountSRs(instance, pathName, owner, count));

  paths.ReserveMore(count);
  for (int position = 1; position <= count; ++position) {
    Path path;
    // An unreadable target is skipped, whereas a failure from the filter ends the listing, with
    // the paths appended so far left in place.
    if (FAILED(owner->GetSR(pathName, position).GetTargetComponents(path))) continue;
    const HRESULT accepted = accepts(path);
    NUQ_RETURN_IF_FAILED(accepted);
    if (accepted == S_FALSE) continue;
    // Done after the filter has run, because the filter must see only the pointed path; the result
    // is the full occurrence, starting with the owning instance.
    path.InsertAt(0, &instance);
    paths.Append(std::move(path));
  }
  return S_OK;
}

HRESULT WithdrawRepositionability(const PLMLinkFacade& relation) {
  Path occurrence;
  // The target is read before the relation is broken, as it is needed afterwards to stamp the
  // first instance and log the last. If it cannot be read, the relation is still broken, but
  // nothing is stamped or logged.
  if (const HRESULT result = relation.GetTargetComponents(occurrence); FAILED(result)) {
    NUQOmx::LogError(NUQSeverity::DamagedData, "PRD_RemoveAllPMRSRsOnRef_BadSR1",
                     "GetTargetComponents returned" + std::to_string(static_cast<std::int32_t>(result)));
    return relation.Break();
  }
  NUQ_RETURN_IF_FAILED(relation.Break());
  NUQ_RETURN_IF_FAILED(NUQPrdChangeUpdateStamp(*occurrence.First()));
  return NUQPrdSRServices::details::_LogModifyOnInstForPMR(occurrence.Last().Get());
}

}  // namespace

// Writes the first matrix coefficient back with its own value, so the object receives a
// modification while its position stays the same. A stored 0.5 is rewritten as 0.5 and an explicit
// 0 as 0; an unset one becomes 1.
HRESULT NUQPrdChangeUpdateStamp(NUQBaseUnknown& object) {
  const NUQHandle<NUQIPsiModelAttributes> attributes = &object;
  if (!attributes) return E_FAIL;

  double value = 0;
  NUQ_RETURN_IF_FAILED(attributes->GetDoubleSva(NUQAttr::kMatrix.front(), value));
  // An unset coefficient reads as zero here, but stands for that of the identity.
  if (value == 0 && attributes->IsValuated(NUQAttr::kMatrix.front()) == S_FALSE) value = 1;
  NUQ_RETURN_IF_FAILED(attributes->SetDoubleSva(NUQAttr::kMatrix.front(), value));
  return S_OK;
}

// Missing grants and duplicates give S_OK with `areAll` false; only a suffix whose father cannot
// be found makes the call fail.
HRESULT PMR::internals::AreAllSuffixesRepositionable(NUQObjectSpan path, bool& areAll) {
  const Grant grant = GrantOfAllSuffixes(path);
  areAll = grant == Grant::Granted;
  return grant == Grant::NoFather ? E_FAIL : S_OK;
}

// Works from the shortest suffix up, unlike GrantOfAllSuffixes. For a, b, c with c and bc granted
// but abc not, the size is 2. A duplicate grant ends the chain like a missing one, without a
// failure.
HRESULT PMR::internals::GetRepositionabilityChainSize(NUQObjectSpan path, std::size_t& size) {
  for (size = 0; size < path.size(); ++size) {
    const Grant grant = GrantOf(path.From(path.size() - size - 1));
    if (grant != Grant::Granted) return grant == Grant::NoFather ? E_FAIL : S_OK;
  }
  return S_OK;
}

HRESULT PMR::internals::FindLongestRepositioning(NUQObjectSpan occurrence, NUQMathTransformation& position,
                                                 bool& found) {
  found = false;
  std::size_t chainSize = 0;
  // The first element can only own a position, not be part of a pointed path, so the chain is
  // measured without it. The occurrence must therefore hold at least one element.
  NUQ_RETURN_IF_FAILED(GetRepositionabilityChainSize(occurrence.From(1), chainSize));
  NUQOmxAssert(chainSize < occurrence.size(), "repositionabilityChainSize < size");

  // Tries the longest granted path first, so the highest owner wins. For r, a, b, c with a chain
  // of 2, it asks a for the path b, c and then b for the path c. With a chain of 0 the loop does
  // not run and `position` keeps its value.
  for (std::size_t pointed = occurrence.size() - chainSize; pointed < occurrence.size(); ++pointed) {
    const std::vector<PLMLinkFacade> relations = PLMLinkFacade::GetLinksForSourceRoleAndTargetPath(
        occurrence[pointed - 1], NUQPrdPGPConstants::SR_ON_INST_PMR_ROLE, occurrence.From(pointed));
    if (relations.empty()) continue;
    if (relations.size() > 1) {
      NUQOmxReportAssertion("Corrupted data, at least 2 identical PMR SR path + owner were found!!");
    }
    NUQ_RETURN_IF_FAILED(NUQPrdAttributesServices::ReadPMRMatrix(relations.front(), position));
    found = true;
    break;
  }
  return S_OK;
}

namespace NUQPrdSRServices {

HRESULT HasAnySemanticRelation(const NUQBaseUnknown& object, const PrdSRPathName& pathName, bool& hasAny) {
  NUQIPC2Component_var owner;
  int count = 0;
  NUQ_RETURN_IF_FAILED(CountSRs(object, pathName, owner, count));
  hasAny = count > 0;
  return S_OK;
}

HRESULT DeleteAllSRs(NUQBaseUnknown& object, const PrdSRPathName& pathName) {
  const NUQEntitySR owner(&object);
  return owner ? NUQPLMClientCoreCnxCollectionMgr(owner.Get(), pathName, kPrdModelerKey).Unset() : E_FAIL;
}

HRESULT GetSRsUnderOwner(const NUQIPLMProducts_var& owner, const PrdSRPathName& pathName,
                         NUQOmxList<PLMIOmbVirtualObjectDescriptor>& descriptors, bool prefixWithOwner) {
  // The list must arrive empty; results are not added to earlier ones.
  if (!owner || !descriptors.IsEmpty()) return E_INVALIDARG;
  const NUQEntitySR entity(owner);
  if (!entity) return E_FAIL;

  const NUQPLMClientCoreCnxCollectionMgr collection(entity.Get(), pathName, kPrdModelerKey);
  int count = 0;
  NUQ_RETURN_IF_FAILED(collection.GetSize(count));
  for (int position = 1; position <= count; ++position) {
    NUQBaseUnknown_var pointed;
    // Targets that cannot be loaded are left out, so there may be fewer descriptors than
    // relations. A target of an unexpected kind ends the call instead.
    if (FAILED(collection.GetTarget(position, NUQILinkableObject::ClassId(), pointed.Out()))) continue;

    NUQOmbDesignation designation;
    NUQ_RETURN_IF_FAILED(Designate(pointed, designation));
    if (prefixWithOwner) designation.components.InsertAt(1, NUQIPLMComponent_var(entity));
    descriptors.Append(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(std::move(designation)));
  }
  return S_OK;
}

HRESULT PGP::AppendPGPOccsAndRepOccsPaths(NUQBaseUnknown& instance, OccurrencePaths& paths) {
  return AppendOccurrences(instance, NUQPrdPGPConstants::SR_ON_INST_PGP_PATH, paths, [](const Path&) { return S_OK; });
}

// A path lacking a grant is merely left out, while a missing father or a duplicate grant fails the
// whole listing.
HRESULT PMR::AppendRepositionedOccurrencesPaths(NUQBaseUnknown& instance, OccurrencePaths& paths) {
  return AppendOccurrences(instance, NUQPrdPGPConstants::SR_ON_INST_PMR_PATH, paths, [](const Path& pointed) {
    const Grant grant = GrantOfAllSuffixes(pointed);
    if (grant == Grant::NoFather || grant == Grant::Duplicated) return E_FAIL;
    return grant == Grant::Granted ? S_OK : S_FALSE;
  });
}

HRESULT PMR::RemoveAllSRsOnRef(NUQBaseUnknown& reference) {
  const PrdSRPathName& pathName = NUQPrdPGPConstants::SR_ON_REF_PMR_PATH;
  NUQIPC2Component_var owner;
  int count = 0;
  NUQ_RETURN_IF_FAILED(CountSRs(reference, pathName, owner, count));
  // Runs from the last position down, so that breaking a relation does not shift those still to be
  // visited. A failure stops the loop, and relations already broken stay broken.
  for (int position = count; position >= 1; --position) {
    NUQ_RETURN_IF_FAILED(WithdrawRepositionability(owner->GetSR(pathName, position)));
  }
  return S_OK;
}

HRESULT PMR::ScopesAnyNewPMRPosition(const NUQBaseUnknown& instance, bool& scopesAny) {
  if (!AsNavInstance(&instance)) return E_FAIL;
  return HasAnySemanticRelation(instance, NUQPrdPGPConstants::SR_ON_INST_PMR_PATH, scopesAny);
}

HRESULT PMR::ScopesAnyNewPMRRepositionability(const NUQBaseUnknown& reference, bool& scopesAny) {
  if (!AsNavReference(&reference)) return E_FAIL;
  return HasAnySemanticRelation(reference, NUQPrdPGPConstants::SR_ON_REF_PMR_PATH, scopesAny);
}

PLMLinkFacade details::_GetLastSR(const NUQBaseUnknown& owner, const PrdSRPathName& pathName) {
  NUQIPC2Component_var component;
  int count = 0;
  // Positions start at 1, so the count is also the position of the last relation.
  if (SUCCEEDED(CountSRs(owner, pathName, component, count)) && count >= 1) return component->GetSR(pathName, count);
  NUQFatalErrorSimple(component ? "size >= 1" : "spPC2Component");
  return {};
}

HRESULT details::_ChangeUpdateStamp(NUQBaseUnknown& object) { return NUQPrdChangeUpdateStamp(object); }

// Logs two events in order, an attribute change and then a move; the move is not logged if the
// first fails.
HRESULT details::_LogModifyOnInstForPMR(NUQBaseUnknown* instance) {
  const NUQPLMCommonPrivateEventServices events(kProductEventChannel);
  NUQ_RETURN_IF_FAILED(events.LogPLMEvent(instance, NUQPLMModelerEventActionType::ModifyAttributes));
  return events.LogPLMEvent(instance, NUQPLMModelerEventActionType::Move);
}

template <NUQCoreBehavior kBehavior>
HRESULT details::_IsMatchingCoreBehavior(const NUQBaseUnknown& object, bool& matches) {
  const HRESULT answer = NUQComponentId(&object).IsMatchingCoreBehavior(kBehavior);
  NUQ_RETURN_IF_FAILED(answer);
  // S_FALSE is a success that means no match. On failure `matches` is not written.
  matches = answer == S_OK;
  return S_OK;
}
// The template body is visible only here, so a behavior used from another source file needs its
// own instantiation in this place, or linking fails.
template HRESULT details::_IsMatchingCoreBehavior<NUQCoreBehavior::InstanceLike>(const NUQBaseUnknown&, bool&);
template HRESULT details::_IsMatchingCoreBehavior<NUQCoreBehavior::RepInstance>(const NUQBaseUnknown&, bool&);

}  // namespace NUQPrdSRServices
