#pragma once

#include "NUQIPLMNavInstance.h"
#include "NUQIPLMNavReference.h"
#include "NUQPLMID.h"
#include "VarnholtExport.h"

/// The rules that keep positioning specifications consistent with the positioning architecture.
///
/// A *logical node* is a reference of the type "WEQReferenceExtPos". Its one "PositioningArch" relation names its
/// *architecture target*, as a rule an axis system, and the instances directly under it may hold *positioning
/// specifications*, each of which names a target reference. The *component architecture* of a node consists of the
/// architecture targets of the nearest references below it that have one. "Below" never includes a reference itself.
///
/// A rule answers S_OK, or the failure of its first refusal with that error current; the numbers below are those of the
/// "ProductERR_" ids. Any handle may be null. *Switched* rules pass while
/// `NUQPrdActivation::IsOrganizationalNodeConcernedByIntegrityRules` is off. Under a parent that is neither a logical
/// node nor an axis system, the rules before and after an edit never walk the structure.
///
/// This header holds the rules, which the module exports; what they read of the structure is in
/// `NUQPrdPositioningReaders.h`, which the module's own folders share.
namespace NUQPrdPositioningSRServices {

using Reference = NUQOmxSR<NUQIPLMNavReference>;
using Instance = NUQOmxSR<NUQIPLMNavInstance>;
using References = NUQOmxArray<Reference>;
using Instances = NUQOmxArray<Instance>;
using Identifiers = NUQOmxArray<NUQPLMID_Simple>;

/// Replaces the content of `owners` by the loaded instances that are positioned on `target`. Always S_OK.
VARNHOLT_EXPORT HRESULT GetPositioningSpecOwners(const Reference& target, Instances& owners);

/// Positions an instance of a logical node on the node's architecture target, provided that
/// `NUQPrdActivation::IsAddProductAddingVDPPositioningSpecSRForLogicalNode` is on.
VARNHOLT_EXPORT HRESULT AddPositioningSpecSRForLogicalNode(const Instance& instance);

// What an edit asks.

VARNHOLT_EXPORT HRESULT CheckIntegrityRulesBeforeAdd(const Reference& parent, const Reference& child);
/// Always S_OK.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesAfterAdd(const Reference& parent, const Instance& instance);

/// The rule before add.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesBeforePaste(const Reference& parent, const Reference& child);
/// For a copied instance of `child` that is positioned on `targets`.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesBeforePaste(const Reference& parent, const Reference& child,
                                                       const Identifiers& targets);
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesBeforePaste(const Reference& parent, const Instance& instance);
/// The rule after add.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesAfterPaste(const Reference& parent, const Instance& instance);

VARNHOLT_EXPORT HRESULT CheckIntegrityRulesBeforeRemove(const Reference& parent, const Instance& instance);
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesBeforeReplace(const Instance& instance, const Reference& replacement);
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesBeforeClone(const Instance& instance);

/// Never fails: S_FALSE, without an error, unless `instance` is a child of the axis system and `shell` an unused shell.
/// S_OK too when `axisSystem` is a reference of another type.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesBeforeInsertShell(const Reference& axisSystem, const Instance& instance,
                                                             const Reference& shell);

/// `isLogicalNode`, which is always written, tells whether the instance is one of a logical node. `isShellTarget` is
/// written only when the rule gets as far as `CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget`.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesBeforeAddPositioningSpec(const Instance& instance, const Reference& target,
                                                                    bool& isLogicalNode, bool& isShellTarget);
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesBeforeAddPositioningSpec(const Instance& instance, const Reference& target);

// The same for a parent that is known to be a logical node, or an axis system.

VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForProductStructureReferenceAdd(const Reference& child,
                                                                           const Reference& parent);
/// E_FAIL, without an error, when the parent has no architecture target; in the second form only with some `targets`.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForProductStructureInstanceAdd(const Instance& instance,
                                                                          const Reference& parent);
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForProductStructureInstanceAdd(const Reference& child,
                                                                          const Identifiers& targets,
                                                                          const Reference& parent);

/// Without `isAdding` the child takes the place of another, so a shell may have one already.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForAxisSystemReferenceAdd(const Reference& child, const Reference& parent,
                                                                     bool isAdding);
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForAxisSystemReferenceRemoval(const Instance& instance);
/// Whether the logical nodes whose architecture target is `axisSystem` still fit under their fathers when it comes
/// under `newParent`, or else loses the instance `removed`.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForAxisSystemReferenceAddOrRemoval(const Reference& axisSystem,
                                                                              const Reference& newParent,
                                                                              const Instance& removed);

