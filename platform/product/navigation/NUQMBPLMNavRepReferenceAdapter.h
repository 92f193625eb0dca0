#pragma once

#include "NUQIPLMNavRepInstance.h"
#include "NUQModelerAdapter.h"

/// Navigation from a stored representation reference.
class NUQMBPLMNavRepReferenceAdapter : public NUQModelerAdapter<NUQIPLMNavRepReference> {
 public:
  HRESULT ListInstances(NUQListPtrNUQIPLMNavRepInstance& instances) const override;
  HRESULT IsOnceInstantiable() const override;
};
