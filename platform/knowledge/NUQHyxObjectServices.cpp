/*
 * Tests the types of objects and reads their attributes. Type tests answer from the schema type
 * for an entity, and through the knowledge interface for other objects. The attribute readers all
 * go through GetValue, whose result tells a set value from an unset one and from an undeclared
 * name.
 */
#include "NUQHyxObjectServices.h"

#include "NUQEntity.h"
#include "NUQITypeDictionary.h"
#include "NUQParmDictionary.h"

bool NUQHyxObjectTypeAccessProtectedServices::DoesObjectSupportsType(const NUQBaseUnknown_var& object,
                                                                     const NUQIType* type) {
  if (!type) return false;
  if (const NUQEntity* entity = NUQEntity::From(object.Get())) {
    // An entity's knowledge type is that of its schema type, whose fathers are those of the schema's bases and then
    // the feature type.
    const NUQPLMType* schemaType = type->PLMType();
    // With a schema type, the entity's own type decides. Without one, the sole match left is the
    // feature type or a father of it.
    return schemaType ? entity->GetType().IsKindOf(*schemaType) : NUQParmDictionary::FeatureType()->IsaKindOf(type);
  }
  const NUQIHyxObject_var view = object;
  // The assignment asks the object for the interface; an object that does not offer it gives a
  // null view, hence false.
  return view && view->Type()->IsaKindOf(type);
}

bool NUQHyxObjectTypeAccessProtectedServices::DoesObjectSupportsType(const NUQBaseUnknown_var& object,
                                                                     std::string_view typeName) {
  if (const NUQEntity* entity = NUQEntity::From(object.Get())) {
    if (entity->GetType().IsKindOf(typeName)) return true;
    // Schema types have unique names, so one that is not among the entity's is not its type.
    if (NUQPLMType::Find(typeName)) return false;
  }
  // Reached by objects that are no entities, and by entities when the name is not a schema type's,
  // such as that of the feature type. A null type makes the other overload answer false.
  return DoesObjectSupportsType(object, NUQGlobalFunctions::GetTypeDictionary()->FindType(typeName).Get());
}

const NUQPLMType* NUQHyxObjectTypeAccessProtectedServices::SchemaTypeOf(const NUQBaseUnknown_var& object) {
  const NUQEntity* entity = NUQEntity::From(object.Get());
  return entity ? &entity->GetType() : nullptr;
}

HRESULT NUQHyxObjectAttrReadServices::GetValue(const NUQIHyxObject_var& object, std::string_view name,
                                               NUQIValue_var& value) {
  value = object ? object->GetValue(name) : nullptr;
  if (value) return S_OK;
  // The schema is consulted just when no value came back: a declared name gives S_FALSE, another
  // E_INVALIDARG. An object whose type has no schema type gives E_INVALIDARG for a missing value,
  // whatever the name.
  const NUQPLMType* type = object ? object->Type()->PLMType() : nullptr;
  return type && type->FindAttribute(name) ? S_FALSE : E_INVALIDARG;
}

HRESULT NUQHyxObjectAttrReadServices::GetValueAsString(const NUQIHyxObject_var& object, std::string_view name,
                                                       NUQUnicodeString& text) {
  NUQIValue_var value;
  const HRESULT result = GetValue(object, name, value);
  // Written on failure too, so that the caller's text does not keep an earlier value.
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
  // False stands for unset and unreadable as well as for a false value; the result tells them
  // apart.
  flag = value && value->AsBoolean();
  return result;
}
