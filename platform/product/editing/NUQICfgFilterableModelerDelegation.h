#pragma once

#include "NUQICfgFilterable.h"
#include "NUQIPLMComponent.h"

/// How the configuration layer has a modeler clone one of its objects.
class NUQICfgFilterableModelerDelegation : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQICfgFilterableModelerDelegation);

 public:
  /// `filterable` becomes the clone of this object. `components` are cloned along with it, and their clones appended
  /// to `clones`. The first failure ends it; nothing is rolled back.
  virtual HRESULT PerformClone(const NUQListPtrNUQIPLMComponent& components, NUQICfgFilterable_var& filterable,
                               NUQListPtrNUQIPLMComponent& clones) = 0;
  /// The same, but each clone shares the logical identifier of its original.
  virtual HRESULT PerformLogicalClone(const NUQListPtrNUQIPLMComponent& components, NUQICfgFilterable_var& filterable,
                                      NUQListPtrNUQIPLMComponent& clones) = 0;

  /// The two above end by calling these, which let the modeler finish the clones.
  virtual HRESULT PostPerformClone(const NUQListPtrNUQIPLMComponent& components, NUQICfgFilterable_var& filterable,
                                   NUQListPtrNUQIPLMComponent& clones) = 0;
  virtual HRESULT PostPerformLogicalClone(const NUQListPtrNUQIPLMComponent& components,
                                          NUQICfgFilterable_var& filterable, NUQListPtrNUQIPLMComponent& clones) = 0;
};

using NUQICfgFilterableModelerDelegation_var = NUQHandle<NUQICfgFilterableModelerDelegation>;
