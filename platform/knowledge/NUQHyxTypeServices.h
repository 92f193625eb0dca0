#pragma once

// Questions about the knowledge types of entities. A null type, or one that is not the schema's, gives E_INVALIDARG.

#include "NUQIAttributesDescription.h"
#include "NUQIHyxObject.h"

/// Lists the attributes of a type.
struct NUQHyxPLMTypeAttrServices {
  enum class FilteringCriteria { All = 0, Identification = 3 };

  /// Appends, in the order of declaration.
  static HRESULT ListAttributes(const NUQIType_var& type, FilteringCriteria criteria,
                                NUQListValNUQAttributeInfos& attributes);
};

/// Finds a type by its name, and the attributes of an object by its type.
struct NUQHyxPLMNavPublicServices {
  /// E_FAIL, with a null type, for an unknown name.
  static HRESULT RetrieveKnowledgeType(std::string_view name, NUQIType_var& type);
  /// The same where only the type matters.
  static NUQIType_var RetrieveKnowledgeType(std::string_view name);

  static HRESULT ListAttributesFromObject(const NUQIHyxObject_var& object,
                                          NUQHyxPLMTypeAttrServices::FilteringCriteria criteria,
                                          NUQListValNUQAttributeInfos& attributes);
};

/// Reads what the schema says of disciplines and of the properties of types.
struct NUQHyxTypeProtectedServices {
  /// The type from which the representations of a discipline derive; null when it has none. Only "Design" has one.
  static NUQIType_var RetrieveDisciplineTypeFromAttributeValue(std::string_view discipline);
  /// S_FALSE, with a null value, when neither the type nor a base has the property.
  static HRESULT ReadDynamicPropertyWithInheritance(const NUQIType_var& type, std::string_view property,
                                                    NUQIValue_var& value);
};

/// Says which attribute names the objects of a type.
struct NUQHyxSharedServices {
  static HRESULT GetAttributeUsedForLogicalName(const NUQIType_var& type, NUQUnicodeString& attribute);
};

/// Leads from a type of the schema to its knowledge type.
struct NUQPLMTypeServices {
  static HRESULT GetZmoTypeFromAdpType(NUQIAdpType* adpType, NUQIType_var& type);
};
