/*
 * Writes nature, discipline and usage through one helper, which gets the matching
 * `NUQIPsiModelAttributes` setter as a member pointer and hands it the value's text.
 */
#include "NUQPrdPsiPLMPropertiesForApplicationAdaptor.h"

#include "NUQIPsiModelAttributes.h"

namespace {

using Setter = HRESULT (NUQIPsiModelAttributes::*)(const NUQUnicodeString&);

HRESULT SetApplicativePropertyValue(const NUQIPsiModelAttributes_var& attributes, Setter set, const NUQIValue* value) {
  // The value is tested first, so a null one gives E_INVALIDARG even on an object without model
  // attributes.
  if (!value) return E_INVALIDARG;
  return attributes ? (*attributes.*set)(value->AsString()) : E_FAIL;
}

}  // namespace

HRESULT NUQPrdPsiPLMPropertiesForApplicationAdaptor::SetNatureValue(const NUQIValue* nature) {
  return SetApplicativePropertyValue(this, &NUQIPsiModelAttributes::SetNature, nature);
}

HRESULT NUQPrdPsiPLMPropertiesForApplicationAdaptor::SetDisciplineValue(const NUQIValue* discipline) {
  return SetApplicativePropertyValue(this, &NUQIPsiModelAttributes::SetDiscipline, discipline);
}

HRESULT NUQPrdPsiPLMPropertiesForApplicationAdaptor::SetUsageValue(const NUQIValue* usage) {
  return SetApplicativePropertyValue(this, &NUQIPsiModelAttributes::SetUsage, usage);
}

HRESULT NUQPrdPsiPLMPropertiesForApplicationAdaptor::SetApplicativeParameters(const NUQIValue* nature,
                                                                              const NUQIValue* discipline,
                                                                              const NUQIValue* usage) {
  // A null parameter is skipped here and never meets the helper's E_INVALIDARG. Nothing is rolled
  // back: if the discipline fails, the nature stays written and the usage is not tried.
  if (nature) NUQ_RETURN_IF_FAILED(SetNatureValue(nature));
  if (discipline) NUQ_RETURN_IF_FAILED(SetDisciplineValue(discipline));
  return usage ? SetUsageValue(usage) : S_OK;
}
