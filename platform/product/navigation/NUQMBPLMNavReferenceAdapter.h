#pragma once

#include "NUQIPLMNavInstance.h"
#include "NUQModelerAdapter.h"

/// Navigation from a stored product reference.
class NUQMBPLMNavReferenceAdapter : public NUQModelerAdapter<NUQIPLMNavReference> {
 public:
  using NUQIPLMNavReference::ListChildren;
  HRESULT ListChildren(NUQListPtrNUQIPLMNavEntity& children, std::span<const NUQPLMCoreType> filter) const override;
  HRESULT ListInstances(NUQListPtrNUQIPLMNavInstance& instances) const override;
  HRESULT ListRelatedOccurrences(const NUQBaseUnknown* context,
                                 NUQListPtrNUQIPLMNavOccurrence& occurrences) const override;

 protected:
  /// The share of `ListChildren` that a modeler overrides to hide representations of its own.
  virtual void ListChildrenRepInstances(NUQListPtrNUQIPLMNavEntity& children) const;
};
