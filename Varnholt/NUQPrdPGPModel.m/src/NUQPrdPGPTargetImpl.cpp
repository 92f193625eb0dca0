/*
 * Exposes graphic targets to other modules: a factory builds a NUQPrdBasePGPTarget from an
 * instance, reference, descriptor or path, and wraps it in an object that forwards each call to it
 * unchanged. The factory's successful routes end in Offer, which turns a failed build into a null
 * result, so callers must test what they receive. The wrapper owns its target for its whole life
 * and adds no checks of its own to the calls.
 */
#include "NUQIPrdPGPTargetFactory.h"
#include "NUQPrdBasePGPTarget.h"
#include "NUQRegistration.h"

/// Offers a graphic target to other modules.
class NUQPrdPGPTargetImpl final : public NUQIPrdPGPTarget {
  NUQ_DECLARE_CLASS;

 public:
  // Takes over the target, which must not be null, because every method below dereferences it
  // without a test. Offer guarantees this.
  explicit NUQPrdPGPTargetImpl(std::unique_ptr<NUQPrdBasePGPTarget> target) : target_(std::move(target)) {
    NUQOmxAssert(target_ != nullptr, "_spPGPTarget");
  }

  // Each getter goes to the target's method of the same name and arguments, so the target alone
  // decides what values and retrieved hold after a failure.
  HRESULT GetInheritedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values) const override {
    return target_->GetInheritedPGP(properties, values);
  }
  HRESULT GetInheritedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values,
                          PGPPropertySet& retrieved) const override {
    return target_->GetInheritedPGP(properties, values, retrieved);
  }
  HRESULT GetAllInheritedPGP(NUQVisPropertiesValues& values) const override {
    return target_->GetAllInheritedPGP(values);
  }

  HRESULT GetPersistedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values) const override {
    return target_->GetPersistedPGP(properties, values);
  }
  HRESULT GetPersistedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values,
                          PGPPropertySet& retrieved) const override {
    return target_->GetPersistedPGP(properties, values, retrieved);
  }
  HRESULT GetAllPersistedPGP(NUQVisPropertiesValues& values) const override {
    return target_->GetAllPersistedPGP(values);
  }

  HRESULT SetPersistedPGP(PGPPropertySet properties, const NUQVisPropertiesValues& values) override {
    return target_->SetPersistedPGP(properties, values);
  }
  HRESULT SetAllPersistedPGP(const NUQVisPropertiesValues& values) override {
    return target_->SetAllPersistedPGP(values);
  }
  HRESULT RemovePersistedPGP(PGPPropertySet properties) override { return target_->RemovePersistedPGP(properties); }
  HRESULT RemoveAllPersistedPGP() override { return target_->RemoveAllPersistedPGP(); }

 private:
  // Set once in the constructor and never replaced.
  std::unique_ptr<NUQPrdBasePGPTarget> target_;
};
NUQ_DEFINE_PLAIN(NUQPrdPGPTargetImpl, "NUQNull");
NUQ_BIND_BOA(NUQIPrdPGPTarget, NUQPrdPGPTargetImpl);

class NUQPrdPGPTargetFactory final : public NUQIPrdPGPTargetFactory {
  NUQ_DECLARE_CLASS;

 public:
  NUQOmxSR<NUQIPrdPGPTarget> MakePGPTarget(const NUQOmxSR<NUQIPLMNavRepInstance>& repInstance) const override {
    return Offer(NUQPrdBasePGPTarget::Make(NUQOmxSR<NUQIPrdRepInstance>(repInstance)));
  }
  NUQOmxSR<NUQIPrdPGPTarget> MakePGPTarget(const NUQOmxSR<NUQIPLMNavReference>& reference) const override {
    return Offer(NUQPrdBasePGPTarget::Make(reference));
  }
  NUQOmxSR<NUQIPrdPGPTarget> MakePGPTarget(const NUQOmxSR<NUQIPLMNavInstance>& instance) const override {
    return Offer(NUQPrdBasePGPTarget::Make(instance));
  }
  NUQOmxSR<NUQIPrdPGPTarget> MakePGPTarget(const PLMIOmbVirtualObjectDescriptor& descriptor) const override {
    return Offer(NUQPrdBasePGPTarget::Make(descriptor));
  }
  NUQOmxSR<NUQIPrdPGPTarget> MakePGPTarget(const NUQOmxList<NUQBaseUnknown>& path, NUQBaseUnknown* repObject,
                                           NUQIPLMNavReference* reference) const override {
    const NUQIPrdRepInstance_var repInstance = repObject;
    // A null repObject is allowed and means no rep instance; an object that lacks the
    // NUQIPrdRepInstance interface is refused instead of being treated as none.
    if (repObject && !repInstance) return nullptr;
    return Offer(NUQPrdBasePGPTarget::Make(path, repInstance.Get(), reference));
  }

 private:
  static NUQOmxSR<NUQIPrdPGPTarget> Offer(std::unique_ptr<NUQPrdBasePGPTarget> target) {
    // Ownership moves into the wrapper. The null test has to come first, since the wrapper's
    // constructor asserts that it gets a target.
    return target ? NUQMake<NUQPrdPGPTargetImpl>(std::move(target)) : nullptr;
  }
};
NUQ_DEFINE_PLAIN(NUQPrdPGPTargetFactory, "NUQNull");
NUQ_BIND_BOA(NUQIPrdPGPTargetFactory, NUQPrdPGPTargetFactory);
NUQ_REGISTER_CLASS_CREATION(NUQPrdPGPTargetFactory);
