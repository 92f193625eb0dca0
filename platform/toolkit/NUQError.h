#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "NUQResult.h"
#include "NUQSourceLocation.h"
#include "NUQUnicodeString.h"

class NUQError;
using NUQErrorPtr = std::shared_ptr<NUQError>;

/// What `NUQError::GetReturn` is to report.
enum class NUQReturnKind { Unsupported = 0, Success = 1, Failure = 2 };

/// A catalogued error. It is either recorded as the calling thread's current error or thrown.
class NUQError : public std::exception {
 public:
  /// For a failure, records `error` (which may be null) as the current error and answers E_FAIL. A success answers
  /// S_OK and an unsupported operation E_NOTIMPL; both clear the current error.
  static HRESULT GetReturn(NUQReturnKind kind, NUQErrorPtr error = nullptr,
                           NUQSourceLocation where = NUQSourceLocation::current());

  /// Hands over the current error, if any, and clears it.
  static NUQErrorPtr NUQGetLastError();

  const NUQString& GetMsgId() const { return messageId_; }
  const NUQString& GetMsgCatalog() const { return catalog_; }
  /// Where the error was last recorded or thrown.
  const NUQSourceLocation& GetLocation() const { return where_; }

  /// The values of "{1}", "{2}"... in the message; bytes of them that are not UTF-8 are kept as U+FFFD.
  void SetNLSDiagnosticParams(std::vector<NUQUnicodeString> parameters);
  const std::vector<NUQUnicodeString>& GetNLSDiagnosticParams() const { return parameters_; }

  /// The catalog's message with the parameters filled in; the message id when the catalog has none.
  NUQUnicodeString GetNLSMessage() const;
  const char* what() const noexcept override;

  /// Throws a copy of the error, as its own class.
  [[noreturn]] void Throw(NUQSourceLocation where = NUQSourceLocation::current());

 protected:
  NUQError(std::string_view messageId, std::string_view catalog, NUQSourceLocation where = {});

 private:
  virtual std::exception_ptr Copy() const = 0;

  NUQString messageId_;
  NUQString catalog_;
  std::vector<NUQUnicodeString> parameters_;
  NUQSourceLocation where_;
  mutable NUQString what_;
};

/// A request that is refused for a reason that the user can mend.
class NUQInputError final : public NUQError {
 public:
  NUQInputError(std::string_view messageId, std::string_view catalog) : NUQError(messageId, catalog) {}

 private:
  std::exception_ptr Copy() const override;
};

/// An operation that could not be carried through.
class NUQInternalError final : public NUQError {
 public:
  NUQInternalError(std::string_view messageId, std::string_view catalog) : NUQError(messageId, catalog) {}

 private:
  std::exception_ptr Copy() const override;
};

/// A programming error: a failed assertion, a null handle, an index out of range. Its message id is the condition.
class NUQPreconditionError final : public NUQError {
 public:
  NUQPreconditionError(std::string_view condition, NUQSourceLocation where) : NUQError(condition, {}, where) {}

 private:
  std::exception_ptr Copy() const override;
};

/// Runs `call`; when it fails with an error of its own, records that error again from here and answers E_FAIL.
/// Otherwise it answers the call's code. An error that was current before is dropped, never taken for the call's.
template <class Call>
HRESULT NUQReportFailureOf(Call&& call, NUQSourceLocation where = NUQSourceLocation::current()) {
  NUQError::NUQGetLastError();
  const HRESULT result = call();
  NUQErrorPtr error = FAILED(result) ? NUQError::NUQGetLastError() : nullptr;
  return error ? NUQError::GetReturn(NUQReturnKind::Failure, std::move(error), where) : result;
}
