/*
 * Keeps what is loaded of a representation reference, as an annex of its entity: streams, data,
 * features, parameters and containers. A session-wide index leads from a held object back to its
 * contents. Whatever enters one of the collections is therefore registered with `Hold`, and must
 * be taken out with `LetGo` when it leaves.
 */
#include "NUQOmbRepContent.h"

#include <algorithm>
#include <unordered_map>

#include "NUQEntity.h"
#include "NUQObject.h"
#include "NUQOmbFeature.h"
#include "NUQPLMAttributeNames.h"
#include "NUQSession.h"

namespace {

/// For each object, the contents that hold it, the earliest first. Only shared loaded data have several.
struct Holders : NUQAnnex {
  // The keys are bare `GetImpl` pointers that keep nothing alive, so an entry has to go before its
  // object does.
  std::unordered_map<const NUQBaseUnknown*, std::vector<NUQOmbRepContent*>> byObject;
};

}  // namespace

NUQOmbRepContent* NUQOmbRepContent::Of(const NUQBaseUnknown* representation) {
  NUQEntity* entity = NUQEntity::Loaded(representation);
  if (!entity || entity->CoreType() != NUQPLMCoreType::RepReference) return nullptr;
  auto& content = entity->Annex<NUQOmbRepContent>();
  // Null marks an annex that was just made, so the main stream is derived from the attribute once,
  // at first access.
  if (!content.representation_) {
    content.representation_ = entity;
    const std::string_view structuredContent = entity->Text(NUQAttr::kStructuredContent);
    if (!structuredContent.empty()) content.CreateMainStream(structuredContent);
  }
  return &content;
}

NUQOmbRepContent* NUQOmbRepContent::Holding(const NUQBaseUnknown* object) {
  const auto* holders = NUQSession::FindAnnex<Holders>();
  if (!object || !holders) return nullptr;
  const auto found = holders->byObject.find(object->GetImpl());
  // `front` is valid because `LetGo` erases an entry together with its last holder.
  return found == holders->byObject.end() ? nullptr : found->second.front();
}

NUQOmbRepContent::NUQOmbRepContent() = default;

NUQOmbRepContent::~NUQOmbRepContent() {
  // The index is cleared while the members still own the objects whose addresses are its keys.
  for (const auto& [key, data] : loadedData_) LetGo(*data);
  for (const Container& container : containers_) LetGo(*container.object);
  for (const NUQIHyxParm_var& parameter : parameters_) LetGo(*parameter);
  for (const auto& feature : features_) {
    LetGo(*feature);
    // Others may still have handles to the feature; the mark lets them see that it is dead.
    feature->MarkDestroyed();
  }
}

void NUQOmbRepContent::CreateMainStream(std::string_view lateType, std::string_view typeName) {
  // Data loaded for the former stream must not be taken for those of the new one.
  SetLoadedData(nullptr);
  streams.descriptors[NUQOmbLoadableDataUniqueKey::MainAuthoring] = {.qualifiers = {.lateType = lateType},
                                                                     .typeName = typeName};
  streams.access = RepRefDataAccess::ReadWrite;
  streams.loadingMode = streams.IsForeign() ? NUQOmbLoadMode::kAuthoring : NUQOmbLoadMode::kPartEdit;
}

NUQBaseUnknown_var NUQOmbRepContent::LoadedData(NUQOmbLoadableDataUniqueKey key) const {
  const auto found = loadedData_.find(key);
  return found == loadedData_.end() ? nullptr : found->second;
}

NUQOmxArray<NUQOmbLoadableDataUniqueKey> NUQOmbRepContent::LoadedKeys() const {
  NUQOmxArray<NUQOmbLoadableDataUniqueKey> keys;
  for (const auto& [key, data] : loadedData_) keys.Append(key);
  return keys;
}

void NUQOmbRepContent::SetLoadedData(const NUQBaseUnknown_var& data, NUQOmbLoadableDataUniqueKey key) {
  // The extracted node keeps the former object alive until the end, so `LetGo` can use it, and
  // setting the same object again leaves one registration.
  const auto former = loadedData_.extract(key);
  if (former) LetGo(*former.mapped());
  // Null just clears the key. No null is ever stored, which the destructor relies on when it
  // dereferences the values.
  if (!data) return;
  Hold(*data);
  loadedData_[key] = data;
}

