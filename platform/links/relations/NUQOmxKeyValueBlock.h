#pragma once

#include <utility>
#include <vector>

#include "NUQOmxAny.h"
#include "NUQResult.h"

/// A few values by key.
class NUQOmxKeyValueBlock {
 public:
  bool IsEmpty() const { return entries_.empty(); }

  /// Null for an absent key. The value is valid until the block changes.
  const NUQOmxAny* Find(std::string_view key) const;
  /// E_FAIL, with `value` untouched, for an absent key.
  HRESULT GetValue(std::string_view key, NUQOmxAny& value) const;
  /// Adds or replaces. E_INVALIDARG for an empty key.
  HRESULT SetValue(std::string_view key, NUQOmxAny value);

 private:
  std::vector<std::pair<NUQString, NUQOmxAny>> entries_;
};
