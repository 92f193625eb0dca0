#include <algorithm>

#include "NUQIOmbRepRefLoadingStatus.h"
#include "NUQIPsiRepRefDataAccessNativeAndCollaborative.h"
#include "NUQIPsiRepresentationReference.h"
#include "NUQLateTypeNames.h"
#include "NUQOmbCollaborativeStreamsManager.h"
#include "NUQOmbXConverterManager.h"
#include "NUQPrdRepresentationType.h"
#include "NUQRegistration.h"

namespace {

using LoadingMode = NUQIPsiRepresentationLoadMode::LoadingMode;
using Status = NUQ3DPhysicalRepRefStatus;

/// What a load mode allows; `ByContent` leaves it to the stream.
enum class Allows { Nothing, NoViewing, Viewing, Linking, ByContent };

struct ModeRule {
  std::string_view name;
  /// None when it depends on the stream's late type.
  std::optional<LoadingMode> loadingMode;
  Allows allows;
};

constexpr ModeRule kModeRules[] = {
    {NUQOmbLoadMode::kPLM, LoadingMode::PLM, Allows::NoViewing},
    {NUQOmbLoadMode::kVisuRep, LoadingMode::VisuRep, Allows::NoViewing},
    {NUQOmbLoadMode::kAuthoringVisu, LoadingMode::Visualization, Allows::Viewing},
    {NUQOmbLoadMode::kK1Visu, LoadingMode::Visualization, Allows::Viewing},
    {NUQOmbLoadMode::kAuthoringVisu2, LoadingMode::Visualization2, Allows::Viewing},
    {NUQOmbLoadMode::kPartBRep, LoadingMode::BRep, Allows::Linking},
    {NUQOmbLoadMode::kPartEdit, LoadingMode::Edit, Allows::Linking},
    {NUQOmbLoadMode::kAuthoringFullEdit, std::nullopt, Allows::Linking},
    {NUQOmbLoadMode::kAuthoringFullExtended, std::nullopt, Allows::Linking},
    {NUQOmbLoadMode::kAuthoring, std::nullopt, Allows::ByContent},
    {NUQOmbLoadMode::kCollaborativeEdit, LoadingMode::Visualization, Allows::Nothing},
    {NUQOmbLoadMode::kK1InK2, LoadingMode::Visualization, Allows::Nothing},
};

/// One stream as it is loaded.
struct LoadedStream {
  const NUQUnicodeString& LateType() const { return descriptor.qualifiers.lateType; }
  bool IsForeign() const { return NUQOmbNonORMEXStreamDescriptorServices::IsANonORMEXSDType(LateType()); }

  NUQOmbStreamDescriptor descriptor;
  RepRefDataAccess access = RepRefDataAccess::None;
  NUQUnicodeString modeName;
  bool isConvertible = false;
  bool conversionOption = false;
};

Status::AccessMode AccessModeOf(RepRefDataAccess access) {
  if (access == RepRefDataAccess::ReadWrite) return Status::AccessMode::ReadWrite;
  const bool isReadable = access == RepRefDataAccess::ReadOnly || access == RepRefDataAccess::Locked;
  return isReadable ? Status::AccessMode::ReadOnly : Status::AccessMode::None;
}

LoadingMode AuthoringLoadingModeOf(const LoadedStream& stream) {
  const NUQUnicodeString& lateType = stream.LateType();
  if (lateType == "vzq" || lateType == "uvr") return LoadingMode::Visualization;
  if (lateType == NUQPrdRepresentationType::kModel) return LoadingMode::BRep;
  const bool isLightPart = lateType == NUQPrdRepresentationType::kPart && stream.modeName == NUQOmbLoadMode::kAuthoring;
  return isLightPart ? LoadingMode::Visualization : LoadingMode::Edit;
}

bool CanView(Allows allows, const Status& status) {
  if (allows != Allows::ByContent) return allows == Allows::Viewing || allows == Allows::Linking;
  return status.isNative || status.representationType == "NUQDrawing" || status.representationType == "drwLight";
}

bool CanLink(Allows allows, const LoadedStream& stream) {
  if (allows != Allows::ByContent) return allows == Allows::Linking;
  return stream.LateType() != NUQPrdRepresentationType::kPart && !stream.IsForeign();
}

bool CanConvert(const LoadedStream& stream) {
  NUQOmxVector<NUQOmbXConverterInfo> formats;
  return stream.isConvertible &&
         SUCCEEDED(
             NUQOmbXConverterManager::ListAvailableFormats(stream.conversionOption, stream.descriptor, formats)) &&
         !formats.IsEmpty();
}

bool CanDownload(const LoadedStream& stream) {
  const NUQOmbStreamDescriptorDefinitionQualifiers& qualifiers = stream.descriptor.qualifiers;
  const std::string_view downloadable = stream.access == RepRefDataAccess::ReadWrite ? "" : "Collaborative";
  return qualifiers.format == NUQOmbStreamDescriptorFormat_Authoring && stream.IsForeign() &&
         qualifiers.qualifierName == downloadable;
}

NUQUnicodeString ActionsOf(Allows allows, const LoadedStream& stream, const Status& status) {
  NUQUnicodeString actions;
  if (allows == Allows::Nothing) return actions;
  if (CanView(allows, status)) actions += "View|";
  if (CanLink(allows, stream)) actions += "Link|";
  if (status.accessMode == Status::AccessMode::ReadWrite && status.loadingMode == LoadingMode::Edit) actions += "Edit|";
  if (CanConvert(stream)) actions += "Convert|";
  if (CanDownload(stream)) actions += "Download|";
  return actions;
}

}  // namespace

