/*
 * Stores an entity and its attribute values in one memory block, and links it to its father and
 * its target. A write is checked against the attribute, encoded into a `Slot` and swapped in by
 * `Replace`, which keeps the father's name indexes in step. `Touch` records a change of content,
 * `NotifyFather` a change of structure. Children and users hang in chains whose links lie in the
 * members themselves, so joining and leaving cost constant time and must be done on both sides
 * together. `Isolate` cuts all these ties, while `Retire` marks the entity as gone.
 */
#include "NUQEntity.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <forward_list>

#include "NUQEntityStore.h"
#include "NUQNameIndex.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMClientCore.h"
#include "NUQPrefetch.h"
#include "NUQRegistration.h"

// What other objects attach to this entity, made by `GetDependents` on first need. A chain has
// just its ends and its size; the links are in `neighbours_` of its members, one pair among
// siblings and one among users. An entity can therefore be in one chain of each sort at a time.
struct NUQEntity::Dependents {
  // One chain for each core type, at the index of its enumerator.
  std::array<Chain, kPLMCoreTypeCount> children;
  Chain instances;
  /// A replacement appends an old instance. Sorting waits for a reader, so that many replacements stay linear.
  bool areInstancesInOrder = true;
  // Relations that point here, kept apart from the instances; `UsersChainIn` chooses between the
  // two.
  Chain incomingRelations;
  // A list, because adding an index must not move the others: callers hold pointers to them.
  std::forward_list<NUQNameIndex> nameIndexes;
  NUQAnnexes annexes;
  /// Empty when it is derived from the physical identifier.
  NUQString logicalId;
};

