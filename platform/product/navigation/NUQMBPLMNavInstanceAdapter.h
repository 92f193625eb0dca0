#pragma once

#include "NUQIPLMNavInstance.h"
#include "NUQModelerAdapter.h"

/// Navigation from a stored product instance.
class NUQMBPLMNavInstanceAdapter : public NUQModelerAdapter<NUQIPLMNavInstance> {
 public:
  HRESULT GetFather(NUQIPLMNavReference*& father) const override;
  HRESULT GetReferenceInstanceOf(NUQIPLMNavReference*& reference) const override;
};
