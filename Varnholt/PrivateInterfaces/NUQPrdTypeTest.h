#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "NUQHandle.h"

class NUQIType;
class NUQPLMType;

/// Tests objects against a type named by a constant, as `NUQPLMBasicStructureServices::DoesObjectSupportsType` does.
///
/// A type of the schema never changes once declared, so from then on the test finds no name: it walks up the bases of
/// the object's type. Until the schema declares the name, each test looks it up. An entity's answer depends on its
/// schema type alone, so the test keeps the answer for the last schema type that it gave and gives it again without
/// walking.
class NUQPrdTypeTest {
 public:
  explicit constexpr NUQPrdTypeTest(std::string_view typeName) : typeName_(typeName) {}

  bool operator()(const NUQBaseUnknown_var& object) const { return (*this)(object, SchemaTypeOf(object)); }
  /// The same for an object whose schema type is known already, from `SchemaTypeOf`: several tests of one object find
  /// it once.
  bool operator()(const NUQBaseUnknown_var& object, const NUQPLMType* schemaType) const {
    // Schema types live as long as the process and are aligned, which leaves the lowest bit for the answer.
    const auto key = reinterpret_cast<std::uintptr_t>(schemaType);
    const std::uintptr_t last = last_.load(std::memory_order_relaxed);
    return key && (last & ~std::uintptr_t{1}) == key ? (last & 1) != 0 : Test(object, key);
  }
  /// The same for an entity, which is made a handle only where the answer has to be found.
  bool operator()(const NUQBaseUnknown& entity, const NUQPLMType* schemaType) const {
    const auto key = reinterpret_cast<std::uintptr_t>(schemaType);
    const std::uintptr_t last = last_.load(std::memory_order_relaxed);
    return key && (last & ~std::uintptr_t{1}) == key ? (last & 1) != 0 : Test(NUQBaseUnknown_var(&entity), key);
  }

  /// The schema type from which an entity answers; null for an object that is no entity.
  static const NUQPLMType* SchemaTypeOf(const NUQBaseUnknown_var& object);

 private:
  /// The answer found by walking, kept for the schema type `key` unless that is zero.
  bool Test(const NUQBaseUnknown_var& object, std::uintptr_t key) const;

  std::string_view typeName_;
  /// The knowledge type of the schema type, which the knowledge layer keeps for the process.
  mutable std::atomic<const NUQIType*> type_ = nullptr;
  /// The last schema type answered, with the answer in its lowest bit; zero before the first.
  mutable std::atomic<std::uintptr_t> last_ = 0;
};
