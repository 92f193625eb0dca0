#pragma once

#include "NUQError.h"
#include "NUQIPLMIdentifierSet.h"
#include "NUQProductErrorCatalog.h"

/// A paste throws its refusals, where other operations record them.
namespace NUQPrdPasteErrors {

/// Throws an error, which is the current one too when it is caught.
[[noreturn]] inline void Raise(const NUQErrorPtr& error, NUQSourceLocation where) {
  // It is E_FAIL; the error is thrown below.
  std::ignore = NUQError::GetReturn(NUQReturnKind::Failure, error, where);
  error->Throw(where);
}

/// Throws an internal error of the product catalog that names an object, by `fallback` when it has no identifier.
[[noreturn]] inline void Raise(std::string_view messageId, const NUQIPLMIdentifierSet_var& object,
                               std::string_view fallback, NUQSourceLocation where = NUQSourceLocation::current()) {
  const auto error = std::make_shared<NUQInternalError>(messageId, NUQProductErrorCatalog);
  error->SetNLSDiagnosticParams({object ? object->Identifier() : NUQUnicodeString(fallback)});
  Raise(error, where);
}

/// Runs a check and throws the error that it fails with. Without an error of its own it answers the check's code.
template <class Check>
HRESULT RaiseFailureOf(Check&& check, NUQSourceLocation where = NUQSourceLocation::current()) {
  const HRESULT result = NUQReportFailureOf(std::forward<Check>(check));
  if (const NUQErrorPtr error = FAILED(result) ? NUQError::NUQGetLastError() : nullptr) Raise(error, where);
  return result;
}

}  // namespace NUQPrdPasteErrors
