#include "NUQPLMInstanceNameManagerServices.h"

#include "NUQEntityAnswers.h"
#include "NUQNameIndex.h"
#include "NUQPCCQuery.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMCommonPrivateEventServices.h"

namespace {

constexpr int kMaxNameLength = 100;

bool IsChildOf(const NUQBaseUnknown* owner, const NUQEntity* child) {
  return child && child->CoreType() == NUQPLMCoreType::Instance && owner->IsEqual(child->Father());
}

/// The index of the names of the instances of a loaded father; null for none.
const NUQNameIndex* NamesOfInstances(const NUQEntity* father) {
  return father ? father->FindNameIndex(NUQPLMCoreType::Instance, NUQAttr::kExternalId) : nullptr;
}

/// The lowest free name of `base` in `index`, a view of it valid until its next search; else of `storage`.
std::string_view LowestFreeName(const NUQNameIndex* index, std::string_view base, NUQUnicodeString& storage) {
  if (index) return index->LowestFreeName(base);
  storage = NUQUnicodeString(base);
  storage += ".1";
  return storage;
}

/// `FindUniqueName` for the loaded entity of the reference, among the names of `index`.
HRESULT FindUniqueNameFor(const NUQNameIndex* index, const NUQEntity& reference, NUQUnicodeString& storage,
                          std::string_view& name) {
  std::string_view base = reference.Name();
  NUQUnicodeString shortened;
  for (;;) {
    const std::string_view candidate = LowestFreeName(index, base, storage);
    const int room = kMaxNameLength - static_cast<int>(candidate.size() - base.size());
    // A text has at least as many bytes as characters, so a short one need not be counted.
    if (base.size() <= static_cast<std::size_t>(room) || NUQUnicodeString(base).GetLengthInChar() <= room) {
      name = candidate;
      return S_OK;
    }
    shortened = NUQUnicodeString(base).Left(room);
    base = shortened;
  }
}

}  // namespace

HRESULT NUQPLMInstanceNameManagerServices::CheckChild(const NUQBaseUnknown* owner, const NUQBaseUnknown* instance) {
  return IsChildOf(owner, NUQEntity::Loaded(instance)) ? S_OK : E_INVALIDARG;
}

HRESULT NUQPLMInstanceNameManagerServices::UpdatePLMInstanceName(NUQBaseUnknown* instance,
                                                                 const NUQUnicodeString& name) const {
  NUQ_RETURN_IF_FAILED(CheckChild(owner_, instance));
  bool isUnique = false;
  NUQ_RETURN_IF_FAILED(IsUniqueName(instance, name, isUnique));
  return isUnique ? NUQEntityAnswers::WriteAndAnnounce(NUQEntity::Of(instance), NUQAttr::kExternalId, name) : E_FAIL;
}

HRESULT NUQPLMInstanceNameManagerServices::ComputeUniqueName(const NUQBaseUnknown* owner, NUQBaseUnknown* reference,
                                                             NUQUnicodeString& name) {
  NUQUnicodeString storage;
  std::string_view found;
  NUQ_RETURN_IF_FAILED(FindUniqueName(owner, reference, storage, found));
  name = NUQUnicodeString(found);
  return S_OK;
}

HRESULT NUQPLMInstanceNameManagerServices::FindUniqueName(const NUQBaseUnknown* owner, NUQBaseUnknown* reference,
                                                          NUQUnicodeString& storage, std::string_view& name) {
  const NUQEntity* model = NUQEntity::Loaded(reference);
  return model ? FindUniqueNameFor(NamesOfInstances(NUQEntity::Loaded(owner)), *model, storage, name) : E_INVALIDARG;
}

HRESULT NUQPLMInstanceNameManagerServices::NameNewChild(const NUQBaseUnknown* owner, NUQBaseUnknown* reference,
                                                        NUQBaseUnknown* instance) {
  NUQEntity* child = NUQEntity::Loaded(instance);
  if (!IsChildOf(owner, child)) return E_FAIL;
  const NUQEntity* model = NUQEntity::Loaded(reference);
  if (!model) return E_INVALIDARG;
  NUQUnicodeString storage;
  std::string_view name;
  const NUQNameIndex* index = NamesOfInstances(NUQEntity::Loaded(owner));
  NUQ_RETURN_IF_FAILED(FindUniqueNameFor(index, *model, storage, name));
  const NUQPLMAttribute* attribute = child->GetType().NameAttribute();
  NUQ_RETURN_IF_FAILED(attribute ? child->WriteText(*attribute, name, index) : E_INVALIDARG);
  // The announcement is a notice; the write is made.
  std::ignore = NUQPLMCommonPrivateEventServices(kProductEventChannel)
                    .LogPLMEvent(instance, NUQPLMModelerEventActionType::ModifyAttributes);
  return S_OK;
}

HRESULT NUQPLMInstanceNameManagerServices::IsUniqueName(NUQBaseUnknown* object, const NUQUnicodeString& name,
                                                        bool& isUnique) const {
  auto rivals = NUQPCCQueryChildrenByAttributeValue(owner_, std::nullopt, NUQAttr::kExternalId, name);
  rivals.RemoveValue(object);

  NUQListPtrNUQBaseUnknown instances;
  if (!rivals.IsEmpty()) NUQ_RETURN_IF_FAILED(GetPLMInstances(instances));
  isUnique = std::none_of(rivals.begin(), rivals.end(), [&](const auto& rival) { return instances.Contains(rival); });
  return S_OK;
}

HRESULT NUQPLMInstanceNameManagerServices::GetPLMInstances(NUQListPtrNUQBaseUnknown& instances, NUQModelerKey) const {
  const NUQEntity* reference = NUQEntity::Loaded(owner_);
  if (!reference) return E_FAIL;
  instances.AppendAll(reference->Children(NUQPLMCoreType::Instance));
  return S_OK;
}
