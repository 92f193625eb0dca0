#pragma once

#include "NUQIPLMNavInstance.h"
#include "NUQIPrdPMRRepositionable.h"
#include "NUQIPrdPMRTarget.h"

/// Makes repositioning targets; create it by the name "NUQPrdPMRTargetFactory". A path lists instances, the top one
/// first. One that is too short, or holds anything else, gives null.
class NUQIPrdPMRTargetFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdPMRTargetFactory);

 public:
  /// For two or more instances. The target answers `NUQIPrdPMRRepositionable` too.
  virtual NUQOmxSR<NUQIPrdPMRTarget> MakePMRTarget(NUQOmxList<NUQBaseUnknown> path) const = 0;
  virtual NUQOmxSR<NUQIPrdPMRRepositionable> MakePMRRepositionable(NUQIPLMNavInstance& instance) const = 0;
  virtual NUQOmxSR<NUQIPrdPMRRepositionable> MakePMRRepositionable(NUQOmxList<NUQBaseUnknown> path) const = 0;
};

using NUQIPrdPMRTargetFactory_var = NUQHandle<NUQIPrdPMRTargetFactory>;
