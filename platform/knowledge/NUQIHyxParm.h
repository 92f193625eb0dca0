#pragma once

#include "NUQIValue.h"

/// A named variable of the knowledge language, and at the same time the value that it holds.
class NUQIHyxParm : public NUQIValue {
  NUQ_DECLARE_DERIVED_INTERFACE(NUQIHyxParm, NUQIValue);

 public:
  virtual const NUQUnicodeString& Name() const = 0;
  virtual void Rename(std::string_view name) = 0;

  /// Null until the parameter is valuated. A value that designates no object is a value all the same.
  virtual NUQIValue_var Value() const = 0;
  virtual void Valuate(NUQOmxAny scalar) = 0;
  virtual void ValuateObject(NUQBaseUnknown_var object) = 0;
  virtual void ValuateList(NUQListValNUQIValue_var values) = 0;
};

using NUQIHyxParm_var = NUQHandle<NUQIHyxParm>;
using NUQListValNUQIHyxParm_var = NUQList<NUQIHyxParm_var>;
