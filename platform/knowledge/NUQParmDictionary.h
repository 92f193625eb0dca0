#pragma once

#include "NUQIHyxSignature.h"

/// The built-in vocabulary of the knowledge language, and the makers of more. Types carry no reference.
class NUQParmDictionary {
 public:
  static NUQIType* VoidType();
  static NUQIType* StringType();
  static NUQIType* BooleanType();
  static NUQIType* IntegerType();
  static NUQIType* RealType();
  static NUQIType* DateType();
  static NUQIType* ListType();
  /// The root of the types of objects.
  static NUQIType* FeatureType();
  /// "LENGTH", "AREA", "VOLUME" or "MASS", each a kind of real; null for another name.
  static NUQIType* FindMagnitude(std::string_view name);

  /// Null for an empty name, and for a function without return type or evaluator.
  static NUQIHyxSignature_var CreateFunction(std::string_view name, const NUQIType_var& returnType,
                                             NUQHyxEvaluator evaluator);
  static NUQIHyxSignature_var CreateEventW(std::string_view name);
  static NUQIHyxArg CreateArg(std::string_view name, const NUQIType_var& type,
                              NUQIHyxArg::Mode mode = NUQIHyxArg::Mode::In) {
    return {name, type, mode};
  }

  /// Creates the component of that name and has it `Add` its declarations, once: S_FALSE from then on, even while it
  /// is still adding. E_FAIL when there is no such component. No file is loaded.
  static HRESULT LoadLibraryW(std::string_view name);
};