namespace {

/// The characters of well-formed text: its bytes that begin one.
std::ptrdiff_t CharactersOf(std::string_view text) {
  // Continuation bytes have the form 10xxxxxx. "é" is 0xC3 0xA9, and 0xA9 & 0xC0 is 0x80, so its
  // second byte is not counted and the text has one character.
  return std::count_if(text.begin(), text.end(),
                       [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

bool SuitsAsText(const NUQPLMAttribute& attribute, std::string_view text) {
  // A text has at least as many bytes as characters, so a short one need not be counted.
  const auto limit = static_cast<std::size_t>(attribute.maxLength);
  // A limit of 0 means none. With a limit of 4, "éééé" has 8 bytes, fails the quick test, and
  // passes once its 4 characters are counted.
  return NUQUnicodeString::IsWellFormed(text) &&
         (limit == 0 || text.size() <= limit || CharactersOf(text) <= attribute.maxLength);
}

bool SuitsAsElement(const NUQPLMAttribute& attribute, const NUQOmxAny& value) {
  if (value.GetKind() != attribute.kind) return false;
  const NUQUnicodeString* text = value.As<NUQUnicodeString>();
  return !text || SuitsAsText(attribute, *text);
}

bool Suits(const NUQPLMAttribute& attribute, const NUQOmxAny& value) {
  // No value suits any attribute, since writing it unsets the attribute.
  if (value.IsNone()) return true;
  if (!attribute.isMultiValued) return SuitsAsElement(attribute, value);
  const NUQOmxAny::List* elements = value.As<NUQOmxAny::List>();
  // An empty list passes here, and `MeansUnset` then turns it into no value.
  return elements && std::all_of(elements->begin(), elements->end(),
                                 [&](const NUQOmxAny& element) { return SuitsAsElement(attribute, element); });
}

// Values that are stored as absence: an empty list of a multi-valued attribute, or false where the
// attribute asks for that. They read back as none.
bool MeansUnset(const NUQPLMAttribute& attribute, const NUQOmxAny& value) {
  return attribute.isMultiValued ? value.Size() == 0 : attribute.isUnsetWhenFalse && value == NUQOmxAny(false);
}

using Kind = NUQOmxAny::Kind;

// The kind of a multi-valued attribute is that of its elements, so the flag has to be tested along
// with the kind here and in the next two functions.
bool HoldsList(const NUQPLMAttribute& attribute) { return attribute.isMultiValued || attribute.kind == Kind::List; }
bool HoldsText(const NUQPLMAttribute& attribute) { return !attribute.isMultiValued && attribute.kind == Kind::String; }
bool HoldsFlag(const NUQPLMAttribute& attribute) { return !attribute.isMultiValued && attribute.kind == Kind::Boolean; }
/// An object rather than a function, so that the algorithms that take it inline it.
constexpr auto IsReal = [](const NUQPLMAttribute& attribute) {
  return !attribute.isMultiValued && attribute.kind == Kind::Double;
};

/// A string of up to 15 bytes stays in its two words, with its length in the last byte; a longer one goes to the heap,
/// and the first word points at it.
constexpr std::size_t kShortText = 15;
// Cannot be mistaken for a length, since a short text has at most 15 bytes.
constexpr std::uint8_t kLongText = 0xFF;

template <class T>
T Load(const std::byte* slot) {
  // Copied bytewise, because the slot is raw storage that holds different types for different
  // attributes.
  T value;
  std::memcpy(&value, slot, sizeof value);
  return value;
}

template <class T>
void Put(std::byte* slot, const T& value) {
  std::memcpy(slot, &value, sizeof value);
}

/// The words of a value, at most two, each copied as one: a copy of any length would be a call.
void CopyWords(std::byte* to, const std::byte* from, std::size_t count) {
  for (std::size_t word = 0; word < count; ++word) {
    std::memcpy(to + word * sizeof(std::uint64_t), from + word * sizeof(std::uint64_t), sizeof(std::uint64_t));
  }
}

/// A text of up to 16 bytes as two copies of a word, of half a word or of a byte, which may overlap: a copy of any
/// length would be a call. What follows it is left as it is.
void CopyShortText(std::byte* to, std::string_view text) {
  const char* from = text.data();
  const std::size_t size = text.size();
  // For 11 bytes the copies cover 0 to 7 and 3 to 10; for 6 bytes, in the next branch, 0 to 3 and
  // 2 to 5.
  if (size >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + size - 8, from + size - 8, 8);
  } else if (size >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + size - 4, from + size - 4, 4);
  } else if (size > 0) {
    // With 3 bytes the indexes are 0, 1 and 2; with 2 they are 0, 1 and 1; with 1 all three are 0.
    to[0] = static_cast<std::byte>(from[0]);
    to[size / 2] = static_cast<std::byte>(from[size / 2]);
    to[size - 1] = static_cast<std::byte>(from[size - 1]);
  }
}

// Null for a short text, which has nothing to delete.
const NUQUnicodeString* LongText(const std::byte* slot) {
  return std::to_integer<std::uint8_t>(slot[kShortText]) == kLongText ? Load<const NUQUnicodeString*>(slot) : nullptr;
}

/// The text of a slot that holds one.
std::string_view TextIn(const std::byte* slot) {
  if (const NUQUnicodeString* text = LongText(slot)) return *text;
  // The view points into the slot itself, so it ends when the slot is overwritten.
  return {reinterpret_cast<const char*>(slot), std::to_integer<std::size_t>(slot[kShortText])};
}

}  // namespace

// Allocates the object and its trailing words together. The words are filled before the
// constructor runs, because that already stores initial values in them.
NUQEntity* NUQEntity::Make(const NUQPLMType& type, std::uint64_t physicalId) {
  const std::span bits = type.InitialFlagBits();
  void* memory = ::operator new(sizeof(NUQEntity) + (bits.size() + type.ValueWords()) * sizeof(std::uint64_t));
  auto* words = reinterpret_cast<std::uint64_t*>(static_cast<std::byte*>(memory) + sizeof(NUQEntity));
  std::fill(std::copy(bits.begin(), bits.end(), words), words + bits.size() + type.ValueWords(), std::uint64_t{0});
  // Placement new does not release the block when the constructor throws, so that is done here.
  try {
    return new (memory) NUQEntity(type, physicalId);
  } catch (...) {
    ::operator delete(memory);
    throw;
  }
}

NUQEntity::NUQEntity(const NUQPLMType& type, std::uint64_t physicalId) : type_(type), physicalId_(physicalId) {
  static_assert(sizeof(NUQEntity) % alignof(std::uint64_t) == 0);
  // The neighbours follow the base and one word of small fields.
  static_assert(sizeof(NUQBaseUnknown) % 16 == 8);
  // The flags, the usual initial values, came with their bits; any other value is copied.
  try {
    for (const NUQPLMAttribute* attribute : type.InitialValues()) Store(*attribute, attribute->initialValue);
  } catch (...) {
    // No destructor runs for an entity that was never made.
    for (const NUQPLMAttribute* attribute : type.InitialValues()) Clear(*attribute);
    throw;
  }
  // This sets the modification date, if the type has one; being made does not count as being
  // modified, so the mark is taken back.
  Touch();
  isModified_ = false;
}

NUQEntity::~NUQEntity() {
  // An entity that never held a list or a long text is spared the walk over its attributes.
  if (!hasHeldHeap_) return;
  for (const NUQPLMAttribute& attribute : type_.Attributes()) {
    if (HoldsList(attribute) || HoldsText(attribute)) Clear(attribute);
  }
}

void NUQEntity::SetBit(std::size_t first, const NUQPLMAttribute& attribute, bool value) {
  // `first` is where a group of bits begins: 0 for the presence bits, `FlagBits()` for the values
  // of flags. With `first` 0, slot 70 is bit 6 of word 1.
  const std::size_t bit = first + type_.SlotOf(attribute);
  const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
  std::uint64_t& word = Words()[bit / 64];
  word = value ? word | mask : word & ~mask;
}

std::byte* NUQEntity::SlotOf(const NUQPLMAttribute& attribute) const {
  // The values follow all the bit words, so an attribute's word number counts from the end of
  // those.
  return reinterpret_cast<std::byte*>(Words() + BitWords(type_) + type_.WordOf(attribute));
}

std::size_t NUQEntity::WordsOf(const NUQPLMAttribute& attribute) { return NUQPLMType::WordsOf(attribute); }

// Builds the stored form outside the entity, allocating if need be. The value must have passed
// `Suits`, as its kind is not tested again. The heap memory belongs to the slot until `Place` puts
// it into the entity or `Free` deletes it.
NUQEntity::Slot NUQEntity::Encode(const NUQPLMAttribute& attribute, NUQOmxAny value) {
  Slot encoded{.isSet = true};
  auto* bytes = reinterpret_cast<std::byte*>(encoded.words.data());
  // This goes before the switch, which would otherwise treat a list of texts as a single text.
  if (HoldsList(attribute)) {
    Put(bytes, new NUQOmxAny::List(std::move(*value.As<NUQOmxAny::List>())));
    return encoded;
  }
  switch (attribute.kind) {
    case Kind::Boolean:
      encoded.flag = *value.As<bool>();
      break;
    case Kind::Integer:
      Put(bytes, *value.As<int>());
      break;
    case Kind::Double:
      Put(bytes, *value.As<double>());
      break;
    case Kind::Date:
      Put(bytes, value.As<NUQTime>()->seconds);
      break;
    case Kind::String: {
      NUQUnicodeString& text = *value.As<NUQUnicodeString>();
      if (std::string_view(text).size() <= kShortText) return EncodeText(text);
      Put(bytes, new NUQUnicodeString(std::move(text)));
      bytes[kShortText] = static_cast<std::byte>(kLongText);
      break;
    }
    case Kind::None:
    case Kind::List:
      break;
  }
  return encoded;
}

// An empty text is stored as a value that is set, unlike none. The text is copied before `Replace`
// frees the old value, so it may even be a view of that value.
NUQEntity::Slot NUQEntity::EncodeText(std::string_view text) {
  Slot encoded{.isSet = true};
  auto* bytes = reinterpret_cast<std::byte*>(encoded.words.data());
  if (text.size() <= kShortText) {
    CopyShortText(bytes, text);
    bytes[kShortText] = static_cast<std::byte>(text.size());
  } else {
    Put(bytes, new NUQUnicodeString(text));
    bytes[kShortText] = static_cast<std::byte>(kLongText);
  }
  return encoded;
}

// Deletes what a slot owns on the heap. The attribute says how to read the words, so it must be
// the one for which the slot was made.
void NUQEntity::Free(const NUQPLMAttribute& attribute, const Slot& slot) {
  if (!slot.isSet) return;
  const auto* bytes = reinterpret_cast<const std::byte*>(slot.words.data());
  if (HoldsList(attribute)) delete Load<NUQOmxAny::List*>(bytes);
  if (HoldsText(attribute)) delete LongText(bytes);
}

// Moves the value out and leaves the attribute unset. The old words stay behind but mean nothing
// without the presence bit, so the heap memory now belongs to the returned slot alone.
NUQEntity::Slot NUQEntity::Take(const NUQPLMAttribute& attribute) {
  Slot taken;
  if (!IsSet(attribute)) return taken;
  taken.isSet = true;
  taken.flag = Bit(FlagBits(), attribute);
  CopyWords(reinterpret_cast<std::byte*>(taken.words.data()), SlotOf(attribute), WordsOf(attribute));
  SetBit(0, attribute, false);
  return taken;
}

// Overwrites without freeing, so an old value with heap memory must have been taken or cleared
// before. A slot that is not set changes nothing.
void NUQEntity::Place(const NUQPLMAttribute& attribute, const Slot& slot) {
  if (!slot.isSet) return;
  CopyWords(SlotOf(attribute), reinterpret_cast<const std::byte*>(slot.words.data()), WordsOf(attribute));
  if (HoldsFlag(attribute)) SetBit(FlagBits(), attribute, slot.flag);
  // A list is always on the heap, a text only when it is long.
  const auto* bytes = reinterpret_cast<const std::byte*>(slot.words.data());
  hasHeldHeap_ |= HoldsList(attribute) || (HoldsText(attribute) && LongText(bytes));
  SetBit(0, attribute, true);
}

void NUQEntity::Clear(const NUQPLMAttribute& attribute) { Free(attribute, Take(attribute)); }

// Stores without a check, a change mark or an update of the name indexes; those are up to the
// caller.
void NUQEntity::Store(const NUQPLMAttribute& attribute, NUQOmxAny value) {
  Place(attribute, Encode(attribute, std::move(value)));
}

NUQOmxAny::List* NUQEntity::MutableElements(const NUQPLMAttribute& attribute) const {
  return IsSet(attribute) && HoldsList(attribute) ? Load<NUQOmxAny::List*>(SlotOf(attribute)) : nullptr;
}

const NUQOmxAny::List* NUQEntity::Elements(const NUQPLMAttribute& attribute) const {
  return MutableElements(attribute);
}

NUQOmxAny NUQEntity::Value(const NUQPLMAttribute& attribute) const {
  // An unset flag reads as none here, but as false through `Flag`.
  if (!IsSet(attribute)) return {};
  if (HoldsList(attribute)) return NUQOmxAny::CreateList(*Elements(attribute));
  const std::byte* slot = SlotOf(attribute);
  switch (attribute.kind) {
    case Kind::Boolean:
      return Bit(FlagBits(), attribute);
    case Kind::Integer:
      return Load<int>(slot);
    case Kind::Double:
      return Load<double>(slot);
    case Kind::Date:
      return NUQTime{Load<std::int64_t>(slot)};
    case Kind::String:
      return Text(attribute);
    case Kind::None:
    case Kind::List:
      break;
  }
  return {};
}

// Empty for an unset attribute and for one that holds no text. The view lasts until the attribute
// is next written.
std::string_view NUQEntity::Text(const NUQPLMAttribute& attribute) const {
  return HoldsText(attribute) && IsSet(attribute) ? TextIn(SlotOf(attribute)) : std::string_view();
}

NUQEntitySR NUQEntity::GetSpecializedEntity(NUQModelerKey, std::string_view typeName) const {
  // An empty type name accepts an entity of any type.
  return typeName.empty() || type_.IsKindOf(typeName) ? this : nullptr;
}

HRESULT NUQEntity::SetDiscipline(const NUQUnicodeString& discipline) { return Write(NUQAttr::kDiscipline, discipline); }

HRESULT NUQEntity::SetCustoDiscipline(const NUQUnicodeString& discipline) {
  return Write(NUQAttr::kCustoDiscipline, discipline);
}

HRESULT NUQEntity::QueryComponent(const IID& iid, NUQBaseUnknown*& component) const {
  component = nullptr;
  if (IsNull()) return E_FAIL;
  // Every late type answers the object itself with the entity, which needs no look-up for that.
  if (iid == CLSID_NUQBaseUnknown) {
    // The caller gets a reference of its own, to be released in turn.
    AddRef();
    component = const_cast<NUQEntity*>(this);
    return S_OK;
  }
  return QueryInterface(iid, component);
}

NUQPLMID_Simple NUQEntity::PLMID() const {
  if (IsDeleted()) return {};
  // A logical identifier is stored just where it differs in origin from the physical one, as set
  // by `SetLogicalId`; otherwise it is derived. A deleted entity has neither.
  if (dependents_ && !dependents_->logicalId.empty()) return {dependents_->logicalId, physicalId_};
  return FirstPLMID(physicalId_);
}

NUQPLMID_Simple NUQEntity::FirstPLMID(std::uint64_t physicalId) {
  // Number 42 gives "L42" with 42. It depends on the number alone, so an identifier can be told
  // before its entity is made.
  return {"L" + std::to_string(physicalId), physicalId};
}

void NUQEntity::SetLogicalId(std::string_view logicalId) {
  // Announces changed content without `Touch`, so neither the modified mark nor the date moves.
  NUQPLMClientCore::NoteContentChange();
  GetDependents().logicalId = logicalId;
}

void NUQEntity::SetTodoStatus(NUQPLMLogStatus status) {
  todoStatus_ = status;
  // Any other status leaves the modified mark as it is.
  if (status == NUQPLMLogStatus::Saved) isModified_ = false;
}

std::optional<NUQOmxAny> NUQEntity::FindValue(std::string_view name) const {
  const NUQPLMAttribute* attribute = type_.FindAttribute(name);
  // An unknown name gives no result at all, whereas a known but unset attribute gives a result
  // that holds none.
  return attribute ? std::optional(Value(*attribute)) : std::nullopt;
}

std::string_view NUQEntity::Text(std::string_view name) const {
  const NUQPLMAttribute* attribute = type_.FindAttribute(name);
  return attribute ? Text(*attribute) : std::string_view();
}

bool NUQEntity::Flag(std::string_view name) const {
  const NUQPLMAttribute* attribute = type_.FindAttribute(name);
  return attribute && Flag(*attribute);
}

bool NUQEntity::Flag(const NUQPLMAttribute& attribute) const {
  return HoldsFlag(attribute) && IsSet(attribute) && Bit(FlagBits(), attribute);
}

std::string_view NUQEntity::Name() const {
  const NUQPLMAttribute* name = type_.NameAttribute();
  return name ? Text(*name) : std::string_view();
}

HRESULT NUQEntity::Write(std::string_view name, NUQOmxAny value) {
  const NUQPLMAttribute* attribute = type_.FindAttribute(name);
  return attribute ? Write(*attribute, std::move(value)) : E_INVALIDARG;
}

HRESULT NUQEntity::Write(const NUQPLMAttribute& attribute, NUQOmxAny value) {
  if (IsNull()) return E_FAIL;
  if (!Suits(attribute, value)) return E_INVALIDARG;

  // What the new value needs of the heap is taken first, so that running out of memory leaves the old one.
  return Replace(attribute,
                 value.IsNone() || MeansUnset(attribute, value) ? Slot() : Encode(attribute, std::move(value)));
}

// Writes a text without wrapping it in a `NUQOmxAny`. `index`, when given, must be the father's
// index for this very attribute; it saves the look-up.
HRESULT NUQEntity::WriteText(const NUQPLMAttribute& attribute, std::string_view text, const NUQNameIndex* index) {
  if (IsNull()) return E_FAIL;
  if (!HoldsText(attribute) || !SuitsAsText(attribute, text)) return E_INVALIDARG;
  return Replace(attribute, EncodeText(text), index);
}

// Takes over the heap memory of `fresh`, which has been checked and encoded before. A slot that is
// not set unsets the attribute.
HRESULT NUQEntity::Replace(const NUQPLMAttribute& attribute, const Slot& fresh, const NUQNameIndex* known) {
  // Done first, so that a value written to the modification date itself is not overwritten by the
  // stamp.
  Touch();
  if (!HoldsList(attribute) && !HoldsText(attribute)) {
    // Nothing on the heap, and no name to index.
    SetBit(0, attribute, false);
    Place(attribute, fresh);
    return S_OK;
  }
  if (!IsIndexedName(attribute)) {
    // The old value is freed last, after the new one is in place.
    const Slot before = Take(attribute);
    Place(attribute, fresh);
    Free(attribute, before);
    return S_OK;
  }
  // May still be null: the father gets an index with the first name that is not empty.
  NUQNameIndex* index = known ? const_cast<NUQNameIndex*>(known) : NameIndexFor(attribute);
  // A new entity's first name has none before it to take out of the index.
  const bool wasSet = IsSet(attribute);
  // The old name is a view into the slot, so it must leave the index before the slot is
  // overwritten.
  if (const std::string_view name = wasSet ? Text(attribute) : std::string_view(); index && !name.empty()) {
    index->Erase(name, *this);
  }
  const Slot before = wasSet ? Take(attribute) : Slot();
  Place(attribute, fresh);
  try {
    // A naming attribute holds a text, which is set as the fresh value is.
    if (const std::string_view name = fresh.isSet ? TextIn(SlotOf(attribute)) : std::string_view(); !name.empty()) {
      if (!index) index = &MakeNameIndex(attribute);
      index->Insert(name, *this);
    }
  } catch (...) {
    // The index has room for the name that it held a moment ago, unless that had namesakes.
    Free(attribute, Take(attribute));
    // Brings back the old value and its index entry, so that a failed write leaves the name as it
    // was.
    Place(attribute, before);
    IndexName(attribute);
    throw;
  }
  Free(attribute, before);
  return S_OK;
}

void NUQEntity::ReadReals(std::span<const NUQPLMAttribute> attributes, std::span<double> values) const {
  if (attributes.empty()) return;
  if (const double* all = AllReals(attributes)) {
    std::copy_n(all, attributes.size(), values.begin());
    return;
  }
  const std::uint64_t* presence = Words();
  // The attributes must follow each other in the type: one step ahead is one word and one presence
  // bit further.
  const std::byte* words = SlotOf(attributes.front());
  std::size_t bit = type_.SlotOf(attributes.front());
  for (std::size_t index = 0; index < attributes.size(); ++index, ++bit) {
    // An unset attribute leaves the caller's number at this index untouched, so defaults can be
    // filled in beforehand.
    if ((presence[bit / 64] >> (bit % 64) & 1) != 0) values[index] = Load<double>(words + index * sizeof(double));
  }
}

// Writes a run of consecutive attributes at once. As reals have no heap memory and no index, the
// slots can simply be overwritten.
HRESULT NUQEntity::WriteReals(std::span<const NUQPLMAttribute> attributes, std::span<const double> values) {
  if (IsNull()) return E_FAIL;
  // The type has found the block of its position, all reals, once.
  const std::span position = type_.PositionAttributes();
  // Comparing the address and the size recognizes the position block, which needs no check of each
  // attribute.
  const bool isPosition = attributes.data() == position.data() && attributes.size() == position.size();
  if (attributes.size() != values.size() ||
      (!isPosition && !std::all_of(attributes.begin(), attributes.end(), IsReal))) {
    return E_INVALIDARG;
  }
  Touch();
  // Even an empty write has counted as a modification by now.
  if (attributes.empty()) return S_OK;
  // Consecutive reals take consecutive words, and their presence bits follow each other, a word's worth at a time.
  std::memcpy(SlotOf(attributes.front()), values.data(), values.size_bytes());
  std::uint64_t* presence = Words();
  for (std::size_t bit = type_.SlotOf(attributes.front()), left = attributes.size(); left > 0;) {
    // Twelve attributes from bit 60 on take two rounds: 4 bits at the top of one word, then 8 at
    // the bottom of the next.
    const std::size_t run = std::min(left, 64 - bit % 64);
    // A full word is a case of its own, because shifting a 64-bit value by 64 is undefined.
    const std::uint64_t ones = run == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << run) - 1;
    presence[bit / 64] |= ones << (bit % 64);
    bit += run;
    left -= run;
  }
  return S_OK;
}

