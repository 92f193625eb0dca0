#pragma once

#include "NUQIValue.h"

/// The controlled attributes by which an application says what an object is for. A null value gives E_INVALIDARG, an
/// object that lacks the property E_FAIL.
class NUQIPsiPLMPropertiesForApplication : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPsiPLMPropertiesForApplication);

 public:
  virtual HRESULT SetNatureValue(const NUQIValue* nature) = 0;
  virtual HRESULT SetDisciplineValue(const NUQIValue* discipline) = 0;
  virtual HRESULT SetUsageValue(const NUQIValue* usage) = 0;
  /// Sets those that are not null, in this order; the first failure ends it.
  virtual HRESULT SetApplicativeParameters(const NUQIValue* nature, const NUQIValue* discipline,
                                           const NUQIValue* usage) = 0;
};

using NUQIPsiPLMPropertiesForApplication_var = NUQHandle<NUQIPsiPLMPropertiesForApplication>;
