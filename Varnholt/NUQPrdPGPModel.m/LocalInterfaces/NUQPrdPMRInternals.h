#pragma once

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