HRESULT NUQEntity::InsertElement(const NUQPLMAttribute& attribute, int position, NUQOmxAny value) {
  if (IsNull()) return E_FAIL;
  if (!SuitsAsElement(attribute, value)) return E_INVALIDARG;

  // An unset attribute has no list in its slot, so an empty one is stored to receive the element.
  if (!IsSet(attribute)) Store(attribute, NUQOmxAny::CreateList());
  MutableElements(attribute)->InsertAt(position, std::move(value));
  Touch();
  return S_OK;
}

HRESULT NUQEntity::RemoveElement(const NUQPLMAttribute& attribute, int position) {
  if (IsNull()) return E_FAIL;

  NUQOmxAny::List* elements = MutableElements(attribute);
  NUQOmxAssert(elements != nullptr, "the attribute has elements");
  elements->RemovePosition(position);
  // With its last element gone the attribute becomes unset, as when an empty list is written to a
  // multi-valued attribute.
  if (elements->Size() == 0) Clear(attribute);
  Touch();
  return S_OK;
}

void NUQEntity::Touch() {
  NUQPLMClientCore::NoteContentChange();
  isModified_ = true;
  // The date goes straight into its slot, since `Write` would come back to `Touch` without end.
  if (const NUQPLMAttribute* modified = type_.ModifiedAttribute()) {
    // A date has nothing on the heap.
    Put(SlotOf(*modified), NUQTime::Now().seconds);
    SetBit(0, *modified, true);
  }
  // A change to an extension counts as one to the entity that it extends.
  if (father_ && CoreType() == NUQPLMCoreType::Extension) father_->Touch();
}

