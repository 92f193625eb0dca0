#pragma once

#include <string_view>

/// What an entity is to the client core.
enum class NUQPLMCoreType : int {
  Reference = 0,
  Instance = 1,
  RepReference = 2,
  RepInstance = 3,
  Connection = 4,
  Port = 5,
  BusinessObject = 6,
  Relation = 7,
  Extension = 8,
};
inline constexpr int kPLMCoreTypeCount = 9;

/// The late type from which those of all entities derive.
inline constexpr std::string_view kEntityLateType = "NUQEntity";

/// The late type from which those of all entities of a core type derive. The platform binds its own interfaces there.
constexpr std::string_view LateTypeOf(NUQPLMCoreType type) {
  constexpr std::string_view kNames[kPLMCoreTypeCount] = {
      "PLMCoreReference", "PLMCoreInstance",       "PLMCoreRepReference", "PLMCoreRepInstance", "PLMCoreConnection",
      "PLMCorePort",      "PLMCoreBusinessObject", "PLMCoreRelation",     "PLMCoreExtension"};
  return kNames[static_cast<int>(type)];
}
