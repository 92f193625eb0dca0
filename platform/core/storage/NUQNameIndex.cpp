#include "NUQNameIndex.h"

#include <charconv>

#include "NUQEntity.h"
#include "NUQPLMAttributeNames.h"

bool NUQNameIndex::Covers(std::string_view attribute) {
  return attribute == NUQAttr::kExternalId || attribute == NUQAttr::kFunctionalName;
}

void NUQNameIndex::Erase(std::string_view name, const NUQEntity& child) {
  const auto [first, last] = bearers_.equal_range(name);
  const auto entry = std::find_if(first, last, [&](const auto& bearer) { return bearer.second == &child; });
  if (entry == last) return;
  bearers_.erase(entry);
  NoteFreed(name);
}

void NUQNameIndex::NoteFreed(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return;
  const auto numbers = numbersByBase_.find(name.substr(0, dot));
  if (numbers == numbersByBase_.end()) return;

  int number = 0;
  std::from_chars(name.data() + dot + 1, name.data() + name.size(), number);
  if (number >= 1 && number < numbers->second.next) numbers->second.freed.insert(number);
}

void NUQNameIndex::AppendBearers(std::string_view name, NUQListPtrNUQIPLMClientCoreSpecializedEntity& bearers) const {
  for (auto [entry, last] = bearers_.equal_range(name); entry != last; ++entry) bearers.Append(entry->second);
}

int NUQNameIndex::LowestFreeNumber(std::string_view base) const {
  auto known = numbersByBase_.find(base);
  if (known == numbersByBase_.end()) known = numbersByBase_.emplace(base, Numbers()).first;
  Numbers& numbers = known->second;

  const NUQString prefix = NUQString(base) + '.';
  const auto isTaken = [&](int number) { return bearers_.contains(prefix + std::to_string(number)); };
  while (!numbers.freed.empty()) {
    if (!isTaken(*numbers.freed.begin())) return *numbers.freed.begin();
    numbers.freed.erase(numbers.freed.begin());
  }
  while (isTaken(numbers.next)) ++numbers.next;
  return numbers.next;
}
