#pragma once

#include <memory>

#include "NUQIPrdOldPGPManagerFactory.h"
#include "NUQPrdInternalPGPTarget.h"
#include "NUQSysWeakRef.h"

/// The graphic properties of one entity, which it does not hold. Once that is dead, the current store gives E_FAIL.
class NUQPrdBasePGPSingleTarget final : public NUQPrdInternalPGPTarget {
 public:
  /// Each answers none for a null or dead entity, and when no legacy manager can be had.
  static std::unique_ptr<NUQPrdInternalPGPTarget> Make(NUQIPLMNavReference* reference);
  static std::unique_ptr<NUQPrdInternalPGPTarget> Make(NUQIPLMNavInstance* instance);
  static std::unique_ptr<NUQPrdInternalPGPTarget> Make(NUQIPrdRepInstance* repInstance);

  NUQPrdBasePGPSingleTarget(const NUQBaseUnknown& entity, NUQIPrdOldPGPManager_var legacy)
      : NUQPrdInternalPGPTarget(std::move(legacy)), entity_(entity.GetComponentWeakRef()) {}

 private:
  HRESULT ReadPGP(PGPPropertySet properties, NUQVisPropertiesValues& values, PGPPropertySet& retrieved) const override;
  HRESULT PersistPGP(PGPPropertySet properties, const NUQVisPropertiesValues& values) override;
  HRESULT RemovePGP(PGPPropertySet properties) override;
  void Touch() override;

  NUQOmxSR<NUQSysWeakRef> entity_;
};
