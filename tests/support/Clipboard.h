#pragma once

#include "AssemblyTest.h"
#include "NUQIPLMClientCorePaste.h"
#include "NUQPLMClientCorePath.h"
#include "NUQPLMCopyServices.h"

/// Copy and paste as a user does them. `Copy`, `Cut` and `Paste` throw when they fail.
namespace Clipboard {

inline const NUQFormat kFormat(PLMCompFormatId);
inline const NUQFormat kOpenFormat(kPLMOpenFormatId);

inline Object Copy(const NUQPLMCopyServices::Selection& selection) {
  NUQIPLMClientCoreCCPRecord_var record;
  if (FAILED(NUQPLMCopyServices::Copy(selection, record))) throw std::runtime_error("the copy failed");
  return record;
}

inline Object Cut(const NUQPLMCopyServices::Selection& selection) {
  NUQIPLMClientCoreCCPRecord_var record;
  if (FAILED(NUQPLMCopyServices::Cut(selection, record))) throw std::runtime_error("the cut failed");
  return record;
}

/// Without a path when `context` is empty.
inline HRESULT TryPaste(const Object& target, const Object& record, const Objects& context, Objects& pasted) {
  const NUQIPLMClientCorePaste_var paste = target;
  if (context.IsEmpty()) return paste->Paste({record}, &kFormat, pasted);
  return paste->Paste({record}, &kFormat, pasted, NUQMake<NUQPLMClientCorePath>(context).Get());
}

inline HRESULT TryPaste(const Object& target, const Object& record, const Objects& context = {}) {
  Objects pasted;
  return TryPaste(target, record, context, pasted);
}

/// The one object that was pasted.
inline Object Paste(const Object& target, const Object& record, const Objects& context = {}) {
  Objects pasted;
  if (TryPaste(target, record, context, pasted) != S_OK || pasted.Size() != 1) {
    throw std::runtime_error("the paste failed");
  }
  return pasted.First();
}

/// The id and the parameters of the error, which must be current and have a message, that the paste throws; empty when
/// it returns.
template <class Error = NUQInputError>
std::string RefusalOf(const Object& target, const Object& record) {
  try {
    // Only the refusal that it throws is looked at.
    std::ignore = TryPaste(target, record);
  } catch (const Error& error) {
    EXPECT_THAT(E_FAIL, IsRefusedWith(error.GetMsgId()));
    std::string text = error.GetMsgId();
    for (const NUQUnicodeString& parameter : error.GetNLSDiagnosticParams()) text += ' ' + parameter.Utf8();
    return text;
  }
  return {};
}

}  // namespace Clipboard
