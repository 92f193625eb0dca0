#pragma once

#include <set>
#include <unordered_map>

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
  void Insert(std::string_view name, NUQEntity& child) { bearers_.emplace(name, &child); }
  void Erase(std::string_view name, const NUQEntity& child);

  /// In no particular order.
  void AppendBearers(std::string_view name, NUQListPtrNUQIPLMClientCoreSpecializedEntity& bearers) const;
  /// The smallest n from 1 on such that nobody bears `base` + "." + n.
  int LowestFreeNumber(std::string_view base) const;

 private:
  /// Every number below `next` is taken, except perhaps those in `freed`.
  struct Numbers {
    int next = 1;
    std::set<int> freed;
  };

  void NoteFreed(std::string_view name);

  NUQPLMCoreType type_;
  std::string_view attribute_;
  std::unordered_multimap<std::string_view, NUQEntity*> bearers_;
  mutable NUQNameMap<Numbers> numbersByBase_;
};
