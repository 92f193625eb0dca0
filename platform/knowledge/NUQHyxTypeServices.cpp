/*
 * Answers questions about knowledge types by going through the schema type that `PLMType()` gives,
 * or through the type dictionary when only a name is known. The functions are static and keep no
 * state. Those that read the schema refuse a type without one before they touch their output, so a
 * caller's earlier value survives E_INVALIDARG.
 */
#include "NUQHyxTypeServices.h"

#include "NUQHyxGlobalFunctions.h"
#include "NUQKnowledgeType.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMTypeNames.h"

HRESULT NUQHyxPLMTypeAttrServices::ListAttributes(const NUQIType_var& type, FilteringCriteria criteria,
                                                  NUQListValNUQAttributeInfos& attributes) {
  if (!type || !type->PLMType()) return E_INVALIDARG;
  for (const NUQPLMAttribute& attribute : type->PLMType()->Attributes()) {
    // Any criterion other than `All` keeps just the identifying attributes.
    const bool isWanted = criteria == FilteringCriteria::All || attribute.isIdentifying;
    if (isWanted) attributes.Append(NUQKnowledgeType::Describe(attribute));
  }
  return S_OK;
}

NUQIType_var NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(std::string_view name) {
  return NUQGlobalFunctions::GetTypeDictionary()->FindType(name);
}

HRESULT NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(std::string_view name, NUQIType_var& type) {
  // Assigned before the test, so an unknown name also clears what the caller held.
  type = RetrieveKnowledgeType(name);
  return type ? S_OK : E_FAIL;
}

HRESULT NUQHyxPLMNavPublicServices::ListAttributesFromObject(const NUQIHyxObject_var& object,
                                                             NUQHyxPLMTypeAttrServices::FilteringCriteria criteria,
                                                             NUQListValNUQAttributeInfos& attributes) {
  // An object whose type is null passes this test and gets its E_INVALIDARG from `ListAttributes`.
  return object ? NUQHyxPLMTypeAttrServices::ListAttributes(object->Type(), criteria, attributes) : E_INVALIDARG;
}

NUQIType_var NUQHyxTypeProtectedServices::RetrieveDisciplineTypeFromAttributeValue(std::string_view discipline) {
  // The comparison is exact, so "design" gives null without a lookup.
  if (discipline != NUQAttrValue::kDisciplineDesign) return nullptr;
  return NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::k3DShape);
}

HRESULT NUQHyxTypeProtectedServices::ReadDynamicPropertyWithInheritance(const NUQIType_var& type,
                                                                        std::string_view property,
                                                                        NUQIValue_var& value) {
  if (!type || !type->PLMType()) return E_INVALIDARG;
  // Presence counts, not content: a property declared with empty text still goes to the factory,
  // and only a missing one is sure to end in S_FALSE. The value made carries the property's name.
  const std::optional<std::string_view> text = type->PLMType()->FindProperty(property);
  value = text ? NUQHyxGlobalFunctions::GetVolatileFactory()->CreateString(property, *text) : nullptr;
  return value ? S_OK : S_FALSE;
}

HRESULT NUQHyxSharedServices::GetAttributeUsedForLogicalName(const NUQIType_var& type, NUQUnicodeString& attribute) {
  if (!type || !type->PLMType()) return E_INVALIDARG;
  attribute = type->PLMType()->LogicalNameAttribute();
  return S_OK;
}

HRESULT NUQPLMTypeServices::GetZmoTypeFromAdpType(NUQIAdpType* adpType, NUQIType_var& type) {
  // Overwrites `type` even when the answer is E_INVALIDARG.
  type = NUQKnowledgeType::Of(adpType);
  return type ? S_OK : E_INVALIDARG;
}
