#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "NUQEntityHeap.h"

namespace {

/// About the size of an instance; many chunks' worth, so that the chunks with free blocks take more than one word.
constexpr std::size_t kBytes = 272;
constexpr int kCount = 10000;

class EntityHeap : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int number = 0; number < kCount; ++number) blocks.push_back(Take(number));
  }

  /// A block filled with its number, so that blocks that overlap show.
  void* Take(int number) {
    void* block = heap.Allocate(kBytes);
    std::memset(block, number % 251, kBytes);
    return block;
  }
  void Free(int number) { NUQEntityHeap::Free(blocks[number]); }
  bool Holds(int number) const {
    const auto* bytes = static_cast<const unsigned char*>(blocks[number]);
    return std::all_of(bytes, bytes + kBytes, [&](unsigned char byte) { return byte == number % 251; });
  }

  NUQEntityHeap heap;
  std::vector<void*> blocks;
};

/// How many blocks lie right after the one handed out before them; all but those that start a chunk.
int Adjacent(const std::vector<void*>& blocks, std::ptrdiff_t stride) {
  int adjacent = 0;
  for (std::size_t number = 1; number < blocks.size(); ++number) {
    adjacent += static_cast<char*>(blocks[number]) - static_cast<char*>(blocks[number - 1]) == stride;
  }
  return adjacent;
}

TEST_F(EntityHeap, ReusesTheLowestFreeBlockFirstWhateverTheOrderOfFreeing) {
  for (const int number : {kCount - 1, 7, kCount / 2, 3, 130}) Free(number);
  for (const int number : {3, 7, 130, kCount / 2, kCount - 1}) EXPECT_EQ(heap.Allocate(kBytes), blocks[number]);
  for (const int number : {0, 4, 8, kCount - 2}) EXPECT_TRUE(Holds(number));
}

TEST_F(EntityHeap, RefillsWhollyFreedChunksInOrderWhateverTheOrderOfFreeing) {
  const std::ptrdiff_t stride = static_cast<char*>(blocks[1]) - static_cast<char*>(blocks[0]);
  ASSERT_GE(stride, static_cast<std::ptrdiff_t>(kBytes));
  ASSERT_GT(Adjacent(blocks, stride), kCount * 95 / 100);

  std::vector<int> order(kCount);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937{7});
  for (const int number : order) Free(number);

  // Every chunk stayed, and they are filled again in the order in which they were first filled.
  std::vector<void*> again;
  for (int number = 0; number < kCount; ++number) again.push_back(heap.Allocate(kBytes));
  EXPECT_EQ(again, blocks);
}

TEST_F(EntityHeap, KeepsSizesAndLargeBlocksApart) {
  void* small = heap.Allocate(100);
  void* large = heap.Allocate(NUQEntityHeap::kLargest + 1);
  std::memset(small, 0xAB, 100);
  std::memset(large, 0xCD, NUQEntityHeap::kLargest + 1);
  for (const int number : {0, kCount / 3, kCount - 1}) EXPECT_TRUE(Holds(number));
  NUQEntityHeap::Free(large);
  NUQEntityHeap::Free(small);
  EXPECT_EQ(heap.Allocate(100), small);
}

}  // namespace
