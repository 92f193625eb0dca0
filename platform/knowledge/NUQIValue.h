#pragma once

#include "NUQIType.h"
#include "NUQOmxAny.h"

class NUQIValue;
using NUQIValue_var = NUQHandle<NUQIValue>;
using NUQListValNUQIValue_var = NUQList<NUQIValue_var>;

/// A typed value of the knowledge language: a scalar, a list of values, or a reference to an object. A value of a
/// magnitude holds its number as it was given; units are never converted.
class NUQIValue : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIValue);

 public:
  virtual NUQIType_var Type() const = 0;
  /// The scalar; none for a list, an object, or a parameter without value.
  virtual const NUQOmxAny& Content() const = 0;
  /// Null unless it is a list.
  virtual const NUQListValNUQIValue_var* AsList() const = 0;
  /// Null unless it designates an object.
  virtual NUQBaseUnknown_var AsObject() const = 0;

  /// The text form: a string as it is, "true" or "false", a number in its shortest form, a list as "[a, b]".
  NUQUnicodeString AsString() const;
  /// These give false or zero for a value of another kind; an integer counts as a real.
  bool AsBoolean() const;
  int AsInteger() const;
  double AsReal() const;
};
