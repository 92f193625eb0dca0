/*
 * Finds keys by a linear scan that stops at the first match, so SetValue must keep each key
 * unique.
 */
#include "NUQOmxKeyValueBlock.h"

const NUQOmxAny* NUQOmxKeyValueBlock::Find(std::string_view key) const {
  for (const auto& [candidate, value] : entries_) {
    if (candidate == key) return &value;
  }
  return nullptr;
}

HRESULT NUQOmxKeyValueBlock::GetValue(std::string_view key, NUQOmxAny& value) const {
  const NUQOmxAny* found = Find(key);
  if (!found) return E_FAIL;
  value = *found;
  return S_OK;
}

HRESULT NUQOmxKeyValueBlock::SetValue(std::string_view key, NUQOmxAny value) {
  if (key.empty()) return E_INVALIDARG;
  // A present key gets its new value in place, which keeps the order of the entries.
  if (const NUQOmxAny* found = Find(key)) {
    *const_cast<NUQOmxAny*>(found) = std::move(value);
  } else {
    entries_.emplace_back(key, std::move(value));
  }
  return S_OK;
}
