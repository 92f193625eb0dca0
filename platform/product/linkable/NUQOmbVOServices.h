#pragma once

#include "NUQILinkableObject.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

/// Why `NUQOmbVOServices::CheckValidity` refuses. The host supplies the texts.
namespace NUQVOCheckError {
inline constexpr std::string_view kCatalog = "NUQVOCheckErrorCatalog";
inline constexpr std::string_view kNoChain = "NUQVOCheckErr_2";
inline constexpr std::string_view kRepInstanceElsewhere = "NUQVOCheckErr_3";
inline constexpr std::string_view kTargetOutsideRepresentation = "NUQVOCheckErr_4";
inline constexpr std::string_view kPortElsewhere = "NUQVOCheckErr_5";
inline constexpr std::string_view kTargetWithoutRepInstance = "NUQVOCheckErr_6";
inline constexpr std::string_view kConnectionElsewhere = "NUQVOCheckErr_7";
inline constexpr std::string_view kTargetDeleted = "NUQVOCheckErr_8";
}  // namespace NUQVOCheckError

namespace NUQOmbVOServices {

/// Whether the objects make a place: each instance and the representation instance lie under the reference before them,
/// and the target in that representation or, being a port or a connection, on the last reference. A reference or
/// something in a representation is a place by itself. A refusal leaves a `NUQVOCheckError` current.
HRESULT CheckValidity(const NUQListPtrNUQIPLMComponent& path, const NUQIPLMComponent* repInstance,
                      const NUQBaseUnknown* target);
/// The same question without an error.
bool IsValid(const NUQOmbDesignation& place);

/// A new snapshot, made by the modeler of the descriptor's root; null without one. Validity is not checked.
NUQILinkableObject_var GetVOSnapshotFromVODesc(const PLMIOmbVirtualObjectDescriptor& descriptor);
inline NUQILinkableObject_var GetLinkableFromVOD(const PLMIOmbVirtualObjectDescriptor& descriptor) {
  return GetVOSnapshotFromVODesc(descriptor);
}

}  // namespace NUQOmbVOServices
