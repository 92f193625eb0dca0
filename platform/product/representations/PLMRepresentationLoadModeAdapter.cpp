/*
 * Translates between the numeric load modes of the interface and the mode names kept on the
 * streams. One array serves both directions, so its order must follow the values of the
 * enumerators.
 */
#include "PLMRepresentationLoadModeAdapter.h"

#include <algorithm>
#include <array>

#include "NUQOmbComponentStreamsManager.h"

namespace {

/// By the value of the mode.
constexpr std::array kModeNames = {NUQOmbLoadMode::kPLM,      NUQOmbLoadMode::kAuthoringVisu,
                                   NUQOmbLoadMode::kPartBRep, NUQOmbLoadMode::kPartEdit,
                                   NUQOmbLoadMode::kVisuRep,  NUQOmbLoadMode::kAuthoringVisu2};

}  // namespace

HRESULT PLMRepresentationLoadModeAdapter::ChangeLoadingMode(PLMRepLoadMode mode) {
  const auto index = static_cast<std::size_t>(mode);
  // A negative value turns into a huge index, so this one comparison refuses both ends of the
  // range.
  if (index >= kModeNames.size()) return E_INVALIDARG;
  NUQOmbRepContent* content = NUQOmbRepContent::Of(this);
  if (!content) return E_FAIL;
  content->streams.loadingMode = kModeNames[index];
  return S_OK;
}

HRESULT PLMRepresentationLoadModeAdapter::GetMainDataType(NUQUnicodeString& type) const {
  return NUQOmbComponentStreamsManager(this).GetMainDataType(type);
}

HRESULT PLMRepresentationLoadModeAdapter::GetCurrentMode(PLMRepLoadMode& mode) const {
  const auto* found =
      std::find(kModeNames.begin(), kModeNames.end(), NUQOmbComponentStreamsManager(this).GetLoadingMode());
  if (found == kModeNames.end()) return E_FAIL;
  // The offset in the array is the mode: `kPartEdit` stands at index 3 and gives the mode of value
  // 3.
  mode = static_cast<PLMRepLoadMode>(found - kModeNames.begin());
  return S_OK;
}
