/*
 * Keeps message texts in a map of catalogs, each a map from key to text, and fills in parameters
 * on look-up. A missing catalog or key gives back the key, with no slots filled.
 */
#include "NUQMsgCatalog.h"

#include "NUQImmortal.h"
#include "NUQNameMap.h"

namespace {

struct Catalogs : NUQNameMap<NUQNameMap<NUQString>> {};

// One pass from left to right: a "{1}" inside a parameter is not expanded again. "{2}" reads index
// 1 and vanishes when only one parameter is given, while "{0}" and "{10}" stay as text.
NUQUnicodeString FillIn(std::string_view text, std::span<const NUQUnicodeString> parameters) {
  NUQUnicodeString filled;
  while (!text.empty()) {
    const bool isSlot = text.size() >= 3 && text[0] == '{' && text[1] >= '1' && text[1] <= '9' && text[2] == '}';
    if (!isSlot) {
      filled += text.substr(0, 1);
    } else if (const std::size_t index = text[1] - '1'; index < parameters.size()) {
      filled += parameters[index].Mended();
    }
    text.remove_prefix(isSlot ? 3 : 1);
  }
  return filled;
}

}  // namespace

void NUQMsgCatalog::Register(std::string_view catalog, std::span<const NUQMessage> messages) {
  auto& texts = NUQImmortal<Catalogs>()[NUQString(catalog)];
  for (const NUQMessage& message : messages) texts[NUQString(message.key)] = message.text;
}

NUQUnicodeString NUQGetNlsString(std::string_view catalog, std::string_view key,
                                 std::span<const NUQUnicodeString> parameters) {
  const Catalogs& catalogs = NUQImmortal<Catalogs>();
  const auto texts = catalogs.find(catalog);
  if (texts == catalogs.end()) return key;
  const auto text = texts->second.find(key);
  return text == texts->second.end() ? NUQUnicodeString(key) : FillIn(text->second, parameters);
}
