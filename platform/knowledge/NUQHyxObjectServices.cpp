#include "NUQHyxObjectServices.h"

HRESULT NUQHyxObjectAttrReadServices::GetValue(const NUQIHyxObject_var& object, std::string_view name,
                                               NUQIValue_var& value) {
  value = object ? object->GetValue(name) : nullptr;
  if (value) return S_OK;
  const NUQPLMType* type = object ? object->Type()->PLMType() : nullptr;
  return type && type->FindAttribute(name) ? S_FALSE : E_INVALIDARG;
}

HRESULT NUQHyxObjectAttrReadServices::GetValueAsString(const NUQIHyxObject_var& object, std::string_view name,
                                                       NUQUnicodeString& text) {
  NUQIValue_var value;
  const HRESULT result = GetValue(object, name, value);
  text = value ? value->AsString() : NUQUnicodeString();
  return result;
}

NUQUnicodeString NUQHyxObjectAttrReadServices::GetValueAsString(const NUQIHyxObject_var& object,
                                                                std::string_view name) {
  NUQUnicodeString text;
  // An absent or unreadable attribute reads as empty.
  std::ignore = GetValueAsString(object, name, text);
  return text;
}

HRESULT NUQHyxObjectAttrReadServices::GetValueAsBoolean(const NUQIHyxObject_var& object, std::string_view name,
                                                        bool& flag) {
  NUQIValue_var value;
  const HRESULT result = GetValue(object, name, value);
  flag = value && value->AsBoolean();
  return result;
}
