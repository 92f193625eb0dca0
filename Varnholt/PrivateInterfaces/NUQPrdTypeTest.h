#pragma once

#include <atomic>
#include <string_view>

#include "NUQHandle.h"

class NUQIType;

/// Tests objects against a type named by a constant, as `NUQPLMBasicStructureServices::DoesObjectSupportsType` does.
///
/// A type of the schema never changes once declared, so from then on the test finds no name: it walks up the bases of
/// the object's type. Until the schema declares the name, each test looks it up.
class NUQPrdTypeTest {
 public:
  explicit constexpr NUQPrdTypeTest(std::string_view typeName) : typeName_(typeName) {}

  bool operator()(const NUQBaseUnknown_var& object) const;

 private:
  std::string_view typeName_;
  /// The knowledge type of the schema type, which the knowledge layer keeps for the process.
  mutable std::atomic<const NUQIType*> type_ = nullptr;
};
