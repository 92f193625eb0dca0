/*
 * Declares the property interface's implementation without any data member: each call works on the
 * object it extends, so nothing is cached between calls.
 */
#pragma once

#include "NUQIPsiPLMProperties.h"

/// The properties of the extended entity.
class NUQEPsiPLMPropertiesPsiAdaptor2 : public NUQIPsiPLMProperties {
 public:
  HRESULT GetValue(std::string_view name, NUQIValue_var& value) const override;
  HRESULT SetValue(std::string_view name, const NUQIValue_var& value) override;
  HRESULT GetListAttrInfos(NUQListValNUQAttributeInfos& attributes) const override;
  HRESULT GetListValues(NUQListValPLMPSIAttrValuation& valuations) const override;
};
