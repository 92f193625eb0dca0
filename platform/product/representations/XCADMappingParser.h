#pragma once

#include "NUQBaseUnknown.h"
#include "XCADMappingTable.h"

/// Reads the text of "V_PSMappingTable". Each line that is not empty is one entry of three fields, separated by tabs:
/// "instance" or "reference", the XCAD id, and the logical identifier of the PLM object.
class XCADMappingParser {
 public:
  /// E_FAIL, with `table` untouched, for a malformed line and for an id that is given twice for one kind. An `owner`
  /// that is a loaded entity remembers its last table, so that the same text is not parsed again.
  static HRESULT TranslateToMappingTable(std::string_view text, const NUQBaseUnknown* owner, XCADMappingTable& table);

 private:
  static HRESULT Parse(std::string_view text, XCADMappingTable& table);
  static bool AddEntry(std::string_view line, XCADMappingTable::Entries& entries);
};
