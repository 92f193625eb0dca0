#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "NUQIPLMClientCoreEntity.h"
#include "NUQNameMap.h"
#include "NUQPLMType.h"
#include "NUQPrefetch.h"

class NUQEntity;

/// The children of one father and core type, by the value of one naming attribute. Empty names are left out.
class NUQNameIndex {
 public:
  /// Whether children are indexed by this attribute.
  static bool Covers(std::string_view attribute);

  /// `attribute` of `childType`, by whose name the children of `type` are indexed.
  NUQNameIndex(NUQPLMCoreType type, const NUQPLMType& childType, const NUQPLMAttribute& attribute)
      : type_(type), attribute_(attribute.name), lastType_(&childType), lastAttribute_(&attribute) {}
  NUQNameIndex(const NUQNameIndex&) = delete;
  NUQNameIndex& operator=(const NUQNameIndex&) = delete;
  bool Serves(NUQPLMCoreType type, std::string_view attribute) const {
    // The attribute is mostly named by the same text as the index, whose characters then need no comparing.
    const bool isSameText = attribute.data() == attribute_.data() && attribute.size() == attribute_.size();
    return type == type_ && (isSameText || attribute == attribute_);
  }
  NUQPLMCoreType Type() const { return type_; }
  /// The attribute of a child's type that the index is kept by; null when the type has none. The children of a father
  /// are mostly of one type, whose attribute is found by name once.
  const NUQPLMAttribute* AttributeOf(const NUQPLMType& childType) const {
    if (&childType != lastType_) {
      lastType_ = &childType;
      lastAttribute_ = childType.FindAttribute(attribute_);
    }
    return lastAttribute_;
  }

  /// `name` views the child's own value, which must not change before `Erase`.
  void Insert(std::string_view name, NUQEntity& child);
  void Erase(std::string_view name, NUQEntity& child);
  /// Asks the processor for the slot of `name`, which `bearer` bears, ahead of its `Erase`, and for the next ones,
  /// which the search and the moves after taking it out mostly read: among many children, they are seldom in a cache.
  void Prefetch(std::string_view name, const NUQEntity& bearer) const {
    const std::uint32_t hash = MakeSlot(name, nullptr).hash;
    leaving_ = {&bearer, hash, changes_};
    const std::size_t mask = slots_.size() - 1;
    const std::size_t home = hash & mask;
    NUQPrefetch(&slots_[home]);
    // Taking it out reads the slots after it, which may begin the next line.
    NUQPrefetch(&slots_[(home + 2) & mask].hash);
  }

  /// In no particular order.
  void AppendBearers(std::string_view name, NUQListPtrNUQIPLMClientCoreSpecializedEntity& bearers) const;
  /// The children that bear a name, namesakes each.
  std::size_t BearerCount() const { return bearerCount_; }
  /// The smallest n from 1 on such that nobody bears `base` + "." + n.
  int LowestFreeNumber(std::string_view base) const {
    LowestFreeName(base);
    return found_.number;
  }
  /// That name, valid until the next search.
  std::string_view LowestFreeName(std::string_view base) const;

 private:
  /// Every number below `next` is taken, except perhaps those that were freed since. A base whose numbers are all
  /// free has none, so that what bases ever had numbers leaves nothing behind.
  class Numbers {
   public:
    explicit Numbers(int next) : next_(next) { MakeRoomBelow(next); }

    int Next() const { return next_; }
    void Advance() {
      // A word of bits serves 64 numbers.
      if (static_cast<std::size_t>(next_) > 64 * freed_.size()) MakeRoomBelow(next_ + 1);
      ++next_;
    }
    /// Whether every number below `Next` has been freed.
    bool AreAllFreed() const { return freedCount_ + 1 == static_cast<std::size_t>(next_); }

    /// Notes a number below `Next` as perhaps free. It never allocates, so that a deletion can call it after it has
    /// begun to change the index.
    void Free(int number);
    /// The lowest number that was freed and not forgotten since; 0 when there is none. Amortised constant.
    int LowestFreed();
    void Forget(int number);

   private:
    /// A bit for every number below `end`.
    void MakeRoomBelow(int end);

