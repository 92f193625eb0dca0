#include "NUQNameIndex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <new>

#include "NUQEntity.h"

bool NUQNameIndex::Covers(std::string_view attribute) { return NUQPLMType::IsNamingAttribute(attribute); }

namespace {

std::uint32_t Load4(const char* bytes) {
  std::uint32_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

std::uint64_t Load8(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

/// Names are short: they are read a word at a time, the last one in two halves that may overlap, where a hash of any
/// bytes would cost more than the rest of a look-up. The end mixes every bit into the low ones, which choose the slot.
std::uint32_t HashOf(std::string_view name) {
  const char* bytes = name.data();
  std::size_t left = name.size();
  std::uint64_t hash = left;
  for (; left > 8; left -= 8, bytes += 8) {
    hash = (hash ^ Load8(bytes)) * 0x9E3779B97F4A7C15;
    hash ^= hash >> 32;
  }
  std::uint64_t last = 0;
  if (left >= 4) {
    last = Load4(bytes) | std::uint64_t{Load4(bytes + left - 4)} << 32;
  } else if (left > 0) {
    const auto byte = [&](std::size_t index) { return std::uint64_t{static_cast<unsigned char>(bytes[index])}; };
    last = byte(0) | byte(left / 2) << 8 | byte(left - 1) << 16;
  }
  hash ^= last;
  hash = (hash ^ hash >> 33) * 0xFF51AFD7ED558CCD;
  hash = (hash ^ hash >> 33) * 0xC4CEB9FE1A85EC53;
  return static_cast<std::uint32_t>(hash ^ hash >> 33);
}

}  // namespace

NUQNameIndex::Slot NUQNameIndex::MakeSlot(std::string_view name, NUQEntity* bearer) {
  return {bearer, HashOf(name), static_cast<std::uint32_t>(name.size())};
}

std::string_view NUQNameIndex::NameOf(const Slot& slot) const {
  // A bearer was indexed by the attribute, so its type has it.
  return slot.bearer->Text(*AttributeOf(slot.bearer->GetType()));
}

std::size_t NUQNameIndex::Locate(std::string_view name, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t position = hash & mask;; position = (position + 1) & mask) {
    const Slot& slot = slots_[position];
    if (!slot.bearer || (slot.hash == hash && slot.length == name.size() && NameOf(slot) == name)) return position;
  }
}

std::size_t NUQNameIndex::LocateBearer(std::uint32_t hash, const NUQEntity& bearer) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t position = hash & mask;
  while (slots_[position].bearer && slots_[position].bearer != &bearer) position = (position + 1) & mask;
  return position;
}

void NUQNameIndex::Grow() {
  std::vector<Slot> grown(2 * slots_.size());
  ++layout_;
  // The names are all different, so none need be compared.
  Slot* const to = grown.data();
  const std::size_t mask = grown.size() - 1;
  for (const Slot& slot : slots_) {
    if (!slot.bearer) continue;
    std::size_t position = slot.hash & mask;
    while (to[position].bearer) position = (position + 1) & mask;
    to[position] = slot;
  }
  slots_ = std::move(grown);
}

void NUQNameIndex::Vacate(std::size_t position) {
  ++layout_;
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
  ++changes_;
  const bool wasFound = found_.Is(name);
  const Slot entry =
      wasFound ? Slot{&child, found_.hash, static_cast<std::uint32_t>(name.size())} : MakeSlot(name, &child);
  Slot& slot = slots_[wasFound && found_.layout == layout_ ? found_.position : Locate(name, entry.hash)];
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
  ++layout_;
  ++nameCount_;
  ++bearerCount_;
  NoteTaken(name, wasFound);
}

void NUQNameIndex::NoteTaken(std::string_view name, bool wasFound) noexcept {
  if (numbersByBase_.empty()) return;
  Record* record = wasFound ? found_.record : RecordOfBase(name, lastTaken_);
  if (!record) return;
  lastTaken_ = record;
  Numbers& numbers = record->second;
  if (wasFound) {
    if (found_.number != numbers.Next()) return;
  } else {
    // Only the number as a search writes it is that number: "Bolt.07" leaves 7 free.
    std::array<char, 16> next;
    const char* end = std::to_chars(next.data(), next.data() + next.size(), numbers.Next()).ptr;
    if (name.substr(record->first.size() + 1) != std::string_view(next.data(), end)) return;
  }
  try {
    numbers.Advance();
  } catch (const std::bad_alloc&) {
    // The record is a hint: without room to move on, the next search finds the number taken.
  }
}

void NUQNameIndex::Erase(std::string_view name, NUQEntity& child) {
  // While no name has come or gone since the child's was hashed ahead, it is the same.
  const bool isPrefetched = leaving_.bearer == &child && leaving_.changes == changes_;
  const std::uint32_t hash = isPrefetched ? leaving_.hash : HashOf(name);
  ++changes_;
  // Without namesakes, the slot that the child holds is its name's, found without reading a name.
  const std::size_t position = namesakes_.empty() ? LocateBearer(hash, child) : Locate(name, hash);
  const bool holdsSlot = slots_[position].bearer == &child;

  // Few names have namesakes, and the search would hash the name again.
  if (const auto namesakes = namesakes_.empty() ? namesakes_.end() : namesakes_.find(name);
      namesakes != namesakes_.end()) {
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

NUQNameIndex::Record* NUQNameIndex::RecordOfBase(std::string_view name, Record*& last) const {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return nullptr;
  const std::string_view base = name.substr(0, dot);
  if (!last || last->first != base) {
    const auto found = numbersByBase_.find(base);
    if (found == numbersByBase_.end()) return nullptr;
    last = &*found;
  }
  return last;
}

namespace {

/// The number that `digits` write, when they are decimal digits only and too few to overflow; else -1.
int PlainNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > std::numeric_limits<int>::digits10) return -1;
  int number = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return -1;
    number = 10 * number + (digit - '0');
  }
  return number;
}

}  // namespace