NUQEntity::Range NUQEntity::Children(NUQPLMCoreType type) const {
  const auto index = static_cast<std::size_t>(type);
  // A core type beyond the table, like an entity without dependents, gives an empty range.
  const bool hasChain = dependents_ && index < dependents_->children.size();
  return {hasChain ? dependents_->children[index] : Chain(), Among::Siblings};
}

NUQEntity::Range NUQEntity::Instances() const {
  if (!dependents_) return {Chain(), Among::Users};

  Chain& chain = dependents_->instances;
  if (!dependents_->areInstancesInOrder) {
    std::vector<std::pair<std::uint64_t, NUQEntity*>> byAge;
    // All members are gathered before any is relinked, because `Join` rewrites the links that this
    // loop follows. A chain of 7, 9 and 3 becomes 3, 7, 9.
    for (NUQEntity* instance : Range(chain, Among::Users)) byAge.emplace_back(instance->physicalId_, instance);
    std::sort(byAge.begin(), byAge.end());
    chain = {};
    for (const auto& [age, instance] : byAge) instance->Join(chain, Among::Users);
    dependents_->areInstancesInOrder = true;
  }
  return {chain, Among::Users};
}

NUQEntity::Range NUQEntity::IncomingRelations() const {
  return {dependents_ ? dependents_->incomingRelations : Chain(), Among::Users};
}

