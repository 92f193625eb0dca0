/*
 * Answers questions about the product structure: what an instance refers to, and whether one
 * reference lies above or below another. The searches share `WalkFrom`, which visits references
 * from a list of starts until a visit stops it. `Reaches` builds on it for searches that only need
 * a step function, either down through child instances or up through fathers. Null fathers and
 * references are left out before they get into a walk.
 */
#include "NUQPrdNavigationServices.h"

#include "NUQIPC2Component.h"
#include "NUQIPLMClientCoreInstance.h"
#include "NUQIPLMClientCoreReference.h"
#include "NUQIPLMClientCoreRepInstance.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdReferenceSearch.h"
#include "NUQPsiPCCServices.h"
#include "NUQWalk.h"

namespace {

using References = std::vector<NUQNavReferenceSR>;

template <class T>
std::unordered_set<T> SetOf(const NUQOmxArray<T>& items) {
  return {items.begin(), items.end()};
}

/// Whether a visit stops the walk from any of the starts.
template <class Visitor>
bool WalkFrom(const NUQOmxArray<NUQNavReferenceSR>& starts, Visitor visit) {
  // One walk object serves all starts, and `any_of` ends at the first start whose walk is stopped.
  // No starts at all give false.
  NUQWalk<NUQNavReferenceSR> walk;
  return std::any_of(starts.begin(), starts.end(),
                     [&](const NUQNavReferenceSR& start) { return walk.Run(start, visit); });
}

/// Whether a sought reference is reached from a start in one step or more. `step(reference, next)` appends where one
/// step leads.
template <class Step, class IsSought>
bool Reaches(const NUQOmxArray<NUQNavReferenceSR>& starts, Step step, IsSought isSought) {
  // A visit tests the neighbours and not the visited reference, so a start does not match merely
  // by being sought. With A over B over C and C sought, visiting A yields B and descends, then
  // visiting B yields C and stops with true.
  return WalkFrom(starts, [&](const NUQNavReferenceSR& reference, References& next) {
    step(reference, next);
    return std::any_of(next.begin(), next.end(), isSought) ? NUQWalkStep::Stop : NUQWalkStep::Descend;
  });
}

void StepDown(const NUQNavReferenceSR& reference, References& next) {
  for (const NUQNavInstanceSR& instance : ChildInstancesOf(reference)) {
    if (NUQNavReferenceSR child = ReferenceOf(instance)) next.push_back(std::move(child));
  }
}

}  // namespace

// `isProduct` is set on every path, but false has two meanings: a representation instance, or an
// entity that is neither kind. Only the latter gives null without asking for a reference.
NUQOmxSR<NUQBaseUnknown> NUQPrdNavigationServices::GetRefOrRepRef(const NUQOmxSR<NUQBaseUnknown>& instance,
                                                                  bool& isProduct) {
  const NUQIPLMClientCoreEntity_var entity = NUQPsiPCCServices::GetBaseEntity(instance.Get());
  const NUQIPLMClientCoreInstance_var productInstance = entity;
  isProduct = productInstance != nullptr;
  if (isProduct) return productInstance->GetReference();

  const NUQIPLMClientCoreRepInstance_var repInstance = entity;
  return repInstance ? repInstance->GetRepReference() : nullptr;
}

bool NUQPrdNavigationServices::IsOneReferenceAChild(const NUQNavReferenceSR& reference,
                                                    const NUQOmxArray<NUQNavReferenceSR>& candidates) {
  if (!reference || candidates.IsEmpty()) return false;
  const auto sought = SetOf(candidates);
  return Reaches({reference}, StepDown, [&](const NUQNavReferenceSR& child) { return sought.contains(child); });
}

// Walks down from `reference` and looks for the candidates below it. They are matched by
// identifier, so the caller needs no handles to them.
bool NUQPrdNavigationServices::IsReferenceAParentOfOne(const NUQOmxArray<NUQPLMID_Simple>& candidates,
                                                       const NUQNavReferenceSR& reference) {
  return NUQPrdReferenceSearch::IsOneBelowAny(candidates, {reference});
}

