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

/// The instances below a reference, by logical family.
class Counterparts {
 public:
  explicit Counterparts(const Component& root) {
    // The walk alternates between references and their instances.
    std::unordered_set<Component> instances;
    NUQWalk<Component>().Run(root, [&](const Component& component, std::vector<Component>& next) {
      if (instances.contains(component)) firstOfFamily_.try_emplace(FamilyOf(component), component);
      if (Component reference = component->GetTo()) next.push_back(std::move(reference));

      NUQOmxList<NUQIPC2Component> children;
      // A component that lists nothing has no versions below it.
      std::ignore = component->HasAggregatedComponents(children);
      for (const Component& child : children) {
        childrenOf_[component].try_emplace(FamilyOf(child), child);
        instances.insert(child);
        next.push_back(child);
      }
      return NUQWalkStep::Descend;
    });
  }

  /// E_FAIL when an element has no counterpart.
  HRESULT Translate(const NUQComplexId& path, NUQComplexId& translated) const {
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

  static NUQString FamilyOf(const Component& component) { return component->GetPLMID().GetLogicalIdAsString(); }

  static Component Lookup(const ByFamily& components, std::string_view family) {
    const auto found = components.find(family);
    return found == components.end() ? nullptr : found->second;
  }

  Component Find(std::string_view family, const Component& previous) const {
    // Two versions of one sub-assembly may lie below the root: only a child of `previous` continues its occurrence.
    const auto children = previous ? childrenOf_.find(previous->GetTo()) : childrenOf_.end();
    const Component child = children == childrenOf_.end() ? nullptr : Lookup(children->second, family);
    return child ? child : Lookup(firstOfFamily_, family);
  }

  ByFamily firstOfFamily_;
  std::unordered_map<Component, ByFamily> childrenOf_;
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

  const Counterparts counterparts{Component(newReference)};
  NUQOmbRerouteRequest request;
  for (auto relation = relations.rbegin(); relation != relations.rend(); ++relation) {
    NUQComplexId target;
    NUQ_RETURN_IF_FAILED(counterparts.Translate(relation->GetTargetComplexId(), target));
    request.AddExplicitReroute(*relation, std::move(target));
  }
  return PLMFLPRerouteServices::ExecuteExplicitReroute(request);
}
