#pragma once

#include "NUQIPrdProductChildren.h"

/// What lies under a stored reference or instance.
class NUQPhyPrdProductChildrenAdapt : public NUQIPrdProductChildren {
 public:
  HRESULT GetAllVisualizedChildren(NUQIPrdIterator*& iterator, const IID& iid) const override;
  HRESULT GetAllChildrenReferences(NUQListValNUQBaseUnknown_var& references) const override;
  HRESULT GetAllChildrenFirstInstances(NUQListValNUQBaseUnknown_var& instances) const override;
  bool HasBelow(const NUQBaseUnknown* reference) const override;
  /// What `HasBelow` of the adaptor on this product answers, without making the adaptor.
  static bool HasBelowOf(const NUQBaseUnknown& product, const NUQBaseUnknown* reference);
};
