#pragma once

#include "NUQIPsiPLMPropertiesForApplication.h"

/// Takes the text of each value to the object's model attributes. It keeps clear of the knowledge view, which calls it.
class NUQPrdPsiPLMPropertiesForApplicationAdaptor : public NUQIPsiPLMPropertiesForApplication {
 public:
  HRESULT SetNatureValue(const NUQIValue* nature) override;
  HRESULT SetDisciplineValue(const NUQIValue* discipline) override;
  HRESULT SetUsageValue(const NUQIValue* usage) override;
  HRESULT SetApplicativeParameters(const NUQIValue* nature, const NUQIValue* discipline,
                                   const NUQIValue* usage) override;
};