/// Tells how the streams of a representation reference are loaded, and what the user may do with them.
class NUQEPsiRepRefDataAccessNativeAndCollaborative final : public NUQIPsiRepRefDataAccessNativeAndCollaborative {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetNativeRepRefStatus(bool conversionOption, std::unique_ptr<Status>& status) const override {
    if (status) return E_INVALIDARG;
    const NUQOmbCollaborativeStreamsManager manager(this);
    LoadedStream stream{.modeName = manager.GetLoadingMode(), .conversionOption = conversionOption};
    if (FAILED(manager.GetRepRefStreamsAccess(stream.access)) || stream.access == RepRefDataAccess::None) return E_FAIL;
    const NUQIOmbRepRefLoadingStatus_var streams = this;
    if (!streams || FAILED(streams->GetMainStreamDescriptor(stream.descriptor))) return E_FAIL;
    stream.isConvertible = stream.access == RepRefDataAccess::ReadWrite;

    Status computed;
    NUQ_RETURN_IF_FAILED(ComputeAccessModes(stream, computed));
    status = std::make_unique<Status>(std::move(computed));
    return S_OK;
  }

  HRESULT GetCollaborativeRepRefStatus(bool conversionOption,
                                       NUQListValNUQ3DPhysicalRepRefStatus& statuses) const override {
    NUQOmxVector<NUQOmbAccessModeSdTuple> tuples;
    HRESULT result = NUQOmbCollaborativeStreamsManager(this).ListAvailableModesTuples(tuples);
    if (result != S_OK || tuples.IsEmpty()) return result;
    const NUQIOmbRepRefLoadingStatus_var streams = this;
    if (!streams) return E_FAIL;

    LoadedStream stream{.conversionOption = conversionOption};
    for (const NUQOmbAccessModeSdTuple& tuple : tuples) {
      const HRESULT appended = AppendStatuses(*streams, tuple, stream, statuses);
      if (SUCCEEDED(result)) result = appended;
    }
    return result;
  }

 private:
  /// Once the main stream has been met writable, `stream` stays convertible, for the later tuples too.
  HRESULT AppendStatuses(const NUQIOmbRepRefLoadingStatus& streams, const NUQOmbAccessModeSdTuple& tuple,
                         LoadedStream& stream, NUQListValNUQ3DPhysicalRepRefStatus& statuses) const {
    stream.access = tuple.GetAccess();
    stream.modeName = tuple.GetLoadingMode();
    for (const NUQOmbLoadableDataUniqueKey key : tuple.GetLoadedSDKeys()) {
      const bool isMain = key == NUQOmbCollaborativeStreamsManager::GetMainAuthoringCanonicalType();
      if (isMain && stream.access == RepRefDataAccess::ReadWrite) stream.isConvertible = true;
      if (FAILED(streams.GetStreamDescriptor(key, stream.descriptor))) return E_FAIL;
      Status status;
      NUQ_RETURN_IF_FAILED(ComputeAccessModes(stream, status));
      statuses.Append(std::move(status));
    }
    return S_OK;
  }

  HRESULT ComputeAccessModes(const LoadedStream& stream, Status& status) const {
    const ModeRule* rule = std::find_if(std::begin(kModeRules), std::end(kModeRules),
                                        [&](const ModeRule& candidate) { return stream.modeName == candidate.name; });
    if (rule == std::end(kModeRules)) return E_FAIL;
    status.accessMode = AccessModeOf(stream.access);
    status.loadingMode = rule->loadingMode.value_or(AuthoringLoadingModeOf(stream));
    status.isInAuthoringMode = stream.modeName == NUQOmbLoadMode::kAuthoring;
    status.representationType =
        NUQPrdRepresentationType::Of(stream.descriptor, !NUQOmbVariables::DisableNonORMEXLateTyping);

    const std::optional<bool> isNative = NUQPrdRepresentationType::IsNative(status.representationType, this);
    // Content that cannot be told native or not is offered no action.
    if (!isNative) return S_OK;
    status.isNative = *isNative;
    if (!NUQIPsiRepresentationReference_var(this)) return E_FAIL;
    status.allowedActions = ActionsOf(rule->allows, stream, status);
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPsiRepRefDataAccessNativeAndCollaborative, ClassKind::Stateless, NUQLateType::kRepReference);
NUQ_BIND_BOA(NUQIPsiRepRefDataAccessNativeAndCollaborative, NUQEPsiRepRefDataAccessNativeAndCollaborative);
