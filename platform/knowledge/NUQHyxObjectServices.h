#pragma once

#include "NUQIHyxObject.h"

/// Questions about the type of an entity or a proxy. A null object or type gives false, or a null type.
struct NUQHyxObjectTypeAccessProtectedServices {
  /// Whether the object is of the type or of one derived from it.
  static bool DoesObjectSupportsType(const NUQIHyxObject_var& object, const NUQIType_var& type) {
    return object && object->Type()->IsaKindOf(type);
  }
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
