#pragma once

#include "NUQIPLMComponent.h"

/// Clones children of a product reference.
class NUQIPLMProductCloneInstance : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMProductCloneInstance);

 public:
  /// Each clone stands where its original does, unfrozen and under a name of its own, and is appended to `clones`,
  /// which must be empty. Null elements are skipped. E_INVALIDARG for an empty list; E_FAIL, with nothing cloned, when
  /// an element is no child instance. An instance that a rule refuses does not keep the others from being cloned: the
  /// first such failure is answered, with its error current.
  virtual HRESULT CloneInstances(const NUQListValNUQBaseUnknown_var& instances, NUQListPtrNUQIPLMComponent& clones) = 0;
};

using NUQIPLMProductCloneInstance_var = NUQHandle<NUQIPLMProductCloneInstance>;