// Null until a child of that core type has had a name in the attribute.
const NUQNameIndex* NUQEntity::FindNameIndex(NUQPLMCoreType type, std::string_view attribute) const {
  if (!dependents_) return nullptr;
  for (const NUQNameIndex& index : dependents_->nameIndexes) {
    if (index.Serves(type, attribute)) return &index;
  }
  return nullptr;
}

HRESULT NUQEntity::SetTarget(NUQEntity& target) {
  if (IsNull()) return E_FAIL;
  // Setting the same target again succeeds without marking a modification.
  if (&target == target_) return S_OK;
  NUQ_RETURN_IF_FAILED(target.CheckAsTargetOf(type_));
  NUQEntityStore& store = NUQEntityStore::Current();
  NUQAggregationGraph& aggregation = store.Aggregation();
  const bool isLinked = father_ && CoreType() == NUQPLMCoreType::Instance;
  // A rule or a listener may have edited the structure since the caller checked.
  if (isLinked && aggregation.WouldCloseCycle(*father_, target)) return E_FAIL;

  // The new target makes room for its user first, so that running out of memory leaves the instance where it was.
  Chain& users = UsersChainIn(target);
  // Everything that can refuse has been asked by now; the old link is given up and the new one
  // made in one go.
  LeaveTarget();
  target_ = &target;
  Join(users, Among::Users);
  NUQPLMClientCore::NoteStructureChange();
  // The graph remembers earlier searches, and this link may make them stale.
  if (isLinked) aggregation.NoteLink(*father_);
  // After joining, this instance is the last of the chain. If 6 joins behind 4 and 9, its
  // predecessor 9 is greater, so the chain is marked for sorting by the next `Instances`.
  if (const NUQEntity* previous = neighbours_.previous[Side(Among::Users)];
      previous && previous->physicalId_ > physicalId_) {
    target.dependents_->areInstancesInOrder = false;
  }
  Touch();
  NotifyFather();
  return S_OK;
}

