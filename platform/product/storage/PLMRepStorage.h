#pragma once

#include <string_view>

#include "NUQBRExtraParameters.h"
#include "NUQEntity.h"
#include "NUQIAdpEnvironment.h"
#include "NUQIInstance.h"

/// What the adaptors that make and list representations have in common.
namespace PLMRepStorage {

/// All that is said of a representation reference before it is made.
struct Request {
  NUQIType_var type;
  /// The first values; may be null.
  NUQIInstance_var proxy;
  /// Written after the proxy's values, in order.
  NUQListValNUQIHyxParm_var parameters;
  /// The controlled attributes that `parameters` may name, besides the nature and the discipline.
  NUQListValNUQUnicodeString authorized;
  /// With neither an authoring type nor a document type there is no stream.
  std::string_view authoringType;
  std::string_view documentType;
  std::string_view documentPath;
};

/// E_INVALIDARG unless `type` is the named one or a subtype.
HRESULT CheckKind(const NUQIType_var& type, std::string_view baseName);

/// These leave nothing behind when they fail, and send no event. `owner` and `proxy` may be null.
HRESULT CreateReference(const Request& request, NUQEntity* owner, NUQOmxSR<NUQEntity>& reference);
HRESULT CreateInstance(const NUQIType_var& type, const NUQIInstance_var& proxy, NUQEntity& father, NUQEntity& reference,
                       NUQOmxSR<NUQEntity>& instance);

/// Deletes an entity whose creation cannot be completed.
void Discard(NUQEntity& entity);

/// Whether a listing shows the representation reference or instance.
bool IsExposed(const NUQEntity& entity);

}  // namespace PLMRepStorage
