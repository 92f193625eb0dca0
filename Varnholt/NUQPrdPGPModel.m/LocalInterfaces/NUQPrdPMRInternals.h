#pragma once

#include "NUQIPLMNavInstance.h"
#include "NUQIPLMProducts.h"
#include "NUQPrdPMRTargetBaseImpl.h"

/// The target of one instance, which has a position of its own and so can only be made repositionable.
class NUQPrdPMRInstTarget final : public NUQPrdPMRTargetBaseImpl {
  NUQ_DECLARE_CLASS;

 public:
  explicit NUQPrdPMRInstTarget(NUQBaseUnknown& instance) : NUQPrdPMRTargetBaseImpl({&instance}, 1) {}
};

/// The target of two or more instances.
class NUQPrdPMROccTarget final : public NUQPrdPMRTargetBaseImpl {
  NUQ_DECLARE_CLASS;

 public:
  explicit NUQPrdPMROccTarget(NUQOmxList<NUQBaseUnknown>&& path) : NUQPrdPMRTargetBaseImpl(std::move(path), 2) {}
};

namespace PMR::internals {

/// The reference that grants the repositionability of the paths that begin with the instance, or null.
inline NUQIPLMProducts_var FatherOf(const NUQIPLMNavInstance_var& instance) {
  NUQNavReferenceSR father;
  if (instance) instance->GetFather(father.Out());
  return father;
}

}  // namespace PMR::internals