NUQEntity* NUQEntity::FindExtension(std::string_view typeName) const {
  for (NUQEntity* extension : Children(NUQPLMCoreType::Extension)) {
    // The exact type name counts; an extension of a derived type is not found.
    if (extension->type_.Name() == typeName) return extension;
  }
  return nullptr;
}

NUQEntity* NUQEntity::GetOrCreateExtension(std::string_view typeName) {
  if (NUQEntity* extension = FindExtension(typeName)) return extension;
  const NUQPLMType* type = NUQPLMType::Find(typeName);
  // Null answers an unknown type, a type that is no extension and an entity that is no longer
  // loaded.
  if (!type || type->CoreType() != NUQPLMCoreType::Extension || IsNull()) return nullptr;

  NUQEntity* extension = NUQEntityStore::Current().Create(*type, this);
  // Gaining an extension is a modification of the entity itself.
  if (extension) Touch();
  return extension;
}

NUQEntity::Dependents& NUQEntity::GetDependents() {
  if (!dependents_) dependents_ = std::make_unique<Dependents>();
  return *dependents_;
}

NUQAnnexes& NUQEntity::Annexes() {
  // `Retire` has already cleared the annexes of an entity that is gone, so none may be added after
  // that.
  NUQOmxAssert(!IsNull(), "the entity is loaded");
  return GetDependents().annexes;
}