// The checks that these are made of. An upward search goes through the fathers of a reference in the order of its
// instances, and leaves them at the first one that is `stop`; without a `stop` it finds nothing.

/// 3002 unless the father is a logical node.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecOwnerParentType(const Instance& instance);
/// 3009 for an instance of a logical node that has a specification already.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecCardinality(const Instance& instance);
/// 3017 unless the parent is a logical node.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForInstanceWithPosSpecParentType(const Reference& parent);
/// A reference of any type will do.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetType(const Reference& target);
/// 3010 when a logical node would give way to another kind of reference, 3014 the other way round.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForReferenceExtPosReplace(const Instance& instance,
                                                                     const Reference& replacement);

/// 3005 unless the target is `architecture` or lies below it.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetAsChildOfPosArchTarget(const Reference& target,
                                                                                  const Reference& architecture);
/// With the architecture target of the instance's father.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetAsChildOfPosArchTarget(const Reference& target,
                                                                                  const Instance& instance);
/// For all targets of the instance, with the architecture target of `parent`; a bare E_FAIL when it has none.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetsAsChildOfPosArchTarget(const Instance& instance,
                                                                                   const Reference& parent);
/// Here one target in place is enough, and no target at all passes under any parent.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetsAsChildOfPosArchTarget(const Identifiers& targets,
                                                                                   const Reference& parent);

/// A target other than `architecture` must be a shell (3013) that directly holds it (3006). `isShellTarget` tells
/// whether it is such another target and a shell.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(const Reference& target,
                                                                                   const Reference& architecture,
                                                                                   bool& isShellTarget);
/// With the architecture target of the instance's own reference.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(const Reference& target,
                                                                                   const Instance& instance,
                                                                                   bool& isShellTarget);
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(const Reference& target,
                                                                                   const Instance& instance);
/// For the one target of the instance (3009 for several), with the architecture target of `reference`. Without either
/// it passes and leaves the flag as it is.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetsAsParentOfPosArchTarget(const Instance& instance,
                                                                                    const Reference& reference,
                                                                                    bool& isShellTarget);

/// 3008 when the target is one of `others`, or lies below or above one.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetAsSiblingOfPosSpecTargets(const Reference& target,
                                                                                     const Reference& stop,
                                                                                     const References& others);
/// With the targets that the instance has, up to the architecture target of its father.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetAsSiblingOfPosSpecTargets(const Reference& target,
                                                                                     const Instance& instance);

/// 3012 when the target lies below one of `architectures`.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetAsNotChildOfPosArchTargets(const Reference& target,
                                                                                      const Reference& stop,
                                                                                      const References& architectures);
/// 3021 when it is one of them or lies below one.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetAsNotEqualOrChildOfPosArchTargets(
    const Reference& target, const Reference& stop, const References& architectures);
/// 3012 when one of the targets lies below one of `architectures`.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetsAsNotChildOfPosArchTargets(const Identifiers& targets,
                                                                                       const References& architectures);
/// Switched: the three above, in turn, with the component architecture of `node`.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetAsOutsideOfComponents(const Reference& target,
                                                                                 const Reference& node);
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetAsStrictlyOutsideOfComponents(const Reference& target,
                                                                                         const Reference& node);
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosSpecTargetsAsOutsideOfComponents(const Identifiers& targets,
                                                                                  const Reference& node);

/// A child that is a logical node needs a logical node as its parent (3001), both need an architecture target (3019
/// without a relation, 3020 with relations that give none), and the child's must be the parent's or lie below it
/// (3011).
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(const Reference& parent,
                                                                                   const Reference& child);
/// `standIn` is tested in place of the child's architecture target; without it, that target is taken to have lost its
/// instance `removed`.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(const Reference& parent,
                                                                                   const Reference& child,
                                                                                   const Instance& removed,
                                                                                   const Reference& standIn);

/// 3018 when one of the targets lies below `architecture`.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosArchTargetAsNotParentOfPosSpecTargets(const Reference& architecture,
                                                                                       const Reference& stop,
                                                                                       const References& targets);
/// Switched: the same with the child's architecture target and the targets of the parent's instances.
VARNHOLT_EXPORT HRESULT CheckIntegrityRulesForPosArchTargetAsOutsideComponent(const Reference& child,
                                                                              const Reference& parent);

}  // namespace NUQPrdPositioningSRServices
