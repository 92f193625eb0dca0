/*
 * Father and reference are read directly from the stored instance, whereas its occurrences are
 * reached through those of its father.
 */
#pragma once

#include "NUQIPLMNavInstance.h"
#include "NUQModelerAdapter.h"

/// Navigation from a stored product instance.
class NUQMBPLMNavInstanceAdapter : public NUQModelerAdapter<NUQIPLMNavInstance> {
 public:
  HRESULT GetFather(NUQIPLMNavReference*& father) const override;
  HRESULT GetReferenceInstanceOf(NUQIPLMNavReference*& reference) const override;
  HRESULT ListRelatedOccurrences(const NUQBaseUnknown* context,
                                 NUQListPtrNUQIPLMNavOccurrence& occurrences) const override;
  // The caller names the father occurrence, so no search is needed.
  HRESULT GetFirstLevelOccurrence(const NUQIPLMNavOccurrence* father, NUQIPLMNavOccurrence*& occurrence) const override;
};
