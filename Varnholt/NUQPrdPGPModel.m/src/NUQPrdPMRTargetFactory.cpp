/*
 * Gives the rest of the program one creatable object for obtaining PMR targets and
 * repositionables. Each method passes its argument straight to the matching static function of
 * NUQPrdPMRTargetBaseImpl, moving a path it received by value, and the class keeps no state
 * between calls.
 */
#include "NUQIPrdPMRTargetFactory.h"
#include "NUQPrdPMRTargetBaseImpl.h"
#include "NUQRegistration.h"

class NUQPrdPMRTargetFactory final : public NUQIPrdPMRTargetFactory {
  NUQ_DECLARE_CLASS;

 public:
  NUQOmxSR<NUQIPrdPMRTarget> MakePMRTarget(NUQOmxList<NUQBaseUnknown> path) const override {
    return NUQPrdPMRTargetBaseImpl::MakePMRTarget(std::move(path));
  }

  NUQOmxSR<NUQIPrdPMRRepositionable> MakePMRRepositionable(NUQIPLMNavInstance& instance) const override {
    return NUQPrdPMRTargetBaseImpl::MakePMRRepositionable(instance);
  }

  NUQOmxSR<NUQIPrdPMRRepositionable> MakePMRRepositionable(NUQOmxList<NUQBaseUnknown> path) const override {
    return NUQPrdPMRTargetBaseImpl::MakePMRRepositionable(std::move(path));
  }
};
NUQ_DEFINE_PLAIN(NUQPrdPMRTargetFactory, "NUQNull");
NUQ_BIND_BOA(NUQIPrdPMRTargetFactory, NUQPrdPMRTargetFactory);
NUQ_REGISTER_CLASS_CREATION(NUQPrdPMRTargetFactory);