const NUQAnnexes* NUQEntity::FindAnnexes() const { return dependents_ ? &dependents_->annexes : nullptr; }

HRESULT NUQEntity::CheckAsTargetOf(const NUQPLMType& type) const {
  using enum NUQPLMCoreType;
  const NUQPLMCoreType user = type.CoreType();
  // A relation may point at any sort of entity, an instance at a reference, and a representation
  // instance at a representation reference.
  const bool suits = user == Relation || (user == Instance && CoreType() == Reference) ||
                     (user == RepInstance && CoreType() == RepReference);
  if (!suits) return E_INVALIDARG;
  // From here on the sort is right, so the answer is E_FAIL: the target is gone, or is
  // once-instantiable and already has its instance.
  if (state_ != State::Loaded) return E_FAIL;
  return user == RepInstance && Flag(NUQAttr::kIsOnceInstantiable) && !Instances().IsEmpty() ? E_FAIL : S_OK;
}

// Appends at the end. The entity must not be in another chain of the same side, whose links would
// be overwritten.
void NUQEntity::Join(Chain& chain, Among among) {
  const std::size_t side = Side(among);
  neighbours_.previous[side] = chain.last;
  neighbours_.next[side] = nullptr;
  (chain.last ? chain.last->neighbours_.next[side] : chain.first) = this;
  chain.last = this;
  ++chain.size;
}

// `chain` must be the one that holds this entity, since its ends and size are corrected here.
void NUQEntity::Leave(Chain& chain, Among among) {
  const std::size_t side = Side(among);
  NUQEntity* previous = std::exchange(neighbours_.previous[side], nullptr);
  NUQEntity* next = std::exchange(neighbours_.next[side], nullptr);
  (previous ? previous->neighbours_.next[side] : chain.first) = next;
  (next ? next->neighbours_.previous[side] : chain.last) = previous;
  --chain.size;
}

void NUQEntity::JoinFather(NUQEntity& father) {
  // Comes first because it may allocate; a failure then leaves the entity without a father and the
  // chain unchanged.
  Chain& siblings = father.GetDependents().children[static_cast<int>(CoreType())];
  father_ = &father;
  Join(siblings, Among::Siblings);
  // Only texts are indexed, and a new entity holds no other values than its flags and these.
  for (const NUQPLMAttribute* attribute : type_.InitialValues()) IndexName(*attribute);
  NotifyFather();
}

template <class Visit>
void NUQEntity::ForEachIndexedName(Visit visit) const {
  if (!father_ || !father_->dependents_) return;
  // The father has few indexes, and this entity's type far more attributes.
  for (NUQNameIndex& index : father_->dependents_->nameIndexes) {
    if (index.Type() != CoreType()) continue;
    // An index is shared by children of different types, so the attribute is looked up in this
    // entity's own type, which may lack it.
    const NUQPLMAttribute* attribute = index.AttributeOf(type_);
    if (!attribute || attribute->kind != NUQOmxAny::Kind::String) continue;
    if (const std::string_view name = Text(*attribute); !name.empty()) visit(index, name);
  }
}

void NUQEntity::LeaveFather() {
  if (!father_) return;
  ForEachIndexedName([this](NUQNameIndex& index, std::string_view name) { index.Erase(name, *this); });
  Leave(father_->dependents_->children[static_cast<int>(CoreType())], Among::Siblings);
  // Told after leaving the chain, so that annexes no longer find this child there, but before
  // `father_` is cleared, which the call needs.
  NotifyFather();
  father_ = nullptr;
}

