#pragma once

#include "NUQIPLMProducts.h"
#include "NUQIPrdObject.h"
#include "NUQPLMID.h"

/// Makes instances whose identity is decided elsewhere, as an import needs them. Ask the parent reference for it.
class NUQIPrdInstanceFactoryForFDBIProtected : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdInstanceFactoryForFDBIProtected);

 public:
  /// `NUQIPLMProducts::AddProduct`, after which the instance gets the logical part of `logicalId`. E_INVALIDARG for a
  /// null reference or a non-null `instance`; also for an empty identifier, but then the new instance stays.
  virtual HRESULT CreateInstanceWithLogicalId(const NUQIPLMProducts_var& reference, const NUQPLMID& logicalId,
                                              NUQIPrdObject_var& instance) = 0;
};

using NUQIPrdInstanceFactoryForFDBIProtected_var = NUQHandle<NUQIPrdInstanceFactoryForFDBIProtected>;
