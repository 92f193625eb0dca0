#pragma once

#include <cstdint>
#include <functional>

#include "NUQString.h"

class NUQComponentId;

/// Identifies an entity whether it is loaded or not. The versions of one object share the logical identifier.
class NUQPLMID_Simple {
 public:
  NUQPLMID_Simple() = default;
  NUQPLMID_Simple(NUQString logical, std::uint64_t physical) : logical_(std::move(logical)), physical_(physical) {}

  bool IsNull() const { return physical_ == 0; }
  const NUQString& GetLogicalIdAsString() const { return logical_; }
  std::uint64_t GetPhysicalId() const { return physical_; }

  bool operator==(const NUQPLMID_Simple& other) const { return physical_ == other.physical_; }

 private:
  NUQString logical_;
  std::uint64_t physical_ = 0;
};

/// A PLM identifier. All of this platform's are simple.
class NUQPLMID {
 public:
  NUQPLMID() = default;
  explicit NUQPLMID(NUQPLMID_Simple simple) : simple_(std::move(simple)) {}

  /// Null for the identifier of a deleted entity.
  static NUQPLMID GetPLMIDFromAdpIdentificator(const NUQComponentId& id);

  const NUQPLMID_Simple& AsSimple() const { return simple_; }
  bool operator==(const NUQPLMID&) const = default;

 private:
  NUQPLMID_Simple simple_;
};

template <>
struct std::hash<NUQPLMID_Simple> {
  std::size_t operator()(const NUQPLMID_Simple& id) const noexcept { return id.GetPhysicalId(); }
};
