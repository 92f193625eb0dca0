#pragma once

#include "NUQIPLMClientCoreEntity.h"
#include "NUQUnicodeString.h"

/// Why a port refuses to point at a place that exists. The host supplies the texts.
namespace NUQPublicationError {
inline constexpr std::string_view kCatalog = "NUQPublicationErrorCatalog";
inline constexpr std::string_view kOtherRoot = "PublicationERR_OtherRoot";
inline constexpr std::string_view kCircle = "PublicationERR_Circle";
}  // namespace NUQPublicationError

/// The identifiers of ports.
namespace PLMFLPPublicationServices {

/// Any text will do but the empty one and one that is not UTF-8, which give E_INVALIDARG.
inline HRESULT CheckPublicationIdentifierSyntax(std::string_view identifier) {
  return identifier.empty() || !NUQUnicodeString::IsWellFormed(identifier) ? E_INVALIDARG : S_OK;
}

/// The oldest port of the owner whose "V_FunctionalName" is the identifier, or null; from an index.
NUQEntitySR FindPort(const NUQBaseUnknown* owner, std::string_view identifier);

}  // namespace PLMFLPPublicationServices
