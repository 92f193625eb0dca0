#pragma once

#include "PLMPSIAttrValuation.h"

/// The attributes of an object as a property editor shows them, under the rules of the object's knowledge view.
class NUQIPsiPLMProperties : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPsiPLMProperties);

 public:
  /// With a null value, S_FALSE for an unset attribute and E_INVALIDARG for an undeclared one.
  virtual HRESULT GetValue(std::string_view name, NUQIValue_var& value) const = 0;
  /// The codes are those of `NUQIInstance::SetValue`.
  virtual HRESULT SetValue(std::string_view name, const NUQIValue_var& value) = 0;
  /// Both append, in the order of declaration.
  virtual HRESULT GetListAttrInfos(NUQListValNUQAttributeInfos& attributes) const = 0;
  virtual HRESULT GetListValues(NUQListValPLMPSIAttrValuation& valuations) const = 0;
};

using NUQIPsiPLMProperties_var = NUQHandle<NUQIPsiPLMProperties>;
