#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "NUQBaseUnknown.h"

/// The physical identifiers of the elements of a path, read once, with a hash of each beginning of the path: any run
/// of consecutive elements then has its identifiers and its hash in constant time, and hashes as a kept key of the
/// same identifiers does (`HashOf`). A search that asks a store about many runs of one path, such as each of its
/// suffixes, so costs as much as the path, and not as much as its square. The path's elements may go meanwhile: only
/// their identifiers are kept.
class NUQInstancePathIds {
 public:
  /// Consecutive elements of a path. An empty run, and one with an element that was not a loaded product instance,
  /// name nothing.
  struct Run {
    std::span<const std::uint64_t> ids;
    std::uint64_t hash = 0;
    bool namesInstances = false;
  };

  NUQInstancePathIds() = default;
  /// Of all the elements of a range of handles.
  template <class Path>
  explicit NUQInstancePathIds(const Path& path) {
    for (const auto& element : path) Append(element.Get());
  }

  /// Reads the identifier of the next element. Constant time, amortised.
  void Append(const NUQBaseUnknown* element);
  std::size_t Size() const { return ids_.size(); }

  /// The elements from `first` up to `last`, which is at most the size. Constant time.
  Run Of(std::size_t first, std::size_t last) const;

  /// The hash of a key of identifiers, as a run of the same identifiers has it.
  static std::uint64_t HashOf(std::span<const std::uint64_t> ids);

 private:
  std::vector<std::uint64_t> ids_;
  /// Of the first N elements, for N from 0 to the size; empty while the path is, so that an empty path allocates
  /// nothing.
  std::vector<std::uint64_t> hashes_;
  std::vector<std::uint64_t> powers_;
  std::vector<std::uint32_t> strangers_;
};
