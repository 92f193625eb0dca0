#pragma once

#include "NUQIPLMNavEntity.h"
#include "PrdComponentOrId.h"

/// The positioning specifications of a product instance: the references with respect to which it is positioned.
///
/// Each change is announced on the channel "Product" by two `NUQPrdPositioningSpecEvent` messages. An instance that is
/// not one of a logical node becomes fixed with each specification, and free again when it loses the last.
class NUQIPrdPositioningSpecTarget : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdPositioningSpecTarget);

 public:
  /// A specification counts even when its target is unloaded or deleted.
  virtual bool HasPositioningSpec() const = 0;

  /// E_INVALIDARG for anything but a reference; a refusal by the integrity rules leaves its catalogued error current.
  /// A target that the instance has already gives S_OK and changes nothing.
  virtual HRESULT AddPositioningSpec(const NUQIPLMNavEntity_var& target) = 0;

  /// In the order of their addition. An unloaded target is given by its identifier, a deleted one is left out.
  virtual NUQOmxArray<PrdComponentOrId> GetPositioningSpecTargets() const = 0;

  /// E_INVALIDARG for null. A target that the instance does not have, or that is not loaded, gives S_OK and changes
  /// nothing.
  virtual HRESULT RemovePositioningSpec(const NUQIPLMNavEntity_var& target) = 0;
};

using NUQIPrdPositioningSpecTarget_var = NUQHandle<NUQIPrdPositioningSpecTarget>;
