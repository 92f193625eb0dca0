#pragma once

#include <memory>

#include "NUQPrdInternalPGPTarget.h"
#include "PLMLinkFacade.h"

/// The graphic properties of a pseudo-occurrence. They stand on a semantic relation from its first element to the
/// others, which exists while there is any.
class NUQPrdBasePGPOcc final : public NUQPrdInternalPGPTarget {
 public:
  /// None when an element is null or dead, or no legacy manager can be had. Fewer than two elements are reported.
  static std::unique_ptr<NUQPrdInternalPGPTarget> _TryMakePGPPseudoOcc(NUQOmxList<NUQBaseUnknown> path);

 private:
  NUQPrdBasePGPOcc(NUQOmxList<NUQBaseUnknown> path, NUQIPrdOldPGPManager_var legacy)
      : NUQPrdInternalPGPTarget(std::move(legacy)), path_(std::move(path)) {}

  HRESULT ReadPGP(PGPPropertySet properties, NUQVisPropertiesValues& values, PGPPropertySet& retrieved) const override;
  HRESULT PersistPGP(PGPPropertySet properties, const NUQVisPropertiesValues& values) override;
  HRESULT RemovePGP(PGPPropertySet properties) override;
  void Touch() override;

  NUQBaseUnknown* Owner() const { return path_.First().Get(); }
  NUQObjectSpan PointedPath() const { return NUQObjectSpan(path_).From(1); }
  HRESULT FindRelation(std::unique_ptr<PLMLinkFacade>& relation) const;

  NUQOmxList<NUQBaseUnknown> path_;
};