void NUQNameIndex::NoteFreed(std::string_view name) {
  // A name of the base freed last with a plain number after its "." has no later ".", so that base is its own: neither
  // the last "." nor the base need be looked for.
  Record* record = lastFreed_;
  int number = -1;
  if (record) {
    const std::size_t dot = record->first.size();
    if (name.size() > dot && name[dot] == '.' && name.starts_with(record->first)) {
      number = PlainNumber(name.substr(dot + 1));
    }
  }
  if (number < 0) {
    record = RecordOfBase(name, lastFreed_);
    if (!record) return;
    const std::size_t dot = record->first.size();
    number = 0;
    std::from_chars(name.data() + dot + 1, name.data() + name.size(), number);
  }
  Numbers& numbers = record->second;
  if (number < 1 || number >= numbers.Next()) return;
  numbers.Free(number);
  // With every number free, a search from 1 finds what the record would.
  if (numbers.AreAllFreed()) {
    if (lastTaken_ == lastFreed_) lastTaken_ = nullptr;
    if (found_.record == lastFreed_) found_.record = nullptr;
    if (found_.prefix == lastFreed_) found_.prefix = nullptr;
    numbersByBase_.erase(numbersByBase_.find(record->first));
    lastFreed_ = nullptr;
  }
}

void NUQNameIndex::AppendBearers(std::string_view name, NUQListPtrNUQIPLMClientCoreSpecializedEntity& bearers) const {
  if (NUQEntity* bearer = FindBearer(name)) bearers.Append(bearer);
  if (const auto namesakes = namesakes_.find(name); namesakes != namesakes_.end()) bearers.AppendAll(namesakes->second);
}

namespace {

/// The names that a search for a base's lowest free number tries, each written over the last in one text.
class NumberedNames {
 public:
  /// `isWritten` says that `text` begins with `base` and "." already.
  NumberedNames(std::string_view base, NUQString& text, bool isWritten) : prefix_(base.size() + 1) {
    if (!isWritten) {
      if (text.size() < prefix_ + kDigits) text.resize(prefix_ + kDigits);
      std::copy(base.begin(), base.end(), text.data());
      text[base.size()] = '.';
    }
    text_ = text.data();
  }
  NumberedNames(const NumberedNames&) = delete;
  NumberedNames& operator=(const NumberedNames&) = delete;

  std::string_view operator()(int number) {
    return {text_, std::to_chars(text_ + prefix_, text_ + prefix_ + kDigits, number).ptr};
  }

 private:
  static constexpr std::size_t kDigits = std::numeric_limits<int>::digits10 + 1;

  char* text_;
  std::size_t prefix_;
};

}  // namespace

std::string_view NUQNameIndex::Remember(std::string_view name, std::uint32_t hash, std::size_t position, Record* record,
                                        int number) const {
  found_.length = name.size();
  found_.hash = hash;
  found_.position = position;
  found_.layout = layout_;
  found_.record = record;
  found_.number = number;
  return name;
}

std::string_view NUQNameIndex::LowestFreeName(std::string_view base) const {
  // The base of the name added last is mostly the one asked for next, whose next number that name has moved on: then
  // one probe finds that number free, behind the base that the last search wrote. Each way out has just found its
  // number free.
  Record* known = lastTaken_ && lastTaken_->first == base ? lastTaken_ : nullptr;
  found_.length = 0;
  NumberedNames names(base, found_.text, known && known == found_.prefix);
  found_.prefix = known;
  std::string_view probe;
  std::uint32_t hash = 0;
  std::size_t position = 0;
  const auto isTaken = [&](int number) {
    probe = names(number);
    hash = HashOf(probe);
    position = Locate(probe, hash);
    return slots_[position].bearer != nullptr;
  };

  if (!known) {
    const auto found = numbersByBase_.find(base);
    if (found == numbersByBase_.end()) {
      int next = 1;
      while (isTaken(next)) ++next;
      Record* record = next > 1 ? &*numbersByBase_.emplace(base, Numbers(next)).first : nullptr;
      found_.prefix = record;
      return Remember(probe, hash, position, record, next);
    }
    known = &*found;
    found_.prefix = known;
  }
  Numbers& numbers = known->second;
  while (const int freed = numbers.LowestFreed()) {
    if (!isTaken(freed)) return Remember(probe, hash, position, known, freed);
    numbers.Forget(freed);
  }
  while (isTaken(numbers.Next())) numbers.Advance();
  return Remember(probe, hash, position, known, numbers.Next());
}

void NUQNameIndex::Numbers::MakeRoomBelow(int end) {
  const auto bits = static_cast<std::size_t>(end - 1);
  if (bits > 64 * freed_.size()) freed_.resize((bits + 63) / 64);
}

void NUQNameIndex::Numbers::Free(int number) {
  const auto bit = static_cast<std::size_t>(number - 1);
  const std::size_t word = bit / 64;
  const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
  if (freed_[word] & mask) return;
  freed_[word] |= mask;
  ++freedCount_;
  lowestWord_ = std::min(lowestWord_, word);
}

int NUQNameIndex::Numbers::LowestFreed() {
  if (freedCount_ == 0) return 0;
  while (freed_[lowestWord_] == 0) ++lowestWord_;
  return static_cast<int>(64 * lowestWord_) + std::countr_zero(freed_[lowestWord_]) + 1;
}

void NUQNameIndex::Numbers::Forget(int number) {
  const auto bit = static_cast<std::size_t>(number - 1);
  freed_[bit / 64] &= ~(std::uint64_t{1} << (bit % 64));
  --freedCount_;
}
