#pragma once

#include "NUQIPLMNavReference.h"

/// Leads from a product instance to the two references that it joins. Each is handed out with one reference; E_FAIL,
/// with null, when the instance is deleted or that reference is not loaded.
class NUQIPLMNavInstance : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMNavInstance);

 public:
  virtual HRESULT GetFather(NUQIPLMNavReference*& father) const = 0;
  virtual HRESULT GetReferenceInstanceOf(NUQIPLMNavReference*& reference) const = 0;
};

using NUQIPLMNavInstance_var = NUQHandle<NUQIPLMNavInstance>;
using NUQNavInstanceSR = NUQOmxSR<NUQIPLMNavInstance>;
