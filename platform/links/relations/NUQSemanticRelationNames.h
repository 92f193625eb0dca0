#pragma once

#include <string_view>

/// The path names under which an entity can own semantic relations. They serve to create, count, index and delete.
namespace NUQSRPathName {

inline constexpr std::string_view kGraphicOverride = "PathPGPPMRInstanceToOccurrence";
inline constexpr std::string_view kPosition = "PathPMRInstanceToOccurrence";
inline constexpr std::string_view kRepositionability = "PathPMRReferenceToOccurrence";
inline constexpr std::string_view kPositioningSpec = "PathPositioningSpec";
inline constexpr std::string_view kDeformedFrom = "PathDeformedFrom";
inline constexpr std::string_view kLegacyOverride = "PathPMRToOccurrence";

}  // namespace NUQSRPathName

/// The role that the relations of each path name have. Roles serve to search.
namespace NUQSRRole {

inline constexpr std::string_view kGraphicOverride = "PGPPMRInstanceToOccurrence";
inline constexpr std::string_view kPosition = "PMRInstanceToOccurrence";
inline constexpr std::string_view kRepositionability = "PMRReferenceToOccurrence";
inline constexpr std::string_view kPositioningSpec = "PrdPositioningSpec";
inline constexpr std::string_view kDeformedFrom = "DeformedFrom";
inline constexpr std::string_view kLegacyOverride = "PMRToOccurrence";

}  // namespace NUQSRRole
