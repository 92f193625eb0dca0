#pragma once

#include <memory>

#include "NUQPrdInternalPGPTarget.h"
#include "PGPPMRTargetDescriptor.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

/// Reads, writes and inherits the graphic properties of a target; `NUQIPrdPGPTarget` gives the contracts.
///
/// Each suffix of the target's pseudo-occurrence is a holder of properties, and so is the reference of its last
/// instance. These ancestors are built when first needed, and kept. Once one cannot be built, which is logged, every
/// operation that needs one gives E_UNEXPECTED.
class VARNHOLT_EXPORT NUQPrdBasePGPTarget {
 public:
  /// Each answers none when the arguments designate no target.
  static std::unique_ptr<NUQPrdBasePGPTarget> Make(const NUQOmxSR<NUQIPLMNavInstance>& instance);
  static std::unique_ptr<NUQPrdBasePGPTarget> Make(const NUQOmxSR<NUQIPLMNavReference>& reference);
  static std::unique_ptr<NUQPrdBasePGPTarget> Make(const NUQOmxSR<NUQIPrdRepInstance>& repInstance);
  /// A representation object that is no representation instance is ignored.
  static std::unique_ptr<NUQPrdBasePGPTarget> Make(const PLMIOmbVirtualObjectDescriptor& descriptor);
  static std::unique_ptr<NUQPrdBasePGPTarget> Make(const NUQOmxList<NUQBaseUnknown>& path,
                                                   NUQIPrdRepInstance* repInstance, NUQIPLMNavReference* reference);
  static std::unique_ptr<NUQPrdBasePGPTarget> Make(PGPPMRTargetDescriptor descriptor);

  NUQPrdBasePGPTarget(const NUQPrdBasePGPTarget&) = delete;
  NUQPrdBasePGPTarget& operator=(const NUQPrdBasePGPTarget&) = delete;
  virtual ~NUQPrdBasePGPTarget();

  HRESULT GetPersistedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values) const;
  HRESULT GetPersistedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values, PGPPropertySet& retrieved) const;
  HRESULT GetAllPersistedPGP(NUQVisPropertiesValues& values) const;
  HRESULT SetPersistedPGP(PGPPropertySet properties, const NUQVisPropertiesValues& values);
  HRESULT SetAllPersistedPGP(const NUQVisPropertiesValues& values);
  HRESULT RemovePersistedPGP(PGPPropertySet properties);
  HRESULT RemoveAllPersistedPGP();

  HRESULT GetInheritedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values) const;
  HRESULT GetInheritedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values, PGPPropertySet& retrieved) const;
  HRESULT GetAllInheritedPGP(NUQVisPropertiesValues& values) const;
  /// For cut, copy and paste: without what comes from the reference, which the pasted instance will share.
  HRESULT GetAllInheritedPGPForCCP(NUQVisPropertiesValues& values) const;

 private:
  class Inheritance;
  /// Shared with the operation that uses it: a listener to its event may come back here and end all ancestors.
  using Holder = std::shared_ptr<NUQPrdInternalPGPTarget>;

  explicit NUQPrdBasePGPTarget(PGPPMRTargetDescriptor descriptor);

  /// The target's own holder; null when it cannot be had.
  Holder Impl() const { return Ancestor(0); }
  /// The holder of the pseudo-occurrence without its first `index` elements; past the last, of the reference.
  Holder Ancestor(std::size_t index) const;
  void ComputeAncestor(std::size_t index) const;
  std::unique_ptr<NUQPrdInternalPGPTarget> _ComputeAncestor(std::size_t index) const;

  PGPPMRTargetDescriptor descriptor_;
  /// Null where not built yet; empty after a failure.
  mutable std::vector<Holder> ancestors_;
};
