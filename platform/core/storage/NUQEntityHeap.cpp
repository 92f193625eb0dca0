#include "NUQEntityHeap.h"

#include <algorithm>
#include <bit>
#include <new>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kWordBits = 64;

/// A set of indices that yields its lowest member in a few word operations: a bit for each index, and above those
/// words, level by level, a bit for each word that is not zero, up to a single word.
class LowestFirstSet {
 public:
  /// Makes room for indices below `count`; throws std::bad_alloc and then holds what it held.
  void Reserve(std::size_t count) {
    std::vector<std::vector<std::uint64_t>> levels = levels_;
    std::size_t words = (count + kWordBits - 1) / kWordBits;
    for (std::size_t level = 0;; ++level) {
      if (level == levels.size()) levels.emplace_back();
      if (levels[level].size() < words) levels[level].resize(words);
      if (words <= 1) break;
      words = (words + kWordBits - 1) / kWordBits;
    }
    levels_ = std::move(levels);
  }

  void Insert(std::size_t index) {
    for (auto& level : levels_) {
      std::uint64_t& word = level[index / kWordBits];
      const bool wasEmpty = word == 0;
      word |= std::uint64_t{1} << (index % kWordBits);
      if (!wasEmpty) return;
      index /= kWordBits;
    }
  }

  void Erase(std::size_t index) {
    for (auto& level : levels_) {
      std::uint64_t& word = level[index / kWordBits];
      word &= ~(std::uint64_t{1} << (index % kWordBits));
      if (word != 0) return;
      index /= kWordBits;
    }
  }

  /// False when empty.
  bool FindLowest(std::size_t& index) const {
    if (levels_.empty() || levels_.back()[0] == 0) return false;
    index = 0;
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
      index = index * kWordBits + static_cast<std::size_t>(std::countr_zero((*level)[index]));
    }
    return true;
  }

 private:
  /// The bits of the indices first, the single word last.
  std::vector<std::vector<std::uint64_t>> levels_;
};

}  // namespace

/// Blocks of one size after a header. Each block starts with the address of its chunk, which a large block of the
/// system heap holds null.
struct NUQEntityHeap::Chunk {
  static constexpr std::size_t kMostBlocks = kChunkBytes / kSmallestBlock;
  static constexpr std::size_t kFreeWords = kMostBlocks / kWordBits;
  static_assert(kFreeWords <= kWordBits, "one word tells which words of free blocks are not zero");

  Chunk(Pool& pool, std::size_t index, std::size_t blocks)
      : pool(pool), index(static_cast<std::uint32_t>(index)), freeBlocks(static_cast<std::uint32_t>(blocks)) {
    for (std::size_t word = 0; word < blocks / kWordBits; ++word) free[word] = ~std::uint64_t{0};
    if (blocks % kWordBits != 0) free[blocks / kWordBits] = (std::uint64_t{1} << (blocks % kWordBits)) - 1;
    for (std::size_t word = 0; word < kFreeWords; ++word) {
      if (free[word] != 0) nonEmptyWords |= std::uint64_t{1} << word;
    }
  }

  /// The chunk's address before a block.
  static Chunk*& Owner(void* block) { return *(static_cast<Chunk**>(block) - 1); }

  Pool& pool;
  /// Its position among the pool's chunks.
  std::uint32_t index;
  std::uint32_t freeBlocks;
  std::uint64_t nonEmptyWords = 0;
  /// A bit for each free block, the lowest address first.
  std::array<std::uint64_t, kFreeWords> free{};
};

/// The chunks of one block size. Those with a free block are found lowest first, and so are the free blocks of each.
class NUQEntityHeap::Pool {
 public:
  /// `bytes` is what the caller asks for; the block holds the word before it too.
  explicit Pool(std::size_t bytes)
      : blockBytes_(bytes + sizeof(Chunk*)), blocksPerChunk_((kChunkBytes - kHeaderBytes) / blockBytes_) {}
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  ~Pool() {
    for (Chunk* chunk : chunks_) ::operator delete(chunk);
  }

