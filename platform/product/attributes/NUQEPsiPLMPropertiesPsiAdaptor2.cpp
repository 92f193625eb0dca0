/*
 * Answers a property editor's calls for an object: single reads and the attribute list go through
 * the Hyx services, while a write goes through the object's `NUQIInstance` view. Listing the
 * values combines the two kinds of read, pairing each listed attribute with its value.
 */
#include "NUQEPsiPLMPropertiesPsiAdaptor2.h"

#include "NUQHyxObjectServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQIInstance.h"

HRESULT NUQEPsiPLMPropertiesPsiAdaptor2::GetValue(std::string_view name, NUQIValue_var& value) const {
  return NUQHyxObjectAttrReadServices::GetValue(this, name, value);
}

HRESULT NUQEPsiPLMPropertiesPsiAdaptor2::SetValue(std::string_view name, const NUQIValue_var& value) {
  const NUQIInstance_var view = this;
  return view ? view->SetValue(name, value) : E_FAIL;
}

HRESULT NUQEPsiPLMPropertiesPsiAdaptor2::GetListAttrInfos(NUQListValNUQAttributeInfos& attributes) const {
  return NUQHyxPLMNavPublicServices::ListAttributesFromObject(this, NUQHyxPLMTypeAttrServices::FilteringCriteria::All,
                                                              attributes);
}

HRESULT NUQEPsiPLMPropertiesPsiAdaptor2::GetListValues(NUQListValPLMPSIAttrValuation& valuations) const {
  NUQListValNUQAttributeInfos attributes;
  // The attributes are listed before any value is read, so a failure here leaves the caller's
  // `valuations` as they were.
  NUQ_RETURN_IF_FAILED(GetListAttrInfos(attributes));
  const NUQIHyxObject_var object = this;
  for (const NUQAttributeInfos& attribute : attributes) {
    valuations.Append({attribute, object->GetValue(attribute.Name())});
  }
  return S_OK;
}
