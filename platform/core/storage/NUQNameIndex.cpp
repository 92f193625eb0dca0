#include "NUQNameIndex.h"

#include <charconv>

#include "NUQEntity.h"
#include "NUQPLMAttributeNames.h"

bool NUQNameIndex::Covers(std::string_view attribute) {
  return attribute == NUQAttr::kExternalId || attribute == NUQAttr::kFunctionalName;
}

NUQNameIndex::Slot NUQNameIndex::MakeSlot(std::string_view name, NUQEntity* bearer) {
  return {bearer, name.data(), static_cast<std::uint32_t>(name.size()),
          static_cast<std::uint32_t>(NUQStringHash{}(name))};
}

std::size_t NUQNameIndex::Locate(const Slot& wanted) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t position = wanted.hash & mask;; position = (position + 1) & mask) {
    const Slot& slot = slots_[position];
    if (!slot.bearer || (slot.hash == wanted.hash && slot.Name() == wanted.Name())) return position;
  }
}

void NUQNameIndex::Grow() {
  for (const Slot& slot : std::exchange(slots_, std::vector<Slot>(2 * slots_.size()))) {
    if (slot.bearer) slots_[Locate(slot)] = slot;
  }
}

void NUQNameIndex::Vacate(std::size_t position) {
  // A search ends at a free slot, so the names that were pushed past this one move back.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t next = (position + 1) & mask; slots_[next].bearer; next = (next + 1) & mask) {
    const bool wasPushedPast = ((next - slots_[next].hash) & mask) >= ((next - position) & mask);
    if (wasPushedPast) slots_[std::exchange(position, next)] = slots_[next];
  }
  slots_[position] = {};
  --nameCount_;
}

void NUQNameIndex::Insert(std::string_view name, NUQEntity& child) {
  // It grows first, so that running out of memory leaves the index as it was.
  if (4 * (nameCount_ + 1) > 3 * slots_.size()) Grow();
  const Slot entry = MakeSlot(name, &child);
  Slot& slot = slots_[Locate(entry)];
  if (slot.bearer) {
    const auto [namesakes, isNew] = namesakes_.try_emplace(NUQString(name));
    try {
      namesakes->second.insert(&child);
    } catch (...) {
      if (isNew) namesakes_.erase(namesakes);
      throw;
    }
    ++bearerCount_;
    return;
  }
  slot = entry;
  ++nameCount_;
  ++bearerCount_;
}

void NUQNameIndex::Erase(std::string_view name, NUQEntity& child) {
  const std::size_t position = Locate(MakeSlot(name, nullptr));
  const bool holdsSlot = slots_[position].bearer == &child;

  if (const auto namesakes = namesakes_.find(name); namesakes != namesakes_.end()) {
    NUQEntity* leaving = holdsSlot ? *namesakes->second.begin() : &child;
    if (holdsSlot) slots_[position] = MakeSlot(leaving->Text(attribute_), leaving);
    bearerCount_ -= namesakes->second.erase(leaving);
    if (namesakes->second.empty()) namesakes_.erase(namesakes);
  } else if (holdsSlot) {
    --bearerCount_;
    Vacate(position);
    NoteFreed(name);
  }
}

void NUQNameIndex::NoteFreed(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return;
  const auto numbers = numbersByBase_.find(name.substr(0, dot));
  if (numbers == numbersByBase_.end()) return;

  int number = 0;
  std::from_chars(name.data() + dot + 1, name.data() + name.size(), number);
  if (number < 1 || number >= numbers->second.next) return;
  try {
    numbers->second.freed.insert(number);
  } catch (const std::bad_alloc&) {
    // Erasing must not fail. Without its record, the base's numbers are searched from 1 again.
    numbersByBase_.erase(numbers);
  }
}

void NUQNameIndex::AppendBearers(std::string_view name, NUQListPtrNUQIPLMClientCoreSpecializedEntity& bearers) const {
  if (NUQEntity* bearer = FindBearer(name)) bearers.Append(bearer);
  if (const auto namesakes = namesakes_.find(name); namesakes != namesakes_.end()) bearers.AppendAll(namesakes->second);
}

int NUQNameIndex::LowestFreeNumber(std::string_view base) const {
  auto known = numbersByBase_.find(base);
  if (known == numbersByBase_.end()) known = numbersByBase_.emplace(base, Numbers()).first;
  Numbers& numbers = known->second;

  const NUQString prefix = NUQString(base) + '.';
  const auto isTaken = [&](int number) { return FindBearer(prefix + std::to_string(number)) != nullptr; };
  while (!numbers.freed.empty()) {
    if (!isTaken(*numbers.freed.begin())) return *numbers.freed.begin();
    numbers.freed.erase(numbers.freed.begin());
  }
  while (isTaken(numbers.next)) ++numbers.next;
  return numbers.next;
}
