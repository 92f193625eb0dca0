#pragma once

#include "NUQIHyxParm.h"

/// The arguments of a knowledge function, which its caller may have left out. Positions count from 1.
namespace NUQPrdArguments {

/// Null when it is missing.
inline NUQIHyxParm_var ParameterAt(const NUQListValNUQIHyxParm_var& arguments, int position) {
  return position <= arguments.Size() ? arguments[position] : nullptr;
}

/// Null when it is missing or has no value.
inline NUQIValue_var ValueAt(const NUQListValNUQIHyxParm_var& arguments, int position) {
  const NUQIHyxParm_var parameter = ParameterAt(arguments, position);
  return parameter ? parameter->Value() : nullptr;
}

}  // namespace NUQPrdArguments
