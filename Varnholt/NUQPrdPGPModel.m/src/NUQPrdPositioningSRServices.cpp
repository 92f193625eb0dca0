/*
 * Decides whether an edit of the product structure keeps positioning consistent, and refuses it
 * with a message key if not. The entry points for add, paste, remove, replace, clone and shell
 * insertion first look at the kind of the parent, then run a sequence of smaller rules in which
 * the first failure ends the check. Those rules compare three things: the architecture target of a
 * node, the architecture targets of the components below it, and the targets of positioning
 * specifications. The checks named "Before" must run while the structure is still unchanged, as
 * they count the present children and follow the present links. Nothing is stored here between
 * calls.
 */
#include "NUQPrdPositioningSRServices.h"

#include <unordered_set>

#include "NUQIPC2Component.h"
#include "NUQIPrdPositioningSpecTarget.h"
#include "NUQLateTypeNames.h"
#include "NUQOmbLinkApplicativeServices.h"
#include "NUQPrdActivation.h"
#include "NUQPrdNavigationServices.h"
#include "NUQPrdPositioningReaders.h"
#include "NUQPrdReferenceSearch.h"
#include "NUQPrdRefuse.h"

namespace NUQPrdPositioningSRServices {

using NUQPrdActivation::IsAddProductAddingVDPPositioningSpecSRForLogicalNode;
using NUQPrdActivation::IsOrganizationalNodeConcernedByIntegrityRules;
using NUQPrdNavigationServices::IsOneReferenceAChild;
using NUQPrdNavigationServices::IsOneReferenceAParent;
using NUQPrdNavigationServices::IsReferenceADirectParent;
using NUQPrdNavigationServices::IsReferenceAParent;
using NUQPrdNavigationServices::IsReferenceAParentOfOne;

namespace {

/// Each father once, in order, since a check on a father answers the same for all of its instances.
References DistinctFathers(const Instances& instances) {
  References fathers;
  std::unordered_set<Reference> seen;
  for (const Instance& instance : instances) {
    // The set keeps its own copy of the father, so the local one can be moved into the result
    // afterwards.
    if (Reference father = GetFatherOfInstance(instance); seen.insert(father).second) fathers.Append(std::move(father));
  }
  return fathers;
}

NUQListValNUQBaseUnknown_var FindPointingInstances(const Reference& target, NUQOmbLinkType linkType) {
  NUQOmbFilterOnInverseLink filter;
  filter.SetLateTypeFilter(NUQLateType::kInstance);
  filter.SetLinkTypeFilter(linkType);
  filter.SetIncludingVOFilter(true);
  return NUQOmbLinkApplicativeServices::FindPointingObjectsInSessionV2(target, filter);
}

// A shell counts as unused when it has no children, no instances, no node using it as architecture
// target and no instance positioned on it.
bool IsUnused(const Reference& shell) {
  if (!ChildInstancesOf(shell).IsEmpty() || !InstancesOf(shell).IsEmpty()) return false;
  if (!GetReferencesRelatedToPositioningArch(shell).IsEmpty()) return false;
  // Owners that cannot be listed may exist: the shell is kept.
  Instances owners;
  return SUCCEEDED(GetPositioningSpecOwners(shell, owners)) && owners.IsEmpty();
}

// The two rules take their arguments in opposite order: the first wants the parent first, the
// second the child.
HRESULT CheckChildFitsLogicalNode(const Reference& child, const Reference& parent) {
  NUQ_RETURN_IF_FAILED(CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(parent, child));
  return CheckIntegrityRulesForPosArchTargetAsOutsideComponent(child, parent);
}

// The kind of the replacement is settled first. The instance keeps its specifications, so its
// present targets are then measured against the replacement's architecture target, and finally the
// replacement must fit the unchanged father like a newly added child.
HRESULT CheckReplaceUnderLogicalNode(const Reference& father, const Instance& instance, const Reference& replacement) {
  NUQ_RETURN_IF_FAILED(CheckIntegrityRulesForReferenceExtPosReplace(instance, replacement));
  bool isShellTarget = false;
  NUQ_RETURN_IF_FAILED(
      CheckIntegrityRulesForPosSpecTargetsAsParentOfPosArchTarget(instance, replacement, isShellTarget));
  return CheckChildFitsLogicalNode(replacement, father);
}

}  // namespace

// Clears the list before anything else, so a null target leaves it empty and succeeds.
HRESULT GetPositioningSpecOwners(const Reference& target, Instances& owners) {
  owners.RemoveAll();
  if (!target) return S_OK;

  NUQListValNUQBaseUnknown_var pointing = FindPointingInstances(target, NUQOmbLinkType::Semantic);
  // The structural links are searched only when the semantic search finds no object at all.
  if (pointing.IsEmpty()) pointing = FindPointingInstances(target, NUQOmbLinkType::Structural);
  for (const NUQBaseUnknown_var& object : pointing) {
    // A pointing object is just a candidate, as its link may serve another purpose. It becomes an
    // owner only if its own specifications name the target.
    if (Instance instance(object); GetPositioningSpecTargets(instance).Contains(target)) {
      owners.Append(std::move(instance));
    }
  }
  return S_OK;
}

// Acts only if the activation is on, both the instance's reference and its father are logical
// nodes, and no specification exists yet. All other cases succeed without a change, so a second
// call does not add a second specification.
HRESULT AddPositioningSpecSRForLogicalNode(const Instance& instance) {
  if (!IsAddProductAddingVDPPositioningSpecSRForLogicalNode()) return S_OK;
  const Reference node = GetReferenceOfInstance(instance);
  if (!IsReferenceExtPos(node) || !IsReferenceExtPos(GetFatherOfInstance(instance))) return S_OK;

  const NUQIPrdPositioningSpecTarget_var specs = instance;
  if (!specs || specs->HasPositioningSpec()) return S_OK;
  // The instance is positioned on the architecture target of its own reference, not on that of the
  // father.
  return specs->AddPositioningSpec(GetPositioningArchTarget(node));
}

HRESULT CheckIntegrityRulesBeforeAdd(const Reference& parent, const Reference& child) {
  if (IsReferenceExtPos(parent)) return CheckIntegrityRulesForProductStructureReferenceAdd(child, parent);
  if (IsAxisSystemReference(parent)) {
    return CheckIntegrityRulesForAxisSystemReferenceAdd(child, parent, /*isAdding=*/true);
  }
  return S_OK;
}

HRESULT CheckIntegrityRulesAfterAdd(const Reference& parent, const Instance& instance) {
  // The instance stays, whether or not it can be positioned.
  if (IsReferenceExtPos(parent)) std::ignore = AddPositioningSpecSRForLogicalNode(instance);
  return S_OK;
}

HRESULT CheckIntegrityRulesBeforePaste(const Reference& parent, const Reference& child) {
  return CheckIntegrityRulesBeforeAdd(parent, child);
}

// Serves a paste where the specification targets are known by identifier. Under an ordinary
// parent, a child without targets passes, while one with targets is refused with ProductERR_3017,
// because only a logical node may hold positioned instances.
HRESULT CheckIntegrityRulesBeforePaste(const Reference& parent, const Reference& child, const Identifiers& targets) {
  if (IsReferenceExtPos(parent)) return CheckIntegrityRulesForProductStructureInstanceAdd(child, targets, parent);
  if (IsAxisSystemReference(parent)) {
    return CheckIntegrityRulesForAxisSystemReferenceAdd(child, parent, /*isAdding=*/true);
  }
  return targets.IsEmpty() ? S_OK : CheckIntegrityRulesForInstanceWithPosSpecParentType(parent);
}

HRESULT CheckIntegrityRulesBeforePaste(const Reference& parent, const Instance& instance) {
  if (IsReferenceExtPos(parent)) return CheckIntegrityRulesForProductStructureInstanceAdd(instance, parent);
  if (IsAxisSystemReference(parent)) {
    return CheckIntegrityRulesForAxisSystemReferenceAdd(GetReferenceOfInstance(instance), parent, /*isAdding=*/true);
  }
  return GetPositioningSpecTargets(instance).IsEmpty() ? S_OK
                                                       : CheckIntegrityRulesForInstanceWithPosSpecParentType(parent);
}

HRESULT CheckIntegrityRulesAfterPaste(const Reference& parent, const Instance& instance) {
  return CheckIntegrityRulesAfterAdd(parent, instance);
}

HRESULT CheckIntegrityRulesBeforeRemove(const Reference& parent, const Instance& instance) {
  if (!IsAxisSystemReference(parent)) return S_OK;
  // A shell must not lose its last child. With one child the removal is refused here; with two it
  // goes on to the general removal rule.
  if (IsShellAxisSystemReference(parent) && ChildInstancesOf(parent).Size() == 1) {
    return NUQPrdRefuse("ProductERR_3016");
  }
  return CheckIntegrityRulesForAxisSystemReferenceRemoval(instance);
}

// Under an axis system a replacement is judged as a removal followed by an addition, and both have
// to pass.
HRESULT CheckIntegrityRulesBeforeReplace(const Instance& instance, const Reference& replacement) {
  const Reference father = GetFatherOfInstance(instance);
  if (IsReferenceExtPos(father)) return CheckReplaceUnderLogicalNode(father, instance, replacement);
  if (!IsAxisSystemReference(father)) return S_OK;
  NUQ_RETURN_IF_FAILED(CheckIntegrityRulesForAxisSystemReferenceRemoval(instance));
  // The child being replaced is still counted among the parent's children, which is what
  // isAdding=false allows for.
  return CheckIntegrityRulesForAxisSystemReferenceAdd(replacement, father, /*isAdding=*/false);
}

// Concerns instances directly under an axis system. It visits each node that uses the instance's
// reference as architecture target, and each placement of that node, to find one positioned on a
// shell.
HRESULT CheckIntegrityRulesBeforeClone(const Instance& instance) {
  if (!IsFatherAxisSystemReference(instance)) return S_OK;
  for (const Reference& node : GetReferencesRelatedToPositioningArch(GetReferenceOfInstance(instance))) {
    for (const Instance& placed : InstancesOf(node)) {
      bool isShellTarget = false;
      const HRESULT result = CheckIntegrityRulesForPosSpecTargetsAsParentOfPosArchTarget(placed, node, isShellTarget);
      // The flag is tested before the result, since a shell target can also come with a failure of
      // its own. Cloning is then refused with ProductERR_3007 in either case.
      if (isShellTarget) return NUQPrdRefuse("ProductERR_3007");
      NUQ_RETURN_IF_FAILED(result);
    }
  }
  return S_OK;
}

// S_FALSE means that the shell does not qualify, yet it is a success code, so callers must compare
// with S_OK and not rely on SUCCEEDED. A parent that is not an axis system gives S_OK without the
// shell being examined.
HRESULT CheckIntegrityRulesBeforeInsertShell(const Reference& axisSystem, const Instance& instance,
                                             const Reference& shell) {
  if (!axisSystem || !instance || !shell) return S_FALSE;
  if (!IsAxisSystemReference(axisSystem)) return S_OK;
  if (GetFatherOfInstance(instance) != axisSystem) return S_FALSE;
  return IsShellAxisSystemReference(shell) && IsUnused(shell) ? S_OK : S_FALSE;
}

// Runs from the cheap rules on the instance itself to those that search the structure.
// isLogicalNode is set whatever the outcome, but isShellTarget is written only once the fourth
// rule is reached, so callers should initialise it.
HRESULT CheckIntegrityRulesBeforeAddPositioningSpec(const Instance& instance, const Reference& target,
                                                    bool& isLogicalNode, bool& isShellTarget) {
  isLogicalNode = IsReferenceExtPos(GetReferenceOfInstance(instance));
  NUQ_RETURN_IF_FAILED(CheckIntegrityRulesForPosSpecOwnerParentType(instance));
  NUQ_RETURN_IF_FAILED(CheckIntegrityRulesForPosSpecCardinality(instance));
  NUQ_RETURN_IF_FAILED(CheckIntegrityRulesForPosSpecTargetAsChildOfPosArchTarget(target, instance));
  NUQ_RETURN_IF_FAILED(CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(target, instance, isShellTarget));
  NUQ_RETURN_IF_FAILED(CheckIntegrityRulesForPosSpecTargetAsSiblingOfPosSpecTargets(target, instance));
  return CheckIntegrityRulesForPosSpecTargetAsOutsideOfComponents(target, GetFatherOfInstance(instance));
}

HRESULT CheckIntegrityRulesBeforeAddPositioningSpec(const Instance& instance, const Reference& target) {
  bool isLogicalNode = false;
  bool isShellTarget = false;
  return CheckIntegrityRulesBeforeAddPositioningSpec(instance, target, isLogicalNode, isShellTarget);
}

HRESULT CheckIntegrityRulesForProductStructureReferenceAdd(const Reference& child, const Reference& parent) {
  NUQ_RETURN_IF_FAILED(CheckChildFitsLogicalNode(child, parent));
  if (!IsAddProductAddingVDPPositioningSpecSRForLogicalNode()) return S_OK;
  // With the activation on, AddPositioningSpecSRForLogicalNode will position the new instance on
  // the child's architecture target after the addition, so that future target is checked here in
  // advance.
  return CheckIntegrityRulesForPosSpecTargetAsOutsideOfComponents(GetPositioningArchTarget(child), parent);
}

// The instance brings its specifications along. Each target must lie within the parent's
// architecture target and outside the architectures of the parent's components, and the reference
// must fit as for a plain addition.
HRESULT CheckIntegrityRulesForProductStructureInstanceAdd(const Instance& instance, const Reference& parent) {
  NUQ_RETURN_IF_FAILED(CheckIntegrityRulesForPosSpecTargetsAsChildOfPosArchTarget(instance, parent));
  NUQ_RETURN_IF_FAILED(CheckChildFitsLogicalNode(GetReferenceOfInstance(instance), parent));
  for (const Reference& target : GetPositioningSpecTargets(instance)) {
    NUQ_RETURN_IF_FAILED(CheckIntegrityRulesForPosSpecTargetAsOutsideOfComponents(target, parent));
  }
  return S_OK;
}

HRESULT CheckIntegrityRulesForProductStructureInstanceAdd(const Reference& child, const Identifiers& targets,
                                                          const Reference& parent) {
  NUQ_RETURN_IF_FAILED(CheckIntegrityRulesForPosSpecTargetsAsChildOfPosArchTarget(targets, parent));
  NUQ_RETURN_IF_FAILED(CheckChildFitsLogicalNode(child, parent));
  return CheckIntegrityRulesForPosSpecTargetsAsOutsideOfComponents(targets, parent);
}

HRESULT CheckIntegrityRulesForAxisSystemReferenceAdd(const Reference& child, const Reference& parent, bool isAdding) {
  if (!parent) return S_OK;
  // A shell holds at most one child. When adding, one present child already refuses (1 > 0); when
  // replacing, that same child is the one going away and passes (1 > 1 is false).
  if (IsShellAxisSystemReference(parent) && ChildInstancesOf(parent).Size() > (isAdding ? 0 : 1)) {
    return NUQPrdRefuse("ProductERR_3015");
  }
  NUQ_RETURN_IF_FAILED(CheckIntegrityRulesForAxisSystemReferenceAddOrRemoval(child, parent, nullptr));

  // Whatever is positioned on the child must find the new parent as good a target.
  Instances owners;
  NUQ_RETURN_IF_FAILED(GetPositioningSpecOwners(child, owners));
  for (const Reference& node : DistinctFathers(owners)) {
    // The new parent takes the role of the target: it must be the node's architecture target or
    // lie below it, so that the child placed under it does too.
    NUQ_RETURN_IF_FAILED(
        CheckIntegrityRulesForPosSpecTargetAsChildOfPosArchTarget(parent, GetPositioningArchTarget(node)));
    // The strict form is needed because the child will lie below the parent. If the parent were
    // itself the architecture of a component, the child would end up inside that component.
    NUQ_RETURN_IF_FAILED(CheckIntegrityRulesForPosSpecTargetAsStrictlyOutsideOfComponents(parent, node));
  }
  return S_OK;
}

// Passes no new parent, so nesting is judged on what remains once this instance is disregarded.
HRESULT CheckIntegrityRulesForAxisSystemReferenceRemoval(const Instance& instance) {
  return CheckIntegrityRulesForAxisSystemReferenceAddOrRemoval(GetReferenceOfInstance(instance), nullptr, instance);
}

// Moving an axis system affects the nodes that use it as architecture target. Each of them is
// checked again under each of its fathers. An addition supplies newParent and a null instance, a
// removal the reverse.
HRESULT CheckIntegrityRulesForAxisSystemReferenceAddOrRemoval(const Reference& axisSystem, const Reference& newParent,
                                                              const Instance& removed) {
  for (const Reference& node : GetReferencesRelatedToPositioningArch(axisSystem)) {
    for (const Reference& father : DistinctFathers(InstancesOf(node))) {
      NUQ_RETURN_IF_FAILED(
          CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(father, node, removed, newParent));
    }
  }
  return S_OK;
}

HRESULT CheckIntegrityRulesForPosSpecOwnerParentType(const Instance& instance) {
  return IsReferenceExtPos(GetFatherOfInstance(instance)) ? S_OK : NUQPrdRefuse("ProductERR_3002");
}

// Only an instance of a logical node is limited to one specification; instances of other
// references may have several.
HRESULT CheckIntegrityRulesForPosSpecCardinality(const Instance& instance) {
  const bool isFull = IsReferenceExtPos(GetReferenceOfInstance(instance)) && HasPositioningSpec(instance);
  return isFull ? NUQPrdRefuse("ProductERR_3009") : S_OK;
}

HRESULT CheckIntegrityRulesForInstanceWithPosSpecParentType(const Reference& parent) {
  return IsReferenceExtPos(parent) ? S_OK : NUQPrdRefuse("ProductERR_3017");
}

HRESULT CheckIntegrityRulesForPosSpecTargetType(const Reference&) { return S_OK; }

// A logical node can be replaced only by a logical node, and an ordinary reference only by an
// ordinary one. ProductERR_3010 refuses the first kind turning into the second, ProductERR_3014
// the opposite.
HRESULT CheckIntegrityRulesForReferenceExtPosReplace(const Instance& instance, const Reference& replacement) {
  const bool wasLogicalNode = IsReferenceExtPos(GetReferenceOfInstance(instance));
  if (wasLogicalNode == IsReferenceExtPos(replacement)) return S_OK;
  return NUQPrdRefuse(wasLogicalNode ? "ProductERR_3010" : "ProductERR_3014");
}

// A null target passes. Otherwise, with architecture A, the target may be A or anything below A,
// and the rest is refused with ProductERR_3005.
HRESULT CheckIntegrityRulesForPosSpecTargetAsChildOfPosArchTarget(const Reference& target,
                                                                  const Reference& architecture) {
  if (!target || target == architecture || IsReferenceAParent(target, architecture)) return S_OK;
  return NUQPrdRefuse("ProductERR_3005");
}

HRESULT CheckIntegrityRulesForPosSpecTargetAsChildOfPosArchTarget(const Reference& target, const Instance& instance) {
  return CheckIntegrityRulesForPosSpecTargetAsChildOfPosArchTarget(
      target, GetPositioningArchTarget(GetFatherOfInstance(instance)));
}

HRESULT CheckIntegrityRulesForPosSpecTargetsAsChildOfPosArchTarget(const Instance& instance, const Reference& parent) {
  const Reference architecture = GetPositioningArchTarget(parent);
  // This comes before the targets are read, so a parent without an architecture target fails even
  // for an instance that has no specification. The overload taking identifiers lets an empty list
  // pass first.
  if (!architecture) return E_FAIL;
  for (const Reference& target : GetPositioningSpecTargets(instance)) {
    NUQ_RETURN_IF_FAILED(CheckIntegrityRulesForPosSpecTargetAsChildOfPosArchTarget(target, architecture));
  }
  return S_OK;
}

HRESULT CheckIntegrityRulesForPosSpecTargetsAsChildOfPosArchTarget(const Identifiers& targets,
                                                                   const Reference& parent) {
  if (targets.IsEmpty()) return S_OK;
  const Reference architecture = GetPositioningArchTarget(parent);
  const NUQIPC2Component_var component = architecture;
  if (!component) return E_FAIL;
  // One identifier that is the architecture target, or lies below it, is enough here, whereas the
  // overload taking an instance tests each target.
  if (targets.Contains(component->GetPLMID()) || IsReferenceAParentOfOne(targets, architecture)) return S_OK;
  return NUQPrdRefuse("ProductERR_3005");
}

// With architecture A, a target equal to A passes. Any other target must be a shell, or
// ProductERR_3013 results, and that shell must be a direct parent of A, or ProductERR_3006
// results. isShellTarget stays true in that last refusal, which CheckIntegrityRulesBeforeClone
// depends on.
HRESULT CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(const Reference& target,
                                                                   const Reference& architecture, bool& isShellTarget) {
  isShellTarget = false;
  if (!target || !architecture || target == architecture) return S_OK;
  isShellTarget = IsShellAxisSystemReference(target);
  if (!isShellTarget) return NUQPrdRefuse("ProductERR_3013");
  return IsReferenceADirectParent(architecture, target) ? S_OK : NUQPrdRefuse("ProductERR_3006");
}

HRESULT CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(const Reference& target, const Instance& instance,
                                                                   bool& isShellTarget) {
  // The architecture is that of the instance's own reference, while the "AsChildOf" rule uses that
  // of its father.
  const Reference architecture = GetPositioningArchTarget(GetReferenceOfInstance(instance));
  return CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(target, architecture, isShellTarget);
}

HRESULT CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(const Reference& target, const Instance& instance) {
  bool isShellTarget = false;
  return CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(target, instance, isShellTarget);
}

// The reference is passed separately from the instance so that a replacement can be tested before
// it is in place. The early returns leave isShellTarget untouched, so callers set it to false
// beforehand.
HRESULT CheckIntegrityRulesForPosSpecTargetsAsParentOfPosArchTarget(const Instance& instance,
                                                                    const Reference& reference, bool& isShellTarget) {
  const Reference architecture = GetPositioningArchTarget(reference);
  if (!architecture) return S_OK;
  const References targets = GetPositioningSpecTargets(instance);
  if (targets.IsEmpty()) return S_OK;
  if (targets.Size() > 1) return NUQPrdRefuse("ProductERR_3009");
  return CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(targets.First(), architecture, isShellTarget);
}

// Two targets of one instance may not overlap. If another specification points at A, then A
// itself, anything below A and anything above A are refused with ProductERR_3008.
HRESULT CheckIntegrityRulesForPosSpecTargetAsSiblingOfPosSpecTargets(const Reference& target, const Reference& stop,
                                                                     const References& others) {
  const bool overlaps =
      others.Contains(target) || IsOneReferenceAParent(target, stop, others) || IsOneReferenceAChild(target, others);
  return overlaps ? NUQPrdRefuse("ProductERR_3008") : S_OK;
}

HRESULT CheckIntegrityRulesForPosSpecTargetAsSiblingOfPosSpecTargets(const Reference& target,
                                                                     const Instance& instance) {
  if (!HasPositioningSpec(instance)) return S_OK;
  const Reference stop = GetPositioningArchTarget(GetFatherOfInstance(instance));
  return CheckIntegrityRulesForPosSpecTargetAsSiblingOfPosSpecTargets(target, stop,
                                                                      GetPositioningSpecTargets(instance));
}

// Refuses a target lying below one of the architectures, but does not itself compare the target
// with them. The "NotEqualOrChild" rule adds that comparison and answers with ProductERR_3021.
HRESULT CheckIntegrityRulesForPosSpecTargetAsNotChildOfPosArchTargets(const Reference& target, const Reference& stop,
                                                                      const References& architectures) {
  return IsOneReferenceAParent(target, stop, architectures) ? NUQPrdRefuse("ProductERR_3012") : S_OK;
}

HRESULT CheckIntegrityRulesForPosSpecTargetAsNotEqualOrChildOfPosArchTargets(const Reference& target,
                                                                             const Reference& stop,
                                                                             const References& architectures) {
  const bool isInside = architectures.Contains(target) || IsOneReferenceAParent(target, stop, architectures);
  return isInside ? NUQPrdRefuse("ProductERR_3021") : S_OK;
}

HRESULT CheckIntegrityRulesForPosSpecTargetsAsNotChildOfPosArchTargets(const Identifiers& targets,
                                                                       const References& architectures) {
  return NUQPrdReferenceSearch::IsOneBelowAny(targets, architectures) ? NUQPrdRefuse("ProductERR_3012") : S_OK;
}

// The architectures come from the components below the node, while the node's own architecture
// target bounds the search. Without the activation the rule passes before any of this is
// collected.
HRESULT CheckIntegrityRulesForPosSpecTargetAsOutsideOfComponents(const Reference& target, const Reference& node) {
  if (!IsOrganizationalNodeConcernedByIntegrityRules()) return S_OK;
  return CheckIntegrityRulesForPosSpecTargetAsNotChildOfPosArchTargets(target, GetPositioningArchTarget(node),
                                                                       CollectRelatedPositioningArchRecursively(node));
}

HRESULT CheckIntegrityRulesForPosSpecTargetAsStrictlyOutsideOfComponents(const Reference& target,
                                                                         const Reference& node) {
  if (!IsOrganizationalNodeConcernedByIntegrityRules()) return S_OK;
  return CheckIntegrityRulesForPosSpecTargetAsNotEqualOrChildOfPosArchTargets(
      target, GetPositioningArchTarget(node), CollectRelatedPositioningArchRecursively(node));
}

HRESULT CheckIntegrityRulesForPosSpecTargetsAsOutsideOfComponents(const Identifiers& targets, const Reference& node) {
  if (!IsOrganizationalNodeConcernedByIntegrityRules() || targets.IsEmpty()) return S_OK;
  return CheckIntegrityRulesForPosSpecTargetsAsNotChildOfPosArchTargets(targets,
                                                                        CollectRelatedPositioningArchRecursively(node));
}

HRESULT CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(const Reference& parent, const Reference& child) {
  return CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(parent, child, nullptr, nullptr);
}

// Judges the nesting either as it stands, with removed and standIn null, or as it would be after
// an edit. A child that is not a logical node passes at once, and a logical node under any other
// kind of parent is refused with ProductERR_3001.
HRESULT CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(const Reference& parent, const Reference& child,
                                                                   const Instance& removed, const Reference& standIn) {
  if (!IsReferenceExtPos(child)) return S_OK;
  if (!IsReferenceExtPos(parent)) return NUQPrdRefuse("ProductERR_3001");

  const Reference outer = GetPositioningArchTarget(parent);
  const Reference inner = GetPositioningArchTarget(child);
  if (!outer || !inner) {
    // A relation that is counted but gives no target is reported as ProductERR_3020, a relation
    // that does not exist as ProductERR_3019.
    const bool isUnreadable =
        (!outer && GetPositioningArchRelatedCount(parent) > 0) || (!inner && GetPositioningArchRelatedCount(child) > 0);
    return NUQPrdRefuse(isUnreadable ? "ProductERR_3020" : "ProductERR_3019");
  }

  // The inner target will sit below standIn, so it is enough that standIn is the outer target or
  // lies below it. Without standIn, the inner target must be nested by a way that does not use the
  // removed instance. If that instance is its only link up to the outer target, the result is
  // ProductERR_3011.
  const bool isNested = standIn ? standIn == outer || IsReferenceAParent(standIn, outer)
                                : inner == outer || IsReferenceAParent(inner, outer, removed);
  return isNested ? S_OK : NUQPrdRefuse("ProductERR_3011");
}

// The same conflict as a target inside a component, seen from the component's side: its
// architecture may not lie above anything the targets name.
HRESULT CheckIntegrityRulesForPosArchTargetAsNotParentOfPosSpecTargets(const Reference& architecture,
                                                                       const Reference& stop,
                                                                       const References& targets) {
  if (!architecture) return S_OK;
  return NUQPrdReferenceSearch::IsOneAboveAny(targets, stop, {architecture}) ? NUQPrdRefuse("ProductERR_3018") : S_OK;
}

// Protects the specifications already present among the parent's children from a new component,
// while CheckIntegrityRulesForPosSpecTargetAsOutsideOfComponents protects the present components
// from a new target. Both are needed, since either may be added first.
HRESULT CheckIntegrityRulesForPosArchTargetAsOutsideComponent(const Reference& child, const Reference& parent) {
  if (!IsOrganizationalNodeConcernedByIntegrityRules()) return S_OK;
  // An ordinary child passes whatever its siblings are positioned on, so adding it need not read them all.
  const Reference architecture = GetPositioningArchTarget(child);
  if (!architecture) return S_OK;
  return CheckIntegrityRulesForPosArchTargetAsNotParentOfPosSpecTargets(
      architecture, GetPositioningArchTarget(parent), CollectPositioningSpecTargetsOfEntities(parent));
}

}  // namespace NUQPrdPositioningSRServices
