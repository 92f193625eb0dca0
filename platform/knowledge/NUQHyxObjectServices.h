#pragma once

#include "NUQIHyxObject.h"

class NUQPLMType;

/// Questions about the type of an entity or a proxy. A null object or type gives false, or a null type.
struct NUQHyxObjectTypeAccessProtectedServices {
  /// Whether the object, through any of its interfaces, is of the type or of one derived from it. An entity answers
  /// from its schema type, without a knowledge view.
  static bool DoesObjectSupportsType(const NUQBaseUnknown_var& object, const NUQIType* type);
  /// The same for the type of that name, which an entity need not look up.
  static bool DoesObjectSupportsType(const NUQBaseUnknown_var& object, std::string_view typeName);
  /// The schema type from which an entity answers those tests; null for an object that is no entity.
  static const NUQPLMType* SchemaTypeOf(const NUQBaseUnknown_var& object);
  /// The object's own type; this platform does not tell a maker's types from a customer's.
  static NUQIType_var GetPrimaryType(const NUQIHyxObject_var& object) { return object ? object->Type() : nullptr; }
  static NUQIType_var GetFirstKVType(const NUQIHyxObject_var& object) { return GetPrimaryType(object); }
};

/// Reads the attributes of an entity or a proxy. A null object or an undeclared attribute gives E_INVALIDARG; an unset
/// one S_FALSE, with null, the empty string or false.
struct NUQHyxObjectAttrReadServices {
  static HRESULT GetValue(const NUQIHyxObject_var& object, std::string_view name, NUQIValue_var& value);
  static HRESULT GetValueAsString(const NUQIHyxObject_var& object, std::string_view name, NUQUnicodeString& value);
  /// The same where only the text matters; empty when there is none.
  static NUQUnicodeString GetValueAsString(const NUQIHyxObject_var& object, std::string_view name);
  static HRESULT GetValueAsBoolean(const NUQIHyxObject_var& object, std::string_view name, bool& value);
};
