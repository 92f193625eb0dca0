/*
 * The two references come from the stored instance's own links; its occurrences are found through
 * those of the father.
 */
#pragma once

#include "NUQIPLMNavRepInstance.h"

/// Navigation from a stored representation instance.
class NUQMBPLMNavRepInstanceAdapter : public NUQIPLMNavRepInstance {
 public:
  HRESULT GetFather(NUQIPLMNavReference*& father) const override;
  HRESULT GetRepReferenceInstanceOf(NUQIPLMNavRepReference*& reference) const override;
  HRESULT ListRelatedRepOccurrences(const NUQBaseUnknown* context,
                                    NUQListPtrNUQIPLMNavRepOccurrence& occurrences) const override;
};
