#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

class NUQEntity;

/// Data that a higher layer keeps with an entity or with the session: streams, semantic relations, an index. It is made
/// on first use and destroyed when its owner is deleted or unloaded, or the session ends.
class NUQAnnex {
 public:
  virtual ~NUQAnnex() = default;

  /// Gives a copy of the owning entity what it should inherit.
  virtual void CopyTo(NUQEntity& /*copy*/) const {}
  /// For the clipboard: an annex without an owner, whose `CopyTo` does later what this one's would do now. Null when
  /// there is nothing that a pasted instance should inherit.
  virtual std::unique_ptr<NUQAnnex> Snapshot() const { return nullptr; }
  /// The child has come under the owning entity, is leaving it, or has been pointed at another reference.
  virtual void OnChildChanged(const NUQEntity& /*child*/) {}
};

/// At most one annex of each class.
class NUQAnnexes {
 public:
  template <class T>
  T* Find() const {
    for (const auto& annex : annexes_) {
      if (const NUQAnnex& candidate = *annex; typeid(candidate) == typeid(T)) return static_cast<T*>(annex.get());
    }
    return nullptr;
  }

  template <class T>
  T& Get() {
    if (T* annex = Find<T>()) return *annex;
    auto annex = std::make_unique<T>();
    return static_cast<T&>(*annexes_.emplace_back(std::move(annex)));
  }

  /// Destroys the annexes, the youngest first. Each is out of reach by the time its destructor runs.
  void Clear() {
    while (!annexes_.empty()) {
      const std::unique_ptr<NUQAnnex> youngest = std::move(annexes_.back());
      annexes_.pop_back();
    }
  }

  auto begin() const { return annexes_.begin(); }
  auto end() const { return annexes_.end(); }

 private:
  std::vector<std::unique_ptr<NUQAnnex>> annexes_;
};
