#pragma once

#include <cstdint>
#include <set>
#include <unordered_set>
#include <vector>

#include "NUQIPLMClientCoreEntity.h"
#include "NUQNameMap.h"

class NUQEntity;

/// The children of one father and core type, by the value of one naming attribute. Empty names are left out.
class NUQNameIndex {
 public:
  /// Whether children are indexed by this attribute.
  static bool Covers(std::string_view attribute);

  NUQNameIndex(NUQPLMCoreType type, std::string_view attribute) : type_(type), attribute_(attribute) {}
  bool Serves(NUQPLMCoreType type, std::string_view attribute) const {
    return type == type_ && attribute == attribute_;
  }

  /// `name` views the child's own value, which must not change before `Erase`.
  void Insert(std::string_view name, NUQEntity& child);
  void Erase(std::string_view name, NUQEntity& child);

  /// In no particular order.
  void AppendBearers(std::string_view name, NUQListPtrNUQIPLMClientCoreSpecializedEntity& bearers) const;
  /// The children that bear a name, namesakes each.
  std::size_t BearerCount() const { return bearerCount_; }
  /// The smallest n from 1 on such that nobody bears `base` + "." + n.
  int LowestFreeNumber(std::string_view base) const;

 private:
  /// Every number below `next` is taken, except perhaps those in `freed`.
  struct Numbers {
    int next = 1;
    std::set<int> freed;
  };

  /// A name and one of its bearers, whose text it views; or nothing.
  struct Slot {
    std::string_view Name() const { return {text, length}; }

    NUQEntity* bearer = nullptr;
    const char* text = nullptr;
    std::uint32_t length = 0;
    std::uint32_t hash = 0;
  };

  static Slot MakeSlot(std::string_view name, NUQEntity* bearer);
  /// The position of the slot with the same name, or else of the free one where it belongs.
  std::size_t Locate(const Slot& wanted) const;
  NUQEntity* FindBearer(std::string_view name) const { return slots_[Locate(MakeSlot(name, nullptr))].bearer; }
  void Grow();
  void Vacate(std::size_t position);
  void NoteFreed(std::string_view name);

  NUQPLMCoreType type_;
  std::string_view attribute_;
  /// Open addressing, because among many children a node-based map spends most of a lookup waiting for memory. The size
  /// is a power of two.
  std::vector<Slot> slots_ = std::vector<Slot>(4);
  std::size_t nameCount_ = 0;
  std::size_t bearerCount_ = 0;
  /// The further bearers of the names that have several.
  NUQNameMap<std::unordered_set<NUQEntity*>> namesakes_;
  mutable NUQNameMap<Numbers> numbersByBase_;
};
