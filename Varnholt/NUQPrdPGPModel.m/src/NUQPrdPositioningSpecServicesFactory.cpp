/*
 * Puts the positioning integrity rules behind a component interface: each override hands its
 * arguments to the function of the same name in NUQPrdPositioningSRServices and returns its
 * HRESULT untouched. No rule is evaluated, cached or logged on the way, so a change to a rule
 * belongs in the services. Some overrides also supply arguments that the interface does not offer,
 * such as a null handle or a local flag. Several names are overloaded on Reference or Instance, so
 * the static type of the handle decides which rule runs.
 */
#include "NUQIPrdPositioningSpecServicesFactory.h"
#include "NUQPrdPositioningSRServices.h"
#include "NUQRegistration.h"

namespace Services = NUQPrdPositioningSRServices;

/// Offers the positioning integrity rules as a component.
class NUQPrdPositioningSpecServicesFactory final : public NUQIPrdPositioningSpecServicesFactory {
  NUQ_DECLARE_CLASS;

 public:
  // The one query among the checks. The list is passed on as received, neither emptied nor tested
  // here, so what happens to entries already in it is decided by the service.
  HRESULT GetPositioningSpecOwners(const Reference& target, Instances& owners) const override {
    return Services::GetPositioningSpecOwners(target, owners);
  }
  HRESULT CheckIntegrityRulesForPosSpecCardinality(const Instance& instance) const override {
    return Services::CheckIntegrityRulesForPosSpecCardinality(instance);
  }
  // Overload for an architecture given through an Instance; the next one takes a Reference in the
  // same place. Pass a handle of the exact type, since that alone selects between them.
  HRESULT CheckIntegrityRulesForPosSpecTargetAsChildOfPosArchTarget(const Reference& target,
                                                                    const Instance& instance) const override {
    return Services::CheckIntegrityRulesForPosSpecTargetAsChildOfPosArchTarget(target, instance);
  }
  HRESULT CheckIntegrityRulesForPosSpecTargetAsChildOfPosArchTarget(const Reference& target,
                                                                    const Reference& architecture) const override {
    return Services::CheckIntegrityRulesForPosSpecTargetAsChildOfPosArchTarget(target, architecture);
  }
  // The plural form receives no target of its own. Its Instance comes first and the parent second,
  // whereas the singular form above has the Instance in second place.
  HRESULT CheckIntegrityRulesForPosSpecTargetsAsChildOfPosArchTarget(const Instance& instance,
                                                                     const Reference& parent) const override {
    return Services::CheckIntegrityRulesForPosSpecTargetsAsChildOfPosArchTarget(instance, parent);
  }
  HRESULT CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(const Reference& target,
                                                                     const Instance& instance) const override {
    return Services::CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(target, instance);
  }
  HRESULT CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(const Reference& target,
                                                                     const Reference& architecture) const override {
    // The service takes a shell flag that the interface does not expose. It starts as false, and
    // whatever the local holds after the call is dropped, so callers of the interface learn only
    // the HRESULT.
    bool isShellTarget = false;
    return Services::CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(target, architecture, isShellTarget);
  }
  HRESULT CheckIntegrityRulesForPosSpecTargetsAsParentOfPosArchTarget(const Instance& instance,
                                                                      const Reference& reference) const override {
    // Same arrangement as in the singular form: the flag lives for this call only and is not
    // reported.
    bool isShellTarget = false;
    return Services::CheckIntegrityRulesForPosSpecTargetsAsParentOfPosArchTarget(instance, reference, isShellTarget);
  }
  HRESULT CheckIntegrityRulesForPosSpecTargetAsSiblingOfPosSpecTargets(const Reference& target,
                                                                       const Instance& instance) const override {
    return Services::CheckIntegrityRulesForPosSpecTargetAsSiblingOfPosSpecTargets(target, instance);
  }
  // Here the siblings are given as an explicit list instead of through an Instance. The target and
  // the stop have the same type, so the compiler does not notice if they are swapped.
  HRESULT CheckIntegrityRulesForPosSpecTargetAsSiblingOfPosSpecTargets(const Reference& target, const Reference& stop,
                                                                       const References& others) const override {
    return Services::CheckIntegrityRulesForPosSpecTargetAsSiblingOfPosSpecTargets(target, stop, others);
  }
  HRESULT CheckIntegrityRulesForPosSpecTargetAsOutsideOfComponents(const Reference& target,
                                                                   const Reference& node) const override {
    return Services::CheckIntegrityRulesForPosSpecTargetAsOutsideOfComponents(target, node);
  }
  HRESULT CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(const Reference& parent, const Reference& child,
                                                                     const Reference& standIn) const override {
    return Services::CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(parent, child, nullptr, standIn);
  }
  HRESULT CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(const Reference& parent, const Reference& child,
                                                                     const Instance& removed) const override {
    return Services::CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(parent, child, removed, nullptr);
  }
  HRESULT CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(const Reference& parent,
                                                                     const Reference& child) const override {
    return Services::CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(parent, child);
  }
  HRESULT CheckIntegrityRulesForReferenceExtPosReplace(const Instance& instance,
                                                       const Reference& replacement) const override {
    return Services::CheckIntegrityRulesForReferenceExtPosReplace(instance, replacement);
  }
  HRESULT CheckIntegrityRulesForProductStructureInstanceAdd(const Instance& instance,
                                                            const Reference& parent) const override {
    return Services::CheckIntegrityRulesForProductStructureInstanceAdd(instance, parent);
  }
  // The child comes first here, while CheckIntegrityRulesBeforeAdd and
  // CheckIntegrityRulesBeforePaste put the parent first. Both are References, so a call with the
  // wrong order still compiles and checks the reverse relationship.
  HRESULT CheckIntegrityRulesForProductStructureReferenceAdd(const Reference& child,
                                                             const Reference& parent) const override {
    return Services::CheckIntegrityRulesForProductStructureReferenceAdd(child, parent);
  }
  HRESULT CheckIntegrityRulesForAxisSystemReferenceAdd(const Reference& child, const Reference& parent) const override {
    return Services::CheckIntegrityRulesForAxisSystemReferenceAdd(child, parent, /*isAdding=*/false);
  }
  HRESULT CheckIntegrityRulesForAxisSystemReferenceRemoval(const Instance& instance) const override {
    return Services::CheckIntegrityRulesForAxisSystemReferenceRemoval(instance);
  }
  HRESULT CheckIntegrityRulesBeforeAddPositioningSpec(const Instance& instance,
                                                      const Reference& target) const override {
    return Services::CheckIntegrityRulesBeforeAddPositioningSpec(instance, target);
  }
  HRESULT CheckIntegrityRulesBeforeClone(const Instance& instance) const override {
    return Services::CheckIntegrityRulesBeforeClone(instance);
  }
  // The instance being replaced comes first and the Reference it is to get second; the differing
  // types protect this order at compile time.
  HRESULT CheckIntegrityRulesBeforeReplace(const Instance& instance, const Reference& replacement) const override {
    return Services::CheckIntegrityRulesBeforeReplace(instance, replacement);
  }
  // Before the add the child is described by its Reference; the check after the add takes an
  // Instance instead.
  HRESULT CheckIntegrityRulesBeforeAdd(const Reference& parent, const Reference& child) const override {
    return Services::CheckIntegrityRulesBeforeAdd(parent, child);
  }
  HRESULT CheckIntegrityRulesBeforePaste(const Reference& parent, const Instance& instance) const override {
    return Services::CheckIntegrityRulesBeforePaste(parent, instance);
  }
  HRESULT CheckIntegrityRulesAfterAdd(const Reference& parent, const Instance& instance) const override {
    return Services::CheckIntegrityRulesAfterAdd(parent, instance);
  }
  // Paste of a Reference; the overload above serves the paste of an existing Instance. The check
  // after a paste has only the Instance form.
  HRESULT CheckIntegrityRulesBeforePaste(const Reference& parent, const Reference& child) const override {
    return Services::CheckIntegrityRulesBeforePaste(parent, child);
  }
  HRESULT CheckIntegrityRulesAfterPaste(const Reference& parent, const Instance& instance) const override {
    return Services::CheckIntegrityRulesAfterPaste(parent, instance);
  }
  HRESULT CheckIntegrityRulesBeforeRemove(const Reference& parent, const Instance& instance) const override {
    return Services::CheckIntegrityRulesBeforeRemove(parent, instance);
  }
};
// These registrations repeat the class name, and the binding also repeats the interface it derives
// from. A rename or a change of base must be carried through all of them, together with
// NUQ_DECLARE_CLASS in the class body.
NUQ_DEFINE_PLAIN(NUQPrdPositioningSpecServicesFactory, "NUQNull");
NUQ_BIND_BOA(NUQIPrdPositioningSpecServicesFactory, NUQPrdPositioningSpecServicesFactory);
NUQ_REGISTER_CLASS_CREATION(NUQPrdPositioningSpecServicesFactory);
