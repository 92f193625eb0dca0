#pragma once

#include "NUQIPLMNavInstance.h"
#include "NUQIPLMNavReference.h"
#include "NUQIPLMNavRepInstance.h"
#include "NUQIPrdPGPTarget.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

/// The component "NUQPrdPGPTargetFactory". Arguments that designate no target give null, and record no error.
class NUQIPrdPGPTargetFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdPGPTargetFactory);

 public:
  virtual NUQOmxSR<NUQIPrdPGPTarget> MakePGPTarget(const NUQOmxSR<NUQIPLMNavRepInstance>& repInstance) const = 0;
  virtual NUQOmxSR<NUQIPrdPGPTarget> MakePGPTarget(const NUQOmxSR<NUQIPLMNavReference>& reference) const = 0;
  virtual NUQOmxSR<NUQIPrdPGPTarget> MakePGPTarget(const NUQOmxSR<NUQIPLMNavInstance>& instance) const = 0;
  virtual NUQOmxSR<NUQIPrdPGPTarget> MakePGPTarget(const PLMIOmbVirtualObjectDescriptor& descriptor) const = 0;
  /// Give the instances from the top of a context down, a representation instance or both; or else a reference.
  virtual NUQOmxSR<NUQIPrdPGPTarget> MakePGPTarget(const NUQOmxList<NUQBaseUnknown>& path, NUQBaseUnknown* repObject,
                                                   NUQIPLMNavReference* reference) const = 0;
};

using NUQIPrdPGPTargetFactory_var = NUQHandle<NUQIPrdPGPTargetFactory>;
