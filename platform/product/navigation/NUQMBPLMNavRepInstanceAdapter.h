#pragma once

#include "NUQIPLMNavRepInstance.h"

/// Navigation from a stored representation instance.
class NUQMBPLMNavRepInstanceAdapter : public NUQIPLMNavRepInstance {
 public:
  HRESULT GetFather(NUQIPLMNavReference*& father) const override;
  HRESULT GetRepReferenceInstanceOf(NUQIPLMNavRepReference*& reference) const override;
};
