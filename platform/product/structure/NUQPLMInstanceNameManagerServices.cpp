#include "NUQPLMInstanceNameManagerServices.h"

#include "NUQEntityAnswers.h"
#include "NUQPCCQuery.h"
#include "NUQPLMAttributeNames.h"

namespace {
constexpr int kMaxNameLength = 100;
}  // namespace

HRESULT NUQPLMInstanceNameManagerServices::CheckChild(const NUQBaseUnknown* owner, const NUQBaseUnknown* instance) {
  const NUQEntity* child = NUQEntity::Loaded(instance);
  const bool isChild = child && child->CoreType() == NUQPLMCoreType::Instance && owner->IsEqual(child->Father());
  return isChild ? S_OK : E_INVALIDARG;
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
  const NUQEntity* child = NUQEntity::Loaded(reference);
  if (!child) return E_INVALIDARG;

  std::string_view base = child->Name();
  NUQUnicodeString shortened;
  for (;;) {
    const std::string_view candidate = NUQPCCLowestFreeName(owner, NUQPLMCoreType::Instance, base, storage);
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
