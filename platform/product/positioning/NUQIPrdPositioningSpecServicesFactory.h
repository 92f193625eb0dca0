#pragma once

#include "NUQIPLMNavInstance.h"
#include "NUQIPLMNavReference.h"

/// The positioning integrity rules for modules that do not link against the product modeler: create the component
/// "NUQPrdPositioningSpecServicesFactory". Each operation answers as the modeler's own rule of that name does.
class NUQIPrdPositioningSpecServicesFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdPositioningSpecServicesFactory);

 public:
  using Reference = NUQOmxSR<NUQIPLMNavReference>;
  using Instance = NUQOmxSR<NUQIPLMNavInstance>;
  using References = NUQOmxArray<Reference>;
  using Instances = NUQOmxArray<Instance>;

  virtual HRESULT GetPositioningSpecOwners(const Reference& target, Instances& owners) const = 0;
  virtual HRESULT CheckIntegrityRulesForPosSpecCardinality(const Instance& instance) const = 0;
  virtual HRESULT CheckIntegrityRulesForPosSpecTargetAsChildOfPosArchTarget(const Reference& target,
                                                                            const Instance& instance) const = 0;
  virtual HRESULT CheckIntegrityRulesForPosSpecTargetAsChildOfPosArchTarget(const Reference& target,
                                                                            const Reference& architecture) const = 0;
  virtual HRESULT CheckIntegrityRulesForPosSpecTargetsAsChildOfPosArchTarget(const Instance& instance,
                                                                             const Reference& parent) const = 0;
  virtual HRESULT CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(const Reference& target,
                                                                             const Instance& instance) const = 0;
  virtual HRESULT CheckIntegrityRulesForPosSpecTargetAsParentOfPosArchTarget(const Reference& target,
                                                                             const Reference& architecture) const = 0;
  virtual HRESULT CheckIntegrityRulesForPosSpecTargetsAsParentOfPosArchTarget(const Instance& instance,
                                                                              const Reference& reference) const = 0;
  virtual HRESULT CheckIntegrityRulesForPosSpecTargetAsSiblingOfPosSpecTargets(const Reference& target,
                                                                               const Instance& instance) const = 0;
  virtual HRESULT CheckIntegrityRulesForPosSpecTargetAsSiblingOfPosSpecTargets(const Reference& target,
                                                                               const Reference& stop,
                                                                               const References& others) const = 0;
  virtual HRESULT CheckIntegrityRulesForPosSpecTargetAsOutsideOfComponents(const Reference& target,
                                                                           const Reference& node) const = 0;
  virtual HRESULT CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(const Reference& parent,
                                                                             const Reference& child,
                                                                             const Reference& standIn) const = 0;
  virtual HRESULT CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(const Reference& parent,
                                                                             const Reference& child,
                                                                             const Instance& removed) const = 0;
  virtual HRESULT CheckIntegrityRulesForPosArchTargetAsParentOfPosArchTarget(const Reference& parent,
                                                                             const Reference& child) const = 0;
  virtual HRESULT CheckIntegrityRulesForReferenceExtPosReplace(const Instance& instance,
                                                               const Reference& replacement) const = 0;
  virtual HRESULT CheckIntegrityRulesForProductStructureInstanceAdd(const Instance& instance,
                                                                    const Reference& parent) const = 0;
  virtual HRESULT CheckIntegrityRulesForProductStructureReferenceAdd(const Reference& child,
                                                                     const Reference& parent) const = 0;
  /// As for a replacement: a shell that has its one child passes.
  virtual HRESULT CheckIntegrityRulesForAxisSystemReferenceAdd(const Reference& child,
                                                               const Reference& parent) const = 0;
  virtual HRESULT CheckIntegrityRulesForAxisSystemReferenceRemoval(const Instance& instance) const = 0;
  virtual HRESULT CheckIntegrityRulesBeforeAddPositioningSpec(const Instance& instance,
                                                              const Reference& target) const = 0;
  virtual HRESULT CheckIntegrityRulesBeforeClone(const Instance& instance) const = 0;
  virtual HRESULT CheckIntegrityRulesBeforeReplace(const Instance& instance, const Reference& replacement) const = 0;
  virtual HRESULT CheckIntegrityRulesBeforeAdd(const Reference& parent, const Reference& child) const = 0;
  virtual HRESULT CheckIntegrityRulesBeforePaste(const Reference& parent, const Instance& instance) const = 0;
  virtual HRESULT CheckIntegrityRulesAfterAdd(const Reference& parent, const Instance& instance) const = 0;
  virtual HRESULT CheckIntegrityRulesBeforePaste(const Reference& parent, const Reference& child) const = 0;
  virtual HRESULT CheckIntegrityRulesAfterPaste(const Reference& parent, const Instance& instance) const = 0;
  virtual HRESULT CheckIntegrityRulesBeforeRemove(const Reference& parent, const Instance& instance) const = 0;
};

using NUQIPrdPositioningSpecServicesFactory_var = NUQHandle<NUQIPrdPositioningSpecServicesFactory>;