void NUQOmbRepContent::AddFeature(NUQOmxSR<NUQOmbFeature> feature) {
  Hold(*feature);
  features_.push_back(std::move(feature));
}

void NUQOmbRepContent::AddParameter(const NUQIHyxParm_var& parameter) {
  Hold(*parameter);
  parameters_.push_back(parameter);
}

const NUQOmbRepContent::Container* NUQOmbRepContent::FindContainer(std::string_view name) const {
  const auto found = std::find_if(containers_.begin(), containers_.end(),
                                  [&](const Container& container) { return container.name == name; });
  return found == containers_.end() ? nullptr : &*found;
}

HRESULT NUQOmbRepContent::CreateContainer(std::string_view lateType, std::string_view name, const IID& iid,
                                          NUQBaseUnknown*& container) {
  if (lateType.empty()) return E_INVALIDARG;
  // A second unnamed container of the same late type is thus refused: the first already bears the
  // type as its name.
  if (name.empty()) name = lateType;
  if (FindContainer(name)) return E_FAIL;

  const NUQBaseUnknown_var object = NUQMake<NUQObject>(lateType);
  // Queried before anything is registered, so an object that lacks the interface vanishes without
  // a trace.
  NUQ_RETURN_IF_FAILED(object->QueryInterface(iid, container));
  Hold(*object);
  containers_.push_back({NUQString(name), object});
  return S_OK;
}

HRESULT NUQOmbRepContent::RetrieveContainer(std::string_view name, const IID& iid, NUQBaseUnknown*& container) const {
  // A name wins over a type, even if that container lacks the interface. By type, the container
  // created first is taken.
  if (const Container* named = FindContainer(name)) return named->object->QueryInterface(iid, container);
  for (const Container& candidate : containers_) {
    if (candidate.object->IsA() == name) return candidate.object->QueryInterface(iid, container);
  }
  return E_FAIL;
}

void NUQOmbRepContent::CopyTo(NUQEntity& copy) const {
  // `copy` must be a loaded representation reference, since the result of `Of` is dereferenced
  // unchecked.
  NUQOmbRepContent& content = *Of(&copy);
  content.streams = streams;
  // The data are shared, not cloned. Both contents then hold them, and `Holding` goes on naming
  // the one registered first.
  for (const auto& [key, data] : loadedData_) content.SetLoadedData(data, key);
  // Features are made anew, because the destructor of this content marks its own as destroyed.
  for (const auto& feature : features_) NUQOmbFeature::Create(&copy, feature->GetDefinition());
  for (const NUQIHyxParm_var& parameter : parameters_) content.AddParameter(parameter);
  for (const Container& container : containers_) {
    NUQBaseUnknown_var made;
    // A copy keeps the containers that can be made again.
    std::ignore = content.CreateContainer(container.object->IsA(), container.name, CLSID_NUQBaseUnknown, made.Out());
  }
}

void NUQOmbRepContent::Hold(const NUQBaseUnknown& object) {
  // Each call adds an entry, even for an object this content already holds, and needs one `LetGo`
  // in return.
  NUQSession::Require().Annex<Holders>().byObject[object.GetImpl()].push_back(this);
}

void NUQOmbRepContent::LetGo(const NUQBaseUnknown& object) {
  auto* holders = NUQSession::FindAnnex<Holders>();
  if (!holders) return;
  const auto entry = holders->byObject.find(object.GetImpl());
  std::vector<NUQOmbRepContent*>& contents = entry->second;
  // Removes a single registration of this content, which must exist, as neither search is checked.
  contents.erase(std::find(contents.begin(), contents.end(), this));
  if (contents.empty()) holders->byObject.erase(entry);
}

// S_FALSE also stands for an object without content. Compare with S_OK, because `SUCCEEDED` holds
// for both answers.
HRESULT NUQOmbIsK1INK2Data(const NUQBaseUnknown* representation) {
  const NUQOmbRepContent* content = NUQOmbRepContent::Of(representation);
  return content && content->streams.isK1InK2 ? S_OK : S_FALSE;
}
