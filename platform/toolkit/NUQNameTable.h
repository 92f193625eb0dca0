#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

/// Finds objects by name, for tables that are read far more often than they grow: the names of a schema.
///
/// It is one open-addressed array, hashed on the length and the first, middle and last bytes of a name, so that a
/// look-up reads no more of the name than the one comparison with the name found. It owns neither the names nor the
/// objects, which must outlive it. A name is added once.
template <class T>
class NUQNameTable {
 public:
  /// Null when no object has the name.
  T* Find(std::string_view name) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Hash(name) & mask;; slot = (slot + 1) & mask) {
      const Slot& entry = slots_[slot];
      if (!entry.object) return nullptr;
      if (entry.name == name) return entry.object;
    }
  }

  void Add(std::string_view name, T* object) {
    if (2 * (size_ + 1) > slots_.size()) Grow();
    Place(name, object);
    ++size_;
  }

 private:
  struct Slot {
    std::string_view name;
    T* object = nullptr;
  };

  static std::size_t Hash(std::string_view name) {
    std::uint64_t key = name.size();
    if (!name.empty()) {
      const auto byte = [&](std::size_t index) {
        return static_cast<std::uint64_t>(static_cast<unsigned char>(name[index]));
      };
      key = key << 24 | byte(0) << 16 | byte(name.size() / 2) << 8 | byte(name.size() - 1);
    }
    key *= 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(key ^ key >> 32);
  }

  void Place(std::string_view name, T* object) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = Hash(name) & mask;
    while (slots_[slot].object) slot = (slot + 1) & mask;
    slots_[slot] = {name, object};
  }

  void Grow() {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 16 : 2 * slots_.size()));
    for (const Slot& entry : old) {
      if (entry.object) Place(entry.name, entry.object);
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};
