#pragma once

#include "NUQICfgFilterableModelerDelegation.h"
#include "NUQModelerAdapter.h"

/// Clones a product instance under its own father. The clone has the reference, attributes, extensions and relations
/// of its original and a name of its own. Once the modeler has finished it, a `Create` event announces it.
class PLMModelerPerformCloneAdapter2 : public NUQModelerAdapter<NUQICfgFilterableModelerDelegation> {
 public:
  /// Each of `components` is cloned by its own delegation; E_INVALIDARG, before anything is cloned, when one has none.
  HRESULT PerformClone(const NUQListPtrNUQIPLMComponent& components, NUQICfgFilterable_var& filterable,
                       NUQListPtrNUQIPLMComponent& clones) override;
  HRESULT PerformLogicalClone(const NUQListPtrNUQIPLMComponent& components, NUQICfgFilterable_var& filterable,
                              NUQListPtrNUQIPLMComponent& clones) override;

 private:
  HRESULT Clone(bool isLogical, const NUQListPtrNUQIPLMComponent& components, NUQICfgFilterable_var& filterable,
                NUQListPtrNUQIPLMComponent& clones);
  HRESULT CloneInstance(bool isLogical, NUQICfgFilterable_var& filterable) const;
};