bool NUQPrdReferenceSearch::IsOneBelowAny(const NUQOmxArray<NUQPLMID_Simple>& candidates,
                                          const NUQOmxArray<NUQNavReferenceSR>& references) {
  if (candidates.IsEmpty()) return false;
  const auto sought = SetOf(candidates);
  // The parameter type converts each child to its component interface. A child that does not
  // answer it cannot match, but the walk still goes on below it.
  return Reaches(references, StepDown,
                 [&](const NUQIPC2Component_var& child) { return child && sought.contains(child->GetPLMID()); });
}

bool NUQPrdNavigationServices::IsOneReferenceAParent(const NUQNavReferenceSR& reference, const NUQNavReferenceSR& top,
                                                     const NUQOmxArray<NUQNavReferenceSR>& candidates) {
  return NUQPrdReferenceSearch::IsOneAboveAny({reference}, top, candidates);
}

bool NUQPrdReferenceSearch::IsOneAboveAny(const NUQOmxArray<NUQNavReferenceSR>& references,
                                          const NUQNavReferenceSR& top,
                                          const NUQOmxArray<NUQNavReferenceSR>& candidates) {
  // A null `top` gives false at once rather than a search without an upper end.
  if (!top || candidates.IsEmpty()) return false;
  const auto sought = SetOf(candidates);
  return WalkFrom(references, [&](const NUQNavReferenceSR& current, References& next) {
    for (const NUQNavInstanceSR& instance : InstancesOf(current)) {
      NUQNavReferenceSR father = FatherOf(instance);
      if (!father) continue;
      // Tested before the comparison with `top`, so the top itself is found when it is a
      // candidate.
      if (sought.contains(father)) return NUQWalkStep::Stop;
      // The positioning rules rely on the top ending this level, and this level only.
      if (father == top) break;
      // Fathers collected before the top was met are still walked. If the instances lead to P, top
      // and Q in that order, P is walked further, while Q is neither tested nor walked.
      next.push_back(std::move(father));
    }
    return NUQWalkStep::Descend;
  });
}

// Looks one level up only, and a reference is not its own parent.
bool NUQPrdNavigationServices::IsReferenceADirectParent(const NUQNavReferenceSR& reference,
                                                        const NUQNavReferenceSR& parent) {
  if (!reference || !parent || reference == parent) return false;
  const NUQListPtrNUQIPLMNavInstance instances = InstancesOf(reference);
  return std::any_of(instances.begin(), instances.end(),
                     [&](const NUQNavInstanceSR& instance) { return FatherOf(instance) == parent; });
}

bool NUQPrdNavigationServices::IsReferenceAParent(const NUQNavReferenceSR& reference,
                                                  const NUQNavReferenceSR& ancestor) {
  return IsReferenceAParent(reference, ancestor, nullptr);
}

// Tells whether `reference` would still be below `ancestor` without the instance `excluded`. A
// null `excluded` leaves nothing out.
bool NUQPrdNavigationServices::IsReferenceAParent(const NUQNavReferenceSR& reference, const NUQNavReferenceSR& ancestor,
                                                  const NUQNavInstanceSR& excluded) {
  if (!reference || !ancestor || reference == ancestor) return false;
  const auto stepUp = [&](const NUQNavReferenceSR& current, References& next) {
    for (const NUQNavInstanceSR& instance : InstancesOf(current)) {
      // Only the starting level skips the instance. With i1 under A and i2 under B, excluding i1
      // leaves B and what is above it to be searched.
      if (current == reference && instance == excluded) continue;
      if (NUQNavReferenceSR father = FatherOf(instance)) next.push_back(std::move(father));
    }
  };
  return Reaches({reference}, stepUp, [&](const NUQNavReferenceSR& father) { return father == ancestor; });
}

bool NUQPrdNavigationServices::ListChildrenOfType(const NUQOmxSR<NUQBaseUnknown>& object,
                                                  NUQListPtrNUQIPLMClientCoreSpecializedEntity& children,
                                                  const NUQOmxVector<NUQPLMCoreType>& types) {
  const NUQIPLMClientCoreReference_var reference = NUQPsiPCCServices::GetBaseEntity(object.Get());
  // `children` is not cleared first. The query appends, so entries that the caller already had
  // stay in front.
  return reference && SUCCEEDED(reference->ListChildrenOfTypes({types.begin(), types.end()}, children));
}
