/*
 * Keeps one current error per thread, which GetReturn sets or clears and NUQGetLastError takes
 * away, and turns errors into messages or thrown copies.
 */
#include "NUQError.h"

#include "NUQMsgCatalog.h"

namespace {

thread_local NUQErrorPtr currentError;

}  // namespace

NUQError::NUQError(std::string_view messageId, std::string_view catalog, NUQSourceLocation where)
    : messageId_(messageId), catalog_(catalog), where_(where) {}

HRESULT NUQError::GetReturn(NUQReturnKind kind, NUQErrorPtr error, NUQSourceLocation where) {
  if (kind != NUQReturnKind::Failure) {
    currentError = nullptr;
    return kind == NUQReturnKind::Success ? S_OK : E_NOTIMPL;
  }
  // The error is shared, not copied, so every holder of the pointer sees the new location.
  if (error) error->where_ = where;
  currentError = std::move(error);
  return E_FAIL;
}

NUQErrorPtr NUQError::NUQGetLastError() { return std::exchange(currentError, nullptr); }

void NUQError::SetNLSDiagnosticParams(std::vector<NUQUnicodeString> parameters) {
  // A parameter often quotes what a caller handed in, and a message is shown as it stands.
  for (NUQUnicodeString& parameter : parameters) parameter = parameter.Mended();
  parameters_ = std::move(parameters);
  // Drops the text cached by what(), which would still show the old parameters; pointers that
  // what() gave earlier are no longer valid.
  what_.clear();
}

NUQUnicodeString NUQError::GetNLSMessage() const { return NUQGetNlsString(catalog_, messageId_, parameters_); }

const char* NUQError::what() const noexcept {
  if (what_.empty()) what_ = GetNLSMessage().Utf8();
  return what_.c_str();
}

// Copy is virtual, so a handler catches the concrete class, such as NUQInputError, even when the
// call is made through a NUQError.
void NUQError::Throw(NUQSourceLocation where) {
  where_ = where;
  std::rethrow_exception(Copy());
}

std::exception_ptr NUQInputError::Copy() const { return std::make_exception_ptr(*this); }
std::exception_ptr NUQInternalError::Copy() const { return std::make_exception_ptr(*this); }
std::exception_ptr NUQPreconditionError::Copy() const { return std::make_exception_ptr(*this); }