    int next_;
    /// A bit for each number from 1 on: one bit a number is cheaper to set, and to search from the lowest, than any
    /// node of a tree.
    std::vector<std::uint64_t> freed_;
    std::size_t freedCount_ = 0;
    /// No bit is set in a word below it.
    std::size_t lowestWord_ = 0;
  };

  /// One of the bearers of a name, with the name's hash and length; or nothing. The name itself is read from the
  /// bearer, and only where the hash and the length match: four slots share a cache line.
  struct Slot {
    NUQEntity* bearer = nullptr;
    std::uint32_t hash = 0;
    std::uint32_t length = 0;
  };

  static Slot MakeSlot(std::string_view name, NUQEntity* bearer);
  /// The name that the bearer of a taken slot is indexed by.
  std::string_view NameOf(const Slot& slot) const;
  /// The position of the slot with the same name, or else of the free one where it belongs.
  std::size_t Locate(std::string_view name, std::uint32_t hash) const;
  /// The position of the slot of a name with this hash that `bearer` holds, or else of the first free one from its
  /// home.
  std::size_t LocateBearer(std::uint32_t hash, const NUQEntity& bearer) const;
  NUQEntity* FindBearer(std::string_view name) const {
    return slots_[Locate(name, MakeSlot(name, nullptr).hash)].bearer;
  }
  void Grow();
  void Vacate(std::size_t position);
  using Record = NUQNameMap<Numbers>::value_type;
  /// The record of the base of `name` ("Bolt" of "Bolt.3"), through `last`, which keeps the one found before; null for
  /// a name without a number or a base without a record.
  Record* RecordOfBase(std::string_view name, Record*& last) const;
  void NoteFreed(std::string_view name);
  /// Moves a base on past a name that takes its next number, so that the next search need not find that one taken.
  /// `wasFound` says that the name is the one that the last search found free.
  void NoteTaken(std::string_view name, bool wasFound) noexcept;

  /// The name that the last search for a free number found, which is mostly the next one inserted: that one needs
  /// neither to be hashed again, nor to be looked for while no slot has changed, nor to have the record of its base
  /// found.
  struct Found {
    /// The base, ".", and the digits of the number; the search writes the names that it tries here.
    NUQString text;
    /// 0 when there is none.
    std::size_t length = 0;
    std::uint32_t hash = 0;
    /// The free slot where it belongs, while `layout` is the index's.
    std::size_t position = 0;
    std::uint64_t layout = 0;
    /// The record of its base, when there is one.
    Record* record = nullptr;
    /// The record whose base and "." begin `text`, while it exists; null when none is known to.
    const Record* prefix = nullptr;
    int number = 0;

    bool Is(std::string_view name) const { return length != 0 && std::string_view(text.data(), length) == name; }
  };
  std::string_view Remember(std::string_view name, std::uint32_t hash, std::size_t position, Record* record,
                            int number) const;

  NUQPLMCoreType type_;
  std::string_view attribute_;
  /// Types never change, so what one answered holds.
  mutable const NUQPLMType* lastType_;
  mutable const NUQPLMAttribute* lastAttribute_;
  /// Open addressing, because among many children a node-based map spends most of a lookup waiting for memory. The size
  /// is a power of two.
  std::vector<Slot> slots_ = std::vector<Slot>(4);
  /// Counts the changes of which slots are taken.
  std::uint64_t layout_ = 0;
  std::size_t nameCount_ = 0;
  std::size_t bearerCount_ = 0;
  /// Counts the names that came and went, namesakes included.
  std::uint64_t changes_ = 0;
  /// The bearer asked for last by `Prefetch` and the hash of its name, while `changes` is the index's: its `Erase`
  /// mostly follows, and need not hash the name again.
  struct Leaving {
    const NUQEntity* bearer = nullptr;
    std::uint32_t hash = 0;
    std::uint64_t changes = 0;
  };
  mutable Leaving leaving_;
  /// The further bearers of the names that have several.
  NUQNameMap<std::unordered_set<NUQEntity*>> namesakes_;
  mutable NUQNameMap<Numbers> numbersByBase_;
  /// The record of the base of the number freed last, while it exists: the children that leave one after another are
  /// mostly namesakes but for their numbers.
  mutable Record* lastFreed_ = nullptr;
  /// The same for the base of the name added last: the children of a reference mostly come one after another.
  mutable Record* lastTaken_ = nullptr;
  mutable Found found_;
};
