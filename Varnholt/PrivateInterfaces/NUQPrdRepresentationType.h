#pragma once

#include <optional>
#include <string_view>

#include "NUQHandle.h"
#include "NUQOmbStreamDescriptor.h"

/// What a representation is called after its stream, and which of these types the application authors itself.
namespace NUQPrdRepresentationType {

inline constexpr std::string_view kTechnological = "TechnologicalRepresentation";
inline constexpr std::string_view kPart = "NUQPart";
inline constexpr std::string_view kModel = "model";

/// The stream's late type, except for technological data and, with `namesForeignDocuments`, for foreign ones.
NUQUnicodeString Of(const NUQOmbStreamDescriptor& stream, bool namesForeignDocuments);

/// A "model" is native only in the design discipline, or in none; there is no answer when the representation has no
/// knowledge view to tell.
std::optional<bool> IsNative(std::string_view type, const NUQBaseUnknown* representation);

}  // namespace NUQPrdRepresentationType
