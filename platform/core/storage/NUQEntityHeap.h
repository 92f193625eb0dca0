#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

/// Blocks for entities, which keep their values after themselves and so differ in size by type. Blocks of one size
/// are carved from large chunks, and the next block handed out is always the lowest free one: entities made one after
/// the other lie side by side whatever order their predecessors went in, so that siblings, which point at each other,
/// share cache lines and pages. Finding that block costs a few word operations however large the heap. A block costs
/// its size rounded up to 8 bytes (128 at least), and a word before it that leads back to its chunk; each chunk costs a
/// header and a tail shorter than a block.
///
/// Like the session, a heap is used by one thread at a time.
class NUQEntityHeap {
 public:
  /// Larger blocks come from the system heap, with the same word before them.
  static constexpr std::size_t kLargest = 1024;
  static constexpr std::size_t kChunkBytes = 32 * 1024;

  /// A block of `size` bytes for an entity, from the process's heap of entities; in the sanitizer build, from the
  /// system heap, so that a use after free is caught. 8-aligned; throws std::bad_alloc.
  static void* TakeForEntity(std::size_t size);
  /// Gives back a block of `TakeForEntity`.
  static void GiveBackFromEntity(void* block) noexcept;

  NUQEntityHeap();
  NUQEntityHeap(const NUQEntityHeap&) = delete;
  NUQEntityHeap& operator=(const NUQEntityHeap&) = delete;
  /// Returns every chunk to the system, whether or not its blocks were freed.
  ~NUQEntityHeap();

  /// The lowest free block of the size's class; 8-aligned; throws std::bad_alloc.
  void* Allocate(std::size_t size);
  /// The block's chunk stays with the heap even when wholly free: returned to the system and taken again, chunks were
  /// measured to slow down the adds and removals of large assemblies. The heap so holds, for each size, what the most
  /// entities of that size that were ever alive at once needed.
  static void Free(void* block) noexcept;

 private:
  struct Chunk;
  class Pool;

  static constexpr std::size_t kGranule = 8;
  /// Smaller than any entity; it bounds the number of blocks in a chunk, so that a chunk's header, which every
  /// allocation and freeing reads, takes one cache line.
  static constexpr std::size_t kSmallestBlock = 128;
  static std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

  /// By class; made on first use.
  std::array<std::unique_ptr<Pool>, kLargest / kGranule + 1> pools_;
};