NUQEntity::Chain& NUQEntity::UsersChainIn(NUQEntity& target) const {
  // May allocate, so callers that must not fail halfway ask for the chain before they change a
  // link.
  Dependents& dependents = target.GetDependents();
  return CoreType() == NUQPLMCoreType::Relation ? dependents.incomingRelations : dependents.instances;
}

// Makes the bare link: it checks nothing, marks no modification and does not tell the aggregation
// graph.
void NUQEntity::JoinTarget(NUQEntity& target) {
  Chain& users = UsersChainIn(target);
  target_ = &target;
  Join(users, Among::Users);
}

void NUQEntity::LeaveTarget() {
  if (target_) Leave(UsersChainIn(*std::exchange(target_, nullptr)), Among::Users);
}

void NUQEntity::NotifyFather() const {
  // Extensions report through `Touch` instead and are no change of structure here.
  if (!father_ || CoreType() == NUQPLMCoreType::Extension) return;
  NUQPLMClientCore::NoteStructureChange();
  for (const auto& annex : father_->dependents_->annexes) annex->OnChildChanged(*this);
}

bool NUQEntity::IsIndexedName(const NUQPLMAttribute& attribute) const { return father_ && type_.IsNaming(attribute); }

NUQNameIndex* NUQEntity::NameIndexFor(const NUQPLMAttribute& attribute) const {
  return const_cast<NUQNameIndex*>(father_->FindNameIndex(CoreType(), attribute.name));
}

NUQNameIndex& NUQEntity::MakeNameIndex(const NUQPLMAttribute& attribute) const {
  // Callers look for an index first, as a second one for the same core type and attribute would
  // split the names between them.
  return father_->dependents_->nameIndexes.emplace_front(CoreType(), type_, attribute);
}

void NUQEntity::IndexName(const NUQPLMAttribute& attribute) {
  const std::string_view name = Text(attribute);
  // Does nothing for an empty name or without a father; `JoinFather` indexes the initial names
  // later.
  if (name.empty() || !IsIndexedName(attribute)) return;
  NUQNameIndex* index = NameIndexFor(attribute);
  (index ? *index : MakeNameIndex(attribute)).Insert(name, *this);
}

// Fetches ahead the memory that taking this entity apart will use. It changes no state, so leaving
// the call out costs time alone.
void NUQEntity::PrefetchLinks() const {
  // Leaving writes the links of each neighbour that point at this entity.
  for (const NUQEntity* previous : neighbours_.previous) {
    if (previous) NUQPrefetch(&previous->neighbours_.next);
  }
  for (const NUQEntity* next : neighbours_.next) {
    if (next) NUQPrefetch(&next->neighbours_.previous);
  }
  ForEachIndexedName([this](const NUQNameIndex& index, std::string_view name) { index.Prefetch(name, *this); });
  // Freeing the entity at last reads the heap's header of the block that follows, just past its values.
  NUQPrefetch(Words() + BitWords(type_) + type_.ValueWords());
}

// Cuts the entity off from its father, its target, its children and its users. Children and users
// stay in existence, with a null father or target.
void NUQEntity::Isolate() {
  LeaveFather();
  LeaveTarget();
  if (!dependents_) return;

  // All indexes go at once, which spares each child the removal of its own name.
  dependents_->nameIndexes.clear();
  for (Chain& children : dependents_->children) {
    // Each round takes the first child out, so the loop ends with an empty chain.
    while (NUQEntity* child = children.first) {
      child->Leave(children, Among::Siblings);
      child->father_ = nullptr;
    }
  }
  for (Chain* users : {&dependents_->instances, &dependents_->incomingRelations}) {
    while (NUQEntity* user = users->first) {
      user->LeaveTarget();
      // A user stays under its own father, whose annexes must learn that it has lost its target.
      user->NotifyFather();
    }
  }
}

// Marks the entity as gone but leaves its links alone; `Isolate` is what cuts them.
void NUQEntity::Retire(State state) {
  NUQPLMClientCore::NoteStructureChange();
  // The state also decides whether the identifier survives: `PLMID` is empty for a deleted entity,
  // while an unloaded one keeps its own.
  state_ = state;
  MarkDestroyed();
  // Cleared after the mark, so that an annex which is being destroyed already sees the entity as
  // null.
  if (dependents_) dependents_->annexes.Clear();
}

NUQ_DEFINE_PLAIN(NUQEntity, "NUQNull");
NUQ_BIND_BOA(NUQIPLMClientCoreSpecializedEntity, NUQEntity);

NUQEntitySR NUQEntityOf(const NUQBaseUnknown* object) { return NUQEntitySR(NUQEntity::From(object)); }

NUQIPLMClientCoreSpecializedEntity* NUQEntityIn(const NUQBaseUnknown* object) { return NUQEntity::From(object); }
