#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <utility>

namespace qzl::internal {

#ifndef __SANITIZE_ADDRESS__
/// Freed blocks of the small sizes, for the thread that freed them, behind `NUQBaseUnknown::operator new` and
/// `delete`. Inline, so that making or freeing an object of a known class costs a few instructions of its caller. A
/// block is the heap's own, so any thread may give it back to the heap. The lists need no destructor, and so stay
/// usable while the thread's other objects are destroyed; they are emptied when the thread ends, and from then on
/// blocks go straight to the heap. Not in the sanitizer build, where a reused block would hide a use after free.
class NUQFreeLists {
 public:
  /// Extensions are smaller. Larger components, which live longer, go to the heap: kept here, they changed the heap's
  /// layout so that the look-up of occurrences that followed them was measured a third slower.
  static constexpr std::size_t kLargest = 128;
  /// Enough for the extensions of a few edits, few enough that little heap stays held.
  static constexpr int kKept = 512;

  /// Blocks are 16 bytes apart and 8 short of a multiple of 16, the sizes that the heap hands out for any request
  /// in between, so that rounding a size up to its block takes no more memory.
  static constexpr std::size_t ClassOf(std::size_t size) { return (size + 7) / 16; }
  static constexpr std::size_t BlockSize(std::size_t sizeClass) { return 16 * sizeClass + 8; }

  void* Take(std::size_t sizeClass) {
    Block*& first = first_[sizeClass];
    if (!first) [[unlikely]]
      return ::operator new(BlockSize(sizeClass));
    --count_[sizeClass];
    return std::exchange(first, first->next);
  }

  void Keep(void* object, std::size_t sizeClass) {
    if (count_[sizeClass] >= limit_) [[unlikely]]
      return KeepFirstOrFree(object, sizeClass);
    Push(object, sizeClass);
  }

 private:
  struct Block {
    Block* next;
  };
  struct Reaper;

  void Push(void* object, std::size_t sizeClass) {
    ++count_[sizeClass];
    first_[sizeClass] = new (object) Block{first_[sizeClass]};
  }
  /// Out of the way of `Keep`, which need then keep no registers of its caller: the first block of the thread, which
  /// has the lists emptied when the thread ends, and those of a full list or of a thread whose lists are emptied.
  [[gnu::noinline, gnu::cold]] void KeepFirstOrFree(void* object, std::size_t sizeClass);

  static constexpr std::size_t kClasses = (kLargest + 7) / 16 + 1;

  std::array<Block*, kClasses> first_{};
  std::array<int, kClasses> count_{};
  /// How many blocks a list keeps: none until the thread's first block, and again once the lists are emptied.
  int limit_ = 0;
  bool finished_ = false;
};

/// The lists are small, so they may take the static thread storage that the loader keeps for libraries.
[[gnu::tls_model("initial-exec")]] extern constinit thread_local NUQFreeLists freeLists;
#endif

}  // namespace qzl::internal
