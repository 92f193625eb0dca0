#pragma once

#include <span>

#include "NUQUnicodeString.h"

/// One text of a catalog. "{1}" to "{9}" stand for parameters.
struct NUQMessage {
  std::string_view key;
  std::string_view text;
};

namespace NUQMsgCatalog {
/// Adds the texts to the named catalog, replacing those with the same keys.
void Register(std::string_view catalog, std::span<const NUQMessage> messages);
}  // namespace NUQMsgCatalog

/// The catalog's text for `key` with the parameters filled in, each byte of theirs that is not UTF-8 as U+FFFD; the
/// key itself when there is none.
NUQUnicodeString NUQGetNlsString(std::string_view catalog, std::string_view key,
                                 std::span<const NUQUnicodeString> parameters = {});
