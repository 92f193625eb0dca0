#include "NUQIPC2Component.h"
#include "NUQNameMap.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdSRServices.h"
#include "NUQWalk.h"
#include "PLMFLPRerouteServices.h"

namespace {

using Component = NUQOmxSR<NUQIPC2Component>;

bool AreTwoVersions(const NUQIPC2Component_var& one, const NUQIPC2Component_var& other) {
  if (!one || !other) return false;
  const NUQPLMID_Simple oneId = one->GetPLMID();
  const NUQPLMID_Simple otherId = other->GetPLMID();
  return !oneId.IsNull() && !otherId.IsNull() && oneId != otherId &&
         oneId.GetLogicalIdAsString() == otherId.GetLogicalIdAsString();
}

/// The instances below a reference, by logical family. They are looked for as they are asked for: a reference's
/// children are listed at most once, and the walk below the root goes no further than the answers need.
class Counterparts {
 public:
  explicit Counterparts(Component root) : root_(std::move(root)) {}

  /// E_FAIL when an element has no counterpart.
  HRESULT Translate(const NUQComplexId& path, NUQComplexId& translated) {
    Component previous;
    for (const NUQPLMID_Simple& element : path) {
      previous = Find(element.GetLogicalIdAsString(), previous);
      if (!previous) return E_FAIL;
      translated.push_back(previous->GetPLMID());
    }
    return S_OK;
  }

 private:
  using ByFamily = NUQNameMap<Component>;
  struct Children {
    NUQOmxList<NUQIPC2Component> inOrder;
    /// The first of each family.
    ByFamily byFamily;
  };

  static NUQString FamilyOf(const Component& component) { return component->GetPLMID().GetLogicalIdAsString(); }

  static Component Lookup(const ByFamily& components, std::string_view family) {
    const auto found = components.find(family);
    return found == components.end() ? nullptr : found->second;
  }

  const Children& ChildrenOf(const Component& component) {
    const auto [listed, isNew] = children_.try_emplace(component);
    if (isNew) {
      // A component that lists nothing has no versions below it.
      std::ignore = component->HasAggregatedComponents(listed->second.inOrder);
      for (const Component& child : listed->second.inOrder) listed->second.byFamily.try_emplace(FamilyOf(child), child);
    }
    return listed->second;
  }

  Component Find(std::string_view family, const Component& previous) {
    // Two versions of one sub-assembly may lie below the root: only a child of `previous` continues its occurrence.
    const Component reference = previous ? Component(previous->GetTo()) : nullptr;
    const Component child = reference ? Lookup(ChildrenOf(reference).byFamily, family) : nullptr;
    return child ? child : FirstOfFamily(family);
  }

  /// The first instance of the family in the walk below the root.
  Component FirstOfFamily(std::string_view family) {
    if (const Component known = Lookup(firstOfFamily_, family)) return known;

    // The walk alternates between references and their instances.
    const auto visit = [&](const Component& component, std::vector<Component>& next) {
      bool isAnswer = false;
      if (instances_.contains(component)) {
        const auto [first, isNew] = firstOfFamily_.try_emplace(FamilyOf(component), component);
        isAnswer = isNew && first->first == family;
      }
      if (Component target = component->GetTo()) next.push_back(std::move(target));
      for (const Component& child : ChildrenOf(component).inOrder) {
        instances_.insert(child);
        next.push_back(child);
      }
      return isAnswer ? NUQWalkStep::Pause : NUQWalkStep::Descend;
    };
    if (!hasStarted_) {
      hasStarted_ = true;
      walk_.Run(root_, visit);
    } else {
      walk_.Resume(visit);
    }
    return Lookup(firstOfFamily_, family);
  }

  const Component root_;
  NUQWalk<Component> walk_;
  bool hasStarted_ = false;
  std::unordered_set<Component> instances_;
  ByFamily firstOfFamily_;
  std::unordered_map<Component, Children> children_;
};

}  // namespace

HRESULT NUQPrdSRServices::RerouteSRsDuringReplace(const NUQOmxSR<NUQIPLMNavInstance>& instance,
                                                  const NUQOmxSR<NUQIPLMNavReference>& oldReference,
                                                  const PrdSRRole& role) {
  const NUQNavReferenceSR newReference = ReferenceOf(instance);
  if (!oldReference || !newReference) return E_INVALIDARG;
  if (!AreTwoVersions(oldReference, newReference)) return E_UNEXPECTED;

  const std::vector<PLMLinkFacade> relations = PLMLinkFacade::GetLinksForSourceAndRole(instance.Get(), role);
  if (relations.empty()) return S_OK;

  Counterparts counterparts{Component(newReference)};
  NUQOmbRerouteRequest request;
  for (auto relation = relations.rbegin(); relation != relations.rend(); ++relation) {
    NUQComplexId target;
    NUQ_RETURN_IF_FAILED(counterparts.Translate(relation->GetTargetComplexId(), target));
    request.AddExplicitReroute(*relation, std::move(target));
  }
  return PLMFLPRerouteServices::ExecuteExplicitReroute(request);
}
