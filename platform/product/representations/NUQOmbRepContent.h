#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "NUQAnnex.h"
#include "NUQIHyxParm.h"
#include "NUQMathTransformation.h"
#include "NUQOmbStreamDescriptor.h"

class NUQOmbFeature;

/// What the user may do with streams.
enum class RepRefDataAccess { None = 0, ReadWrite = 1, ReadOnly = 2, Locked = 3 };

/// Designates a stream within its representation reference.
enum class NUQOmbLoadableDataUniqueKey : int { MainAuthoring = 0 };

/// The names of the modes in which streams are loaded.
namespace NUQOmbLoadMode {

inline constexpr std::string_view kPLM = "PLM_Mode";
inline constexpr std::string_view kAuthoringVisu = "AuthoringVisu_Mode";
inline constexpr std::string_view kAuthoringVisu2 = "AuthoringVisu2_Mode";
inline constexpr std::string_view kPartBRep = "PartBRep_Mode";
inline constexpr std::string_view kPartEdit = "PartEdit_Mode";
inline constexpr std::string_view kVisuRep = "VisuRep_Mode";
inline constexpr std::string_view kAuthoring = "Authoring_Mode";
inline constexpr std::string_view kAuthoringFullEdit = "AuthoringFullEdit_Mode";
inline constexpr std::string_view kAuthoringFullExtended = "AuthoringFullExtended_Mode";
inline constexpr std::string_view kCollaborativeEdit = "CollaborativeEdit_Mode";
inline constexpr std::string_view kK1InK2 = "K1INK2_Mode";
inline constexpr std::string_view kK1Visu = "K1Visu_Mode";

}  // namespace NUQOmbLoadMode

/// Streams that are loaded together for collaborative work.
struct NUQOmbAccessModeSdTuple {
  RepRefDataAccess GetAccess() const { return access; }
  const NUQUnicodeString& GetLoadingMode() const { return loadingMode; }
  const NUQOmxArray<NUQOmbLoadableDataUniqueKey>& GetLoadedSDKeys() const { return keys; }

  RepRefDataAccess access = RepRefDataAccess::None;
  NUQUnicodeString loadingMode;
  NUQOmxArray<NUQOmbLoadableDataUniqueKey> keys;
};

/// The streams of a representation reference and how they are loaded.
struct NUQOmbRepStreams {
  /// Null when there is none.
  const NUQOmbStreamDescriptor* Find(NUQOmbLoadableDataUniqueKey key) const {
    const auto found = descriptors.find(key);
    return found == descriptors.end() ? nullptr : &found->second;
  }
  const NUQOmbStreamDescriptor* Main() const { return Find(NUQOmbLoadableDataUniqueKey::MainAuthoring); }
  /// Whether the main stream holds the data of another application.
  bool IsForeign() const {
    return Main() && NUQOmbNonORMEXStreamDescriptorServices::IsANonORMEXSDType(Main()->qualifiers.lateType);
  }

  std::map<NUQOmbLoadableDataUniqueKey, NUQOmbStreamDescriptor> descriptors;
  RepRefDataAccess access = RepRefDataAccess::ReadWrite;
  NUQUnicodeString loadingMode = NUQOmbLoadMode::kPLM;
  /// None for a representation that takes no part in collaborative work.
  std::optional<NUQOmxVector<NUQOmbAccessModeSdTuple>> modeTuples;
  /// Where the document of another application lies. The platform never opens it.
  NUQUnicodeString documentPath;
  /// Legacy data held in the current format.
  bool isK1InK2 = false;
  /// Two opposite corners.
  std::optional<std::array<NUQMathVector, 2>> boundingBox;
};

/// All that lies inside a representation reference. The application's loader and editors fill it.
///
/// A copy of the representation gets the same streams, and features and applicative containers of its own. Loaded data
/// are the application's objects, which the platform cannot copy: both share them until one is given others.
class NUQOmbRepContent final : public NUQAnnex {
 public:
  /// Null unless the object is a loaded representation reference. Valid until that is deleted or unloaded.
  static NUQOmbRepContent* Of(const NUQBaseUnknown* representation);
  /// The content in which a feature, a parameter, a container or loaded data lie, or null. Constant time.
  static NUQOmbRepContent* Holding(const NUQBaseUnknown* object);

  NUQOmbRepContent();
  NUQOmbRepContent(const NUQOmbRepContent&) = delete;
  NUQOmbRepContent& operator=(const NUQOmbRepContent&) = delete;
  ~NUQOmbRepContent() override;

  NUQBaseUnknown* Representation() const { return representation_; }

  /// Gives the representation a new main stream, open for editing.
  void CreateMainStream(std::string_view lateType, std::string_view typeName = {});

  /// Null when the stream is not loaded.
  NUQBaseUnknown_var LoadedData(NUQOmbLoadableDataUniqueKey key = NUQOmbLoadableDataUniqueKey::MainAuthoring) const;
  NUQOmxArray<NUQOmbLoadableDataUniqueKey> LoadedKeys() const;
  /// Null unloads the stream.
  void SetLoadedData(const NUQBaseUnknown_var& data,
                     NUQOmbLoadableDataUniqueKey key = NUQOmbLoadableDataUniqueKey::MainAuthoring);

  /// Takes a new feature in; see `NUQOmbFeature::Create`.
  void AddFeature(NUQOmxSR<NUQOmbFeature> feature);
  const std::vector<NUQOmxSR<NUQOmbFeature>>& Features() const { return features_; }
  /// Takes a knowledge parameter in, so that links can point at it. A copy shares it, as it does loaded data.
  void AddParameter(const NUQIHyxParm_var& parameter);

  /// A bare component of the late type, known by `name` or, without one, by that type. E_INVALIDARG without a type,
  /// E_FAIL when the name is taken, E_NOINTERFACE when it would lack the interface; nothing is made then.
  HRESULT CreateContainer(std::string_view lateType, std::string_view name, const IID& iid, NUQBaseUnknown*& container);
  /// The container of that name, else the first of that late type. E_FAIL when there is none.
  HRESULT RetrieveContainer(std::string_view name, const IID& iid, NUQBaseUnknown*& container) const;

  void CopyTo(NUQEntity& copy) const override;

  NUQOmbRepStreams streams;

 private:
  struct Container {
    NUQString name;
    NUQBaseUnknown_var object;
  };

  const Container* FindContainer(std::string_view name) const;
  void Hold(const NUQBaseUnknown& object);
  void LetGo(const NUQBaseUnknown& object);

  NUQBaseUnknown* representation_ = nullptr;
  std::map<NUQOmbLoadableDataUniqueKey, NUQBaseUnknown_var> loadedData_;
  std::vector<NUQOmxSR<NUQOmbFeature>> features_;
  std::vector<NUQIHyxParm_var> parameters_;
  std::vector<Container> containers_;
};

/// S_OK when the representation's data are legacy data held in the current format, else S_FALSE.
HRESULT NUQOmbIsK1INK2Data(const NUQBaseUnknown* representation);
