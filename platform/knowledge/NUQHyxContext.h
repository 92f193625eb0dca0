#pragma once

#include "NUQIType.h"

class NUQHyxContext;

struct NUQZMOErrorSeverity {
  enum class Severity { Information = 0, Warning = 1, Error = 2 };
};

struct NUQZMOEvaluationErrors {
  enum class Code { Unspecified = 0 };
};

/// An error raised while a knowledge function runs.
struct NUQLifEvaluationError {
  using Severity = NUQZMOErrorSeverity::Severity;
  using Code = NUQZMOEvaluationErrors::Code;

  /// Records the error in the context and returns.
  static void RaiseEvaluationError(std::string_view catalog, std::string_view id, NUQHyxContext& context,
                                   Severity severity = Severity::Error, Code code = Code::Unspecified);

  NUQString catalog;
  NUQString id;
  Severity severity;
  Code code;
};

/// Accompanies one evaluation, and gathers its errors.
class NUQHyxContext {
 public:
  /// The type of an attribute whose values may be of any.
  static NUQIType* UndefinedType();

  const NUQList<NUQLifEvaluationError>& Errors() const { return errors_; }

 private:
  friend struct NUQLifEvaluationError;

  NUQList<NUQLifEvaluationError> errors_;
};

inline void NUQLifEvaluationError::RaiseEvaluationError(std::string_view catalog, std::string_view id,
                                                        NUQHyxContext& context, Severity severity, Code code) {
  context.errors_.Append({NUQString(catalog), NUQString(id), severity, code});
}
