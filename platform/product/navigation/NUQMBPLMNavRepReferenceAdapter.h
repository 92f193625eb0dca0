/*
 * Instances are listed from the stored entity, while containers and content kind come from the
 * representation content attached to it.
 */
#pragma once

#include "NUQIPLMNavRepInstance.h"
#include "NUQModelerAdapter.h"

/// Navigation from a stored representation reference.
class NUQMBPLMNavRepReferenceAdapter : public NUQModelerAdapter<NUQIPLMNavRepReference> {
 public:
  HRESULT ListInstances(NUQListPtrNUQIPLMNavRepInstance& instances) const override;
  HRESULT RetrieveApplicativeContainer(std::string_view name, const IID& iid,
                                       NUQBaseUnknown*& container) const override;
  HRESULT GetContentKind(NUQPLMAuthoringStreamDescriptorKind& kind) const override;
  // Passed on to another interface of the same object.
  HRESULT IsOnceInstantiable() const override;
};
