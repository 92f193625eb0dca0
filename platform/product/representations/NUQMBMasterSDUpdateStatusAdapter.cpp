/*
 * Translates the update status that the client core stores as text into the enumerator that
 * callers work with, by searching a small table of names.
 */
#include "NUQMBMasterSDUpdateStatusAdapter.h"

#include "NUQIPLMClientCoreRepReference.h"

namespace {

constexpr std::pair<std::string_view, PLMRepresentationUpdateStatus> kStatuses[] = {
    {NUQPLMUpdateStatusName::kNotApplicable, PLMRepresentationUpdateStatus::NotApplicable},
    {NUQPLMUpdateStatusName::kUpToDate, PLMRepresentationUpdateStatus::UpToDate},
    {NUQPLMUpdateStatusName::kMustBeRebuilt, PLMRepresentationUpdateStatus::MustBeRebuilt}};

}  // namespace

HRESULT NUQMBMasterSDUpdateStatusAdapter::GetUpdateStatus(PLMRepresentationUpdateStatus& status) const {
  NUQUnicodeString stored;
  NUQ_RETURN_IF_FAILED(NUQIPLMClientCoreRepReference_var(this)->GetUpdateStatus(stored));
  for (const auto& [name, value] : kStatuses) {
    if (stored != name) continue;
    status = value;
    return S_OK;
  }
  // A text outside the table leaves `status` as the caller passed it, as does a failed read above.
  return E_FAIL;
}
