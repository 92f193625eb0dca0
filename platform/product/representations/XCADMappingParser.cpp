/*
 * Parses the mapping text line by line into a fresh set of entries, and hands that set to the
 * table only once the whole text has proved well formed. With a loaded owner, the last text and
 * its table are kept as an annex.
 */
#include "XCADMappingParser.h"

#include <algorithm>

#include "NUQEntity.h"

namespace {

struct LastTable : NUQAnnex {
  std::string text;
  XCADMappingTable table;
};

/// Takes off the text what stands before the first separator, and the separator.
std::string_view TakeUntil(char separator, std::string_view& text) {
  // Without a separator the head is the whole text, and `min` keeps the cut within it: "a" gives
  // "a" and leaves nothing.
  const std::string_view head = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return head;
}

}  // namespace

HRESULT XCADMappingParser::TranslateToMappingTable(std::string_view text, const NUQBaseUnknown* owner,
                                                   XCADMappingTable& table) {
  NUQEntity* entity = NUQEntity::Loaded(owner);
  if (!entity) return Parse(text, table);

  LastTable& last = entity->Annex<LastTable>();
  if (last.text != text) {
    NUQ_RETURN_IF_FAILED(Parse(text, last.table));
    // The text is stored after the parse succeeds, so it never stands beside a table that came
    // from another text.
    last.text = text;
  }
  table = last.table;
  return S_OK;
}

HRESULT XCADMappingParser::Parse(std::string_view text, XCADMappingTable& table) {
  auto entries = std::make_shared<XCADMappingTable::Entries>();
  while (!text.empty()) {
    std::string_view line = TakeUntil('\n', text);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty() && !AddEntry(line, *entries)) return E_FAIL;
  }
  table.entries_ = std::move(entries);
  return S_OK;
}

bool XCADMappingParser::AddEntry(std::string_view line, XCADMappingTable::Entries& entries) {
  const std::string_view kind = TakeUntil('\t', line);
  const std::string_view id = TakeUntil('\t', line);
  const std::string_view logicalId = line;
  // The last field is all that remains, so a fourth field shows up as a tab in it.
  if (id.empty() || logicalId.empty() || logicalId.find('\t') != std::string_view::npos) return false;
  if (kind == "instance") {
    // An id may occur once as an instance and once as a reference, as each kind has its own map.
    const auto [entry, isNew] = entries.instances.try_emplace(NUQString(id), logicalId);
    if (isNew) entries.lines.push_back({.instance = &*entry});
    return isNew;
  }
  if (kind != "reference") return false;
  const auto [entry, isNew] = entries.references.try_emplace(NUQString(id), logicalId);
  if (isNew) entries.lines.push_back({.reference = &*entry});
  return isNew;
}