  void* Allocate() {
    std::size_t index = 0;
    Chunk& chunk = withFree_.FindLowest(index) ? *chunks_[index] : AddChunk();
    const auto word = static_cast<std::size_t>(std::countr_zero(chunk.nonEmptyWords));
    const auto bit = static_cast<std::size_t>(std::countr_zero(chunk.free[word]));
    chunk.free[word] &= chunk.free[word] - 1;
    if (chunk.free[word] == 0) chunk.nonEmptyWords &= ~(std::uint64_t{1} << word);
    if (--chunk.freeBlocks == 0) withFree_.Erase(chunk.index);
    void* block = BlocksOf(chunk) + (word * kWordBits + bit) * blockBytes_ + sizeof(Chunk*);
    Chunk::Owner(block) = &chunk;
    return block;
  }

  void Free(Chunk& chunk, void* block) noexcept {
    const std::size_t number = (static_cast<std::byte*>(block) - sizeof(Chunk*) - BlocksOf(chunk)) / blockBytes_;
    chunk.free[number / kWordBits] |= std::uint64_t{1} << (number % kWordBits);
    chunk.nonEmptyWords |= std::uint64_t{1} << (number / kWordBits);
    if (chunk.freeBlocks++ == 0) withFree_.Insert(chunk.index);
  }

 private:
  static constexpr std::size_t kHeaderBytes = (sizeof(Chunk) + kGranule - 1) / kGranule * kGranule;
  static_assert(sizeof(Chunk) <= 64);
  static std::byte* BlocksOf(Chunk& chunk) { return reinterpret_cast<std::byte*>(&chunk) + kHeaderBytes; }

  Chunk& AddChunk() {
    // Room for the chunk in both lists first, so that nothing is left half done when memory runs out.
    const std::size_t index = chunks_.size();
    if (index == chunks_.capacity()) {
      chunks_.reserve(std::max<std::size_t>(2 * index, 16));
      withFree_.Reserve(chunks_.capacity());
    }
    auto* chunk = new (::operator new(kChunkBytes)) Chunk(*this, index, blocksPerChunk_);
    chunks_.push_back(chunk);
    withFree_.Insert(index);
    return *chunk;
  }

  std::size_t blockBytes_;
  std::size_t blocksPerChunk_;
  /// In the order they were made.
  std::vector<Chunk*> chunks_;
  LowestFirstSet withFree_;
};

NUQEntityHeap::NUQEntityHeap() = default;
NUQEntityHeap::~NUQEntityHeap() = default;

void* NUQEntityHeap::Allocate(std::size_t size) {
  if (size > kLargest) {
    void* block = static_cast<std::byte*>(::operator new(sizeof(Chunk*) + size)) + sizeof(Chunk*);
    Chunk::Owner(block) = nullptr;
    return block;
  }
  std::unique_ptr<Pool>& pool = pools_[ClassOf(size)];
  if (!pool) pool = std::make_unique<Pool>(std::max(ClassOf(size) * kGranule, kSmallestBlock));
  return pool->Allocate();
}

void NUQEntityHeap::Free(void* block) noexcept {
  if (Chunk* chunk = Chunk::Owner(block)) {
    chunk->pool.Free(*chunk, block);
  } else {
    ::operator delete(&Chunk::Owner(block));
  }
}

#ifdef __SANITIZE_ADDRESS__
void* NUQEntityHeap::TakeForEntity(std::size_t size) { return ::operator new(size); }
void NUQEntityHeap::GiveBackFromEntity(void* block) noexcept { ::operator delete(block); }
#else
void* NUQEntityHeap::TakeForEntity(std::size_t size) {
  // Never destroyed, so that an entity may outlive any static object.
  static NUQEntityHeap* const heap = new NUQEntityHeap;
  return heap->Allocate(size);
}
void NUQEntityHeap::GiveBackFromEntity(void* block) noexcept { Free(block); }
#endif
