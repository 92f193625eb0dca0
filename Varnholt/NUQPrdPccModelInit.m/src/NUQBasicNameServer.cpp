#include "NUQBasicNameServer.h"

#include "NUQError.h"
#include "NUQRegistration.h"

HRESULT NUQBasicNameServer::Initialize(const NUQListPtrNUQIPLMIdentifierSet& objects) {
  holders_.clear();
  clashes_.clear();

  HRESULT result = S_OK;
  for (const auto& object : objects) {
    if (object && FAILED(Insert(object->Identifier(), object.Get()))) result = E_FAIL;
  }
  return result;
}

NUQIPLMIdentifierSet_var NUQBasicNameServer::FindLiveHolder(const NUQUnicodeString& name) {
  for (auto entry = holders_.find(name.Utf8()); entry != holders_.end(); entry = holders_.find(name.Utf8())) {
    NUQIPLMIdentifierSet_var holder = entry->second;
    if (!holder->IsNull()) return holder;

    if (holder->Identifier() == name) {
      // The holder is gone either way.
      std::ignore = RemoveObject(holder.Get());
    } else {
      holders_.erase(entry);
    }
  }
  return nullptr;
}

HRESULT NUQBasicNameServer::IsNameFree(const NUQUnicodeString& name) {
  const auto entry = holders_.find(name.Utf8());
  if (entry != holders_.end() && entry->second->IsNull()) {
    std::erase_if(clashes_, [](const auto& clash) { return clash->IsNull(); });
  }
  return FindLiveHolder(name) ? E_FAIL : S_OK;
}

HRESULT NUQBasicNameServer::ComputeUniqueName(const NUQUnicodeString& prefix, NUQUnicodeString& name) {
  const auto isTaken = [&](int number) { return FAILED(IsNameFree(prefix + std::to_string(number))); };

  // Gallop to a free number, then bisect below it; `high` is always free.
  int low = 1;
  int step = 10;
  for (; isTaken(low + step); step *= 2) low = step + 1;
  for (int high = low + step; low < high;) {
    const int middle = (low + high) / 2;
    if (isTaken(middle)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  name = prefix + std::to_string(low);
  return S_OK;
}

HRESULT NUQBasicNameServer::Insert(const NUQUnicodeString& name, NUQIPLMIdentifierSet* object) {
  if (!object) return S_OK;

  const NUQIPLMIdentifierSet_var holder = FindLiveHolder(name);
  if (holder && holder != object) {
    clashes_.emplace_back(object);
    return E_FAIL;
  }
  holders_.try_emplace(name.Utf8(), object);
  return S_OK;
}

HRESULT NUQBasicNameServer::RemoveName(const NUQUnicodeString&) {
  return NUQError::GetReturn(NUQReturnKind::Unsupported);
}

HRESULT NUQBasicNameServer::RemoveObject(NUQIPLMIdentifierSet* object) {
  return object ? Remove(object->Identifier(), object) : E_FAIL;
}

HRESULT NUQBasicNameServer::Remove(const NUQUnicodeString& name, NUQIPLMIdentifierSet* object) {
  if (!object) return E_FAIL;

  const NUQIPLMIdentifierSet_var leaving = object;
  const auto bearsName = [&](const auto& clash) { return clash->Identifier() == name; };
  const auto swept = std::erase_if(
      clashes_, [&](const auto& clash) { return clash->IsNull() || (clash == leaving && bearsName(clash)); });

  const auto entry = holders_.find(name.Utf8());
  if (entry == holders_.end() || entry->second != leaving) return swept > 0 ? S_OK : E_FAIL;

  const auto heir = std::find_if(clashes_.rbegin(), clashes_.rend(), bearsName);
  if (heir == clashes_.rend()) {
    holders_.erase(entry);
  } else {
    entry->second = *heir;
    clashes_.erase(std::next(heir).base());
  }
  return S_OK;
}

NUQ_DEFINE_PLAIN(NUQBasicNameServer, "NUQNull");
NUQ_BIND_BOA(NUQIPrdNameServer, NUQBasicNameServer);
