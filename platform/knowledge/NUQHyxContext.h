#pragma once

#include "NUQIType.h"

/// An error raised while a knowledge function runs.
struct NUQHyxEvaluationError {
  enum class Severity { Information = 0, Warning = 1, Error = 2 };

  NUQString catalog;
  NUQString id;
  Severity severity = Severity::Error;
  int code = 0;
};

/// Accompanies one evaluation, and gathers its errors.
class NUQHyxContext {
 public:
  /// The type of an attribute whose values may be of any.
  static NUQIType* UndefinedType();

  void RaiseError(NUQHyxEvaluationError error) { errors_.Append(std::move(error)); }
  const NUQList<NUQHyxEvaluationError>& Errors() const { return errors_; }

 private:
  NUQList<NUQHyxEvaluationError> errors_;
};
