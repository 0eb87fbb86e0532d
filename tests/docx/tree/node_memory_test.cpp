#include "docx/tree/node_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "docx/tree/element.h"

namespace kz {
namespace {

struct Block {
  std::byte* memory;
  size_t size;
  std::byte pattern;

  bool Intact() const {
    for (size_t i = 0; i < size; ++i) {
      if (memory[i] != pattern) return false;
    }
    return true;
  }
};

Block Allocate(size_t size, int pattern) {
  const Block block{static_cast<std::byte*>(AllocateNodeMemory(size)), size, static_cast<std::byte>(pattern)};
  std::memset(block.memory, pattern, size);
  return block;
}

TEST(NodeMemory, BlocksOfAnySizeNeverOverlapThroughReuse) {
  std::vector<Block> blocks;
  for (int round = 0; round < 40; ++round) {
    for (size_t size = 1; size <= 300; size += 13) blocks.push_back(Allocate(size, round * 7 + static_cast<int>(size)));
  }
  // Every other block goes, and comes back in another size.
  for (size_t i = 0; i < blocks.size(); i += 2) {
    FreeNodeMemory(blocks[i].memory, blocks[i].size);
    blocks[i] = Allocate(301 - blocks[i].size, static_cast<int>(i));
  }
  for (const Block& block : blocks) EXPECT_TRUE(block.Intact()) << block.size;
  for (const Block& block : blocks) FreeNodeMemory(block.memory, block.size);
}

// Blocks come in steps of eight bytes, but a type's alignment divides its size: a block of a size that a type aligned
// on sixteen can have must be aligned on sixteen, whatever was carved before it.
TEST(NodeMemory, EachBlockIsAlignedAsATypeOfItsSizeCanNeed) {
  std::vector<Block> blocks;
  for (int round = 0; round < 50; ++round) {
    for (const size_t size : {24, 32, 8, 48, 40, 16, 56, 4, 12, 2, 1, 80, 72, 256, 248}) {
      blocks.push_back(Allocate(size, round));
      const size_t alignment = std::min<size_t>(alignof(std::max_align_t), size & -size);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks.back().memory) % alignment, 0U) << size;
    }
  }
  for (const Block& block : blocks) EXPECT_TRUE(block.Intact()) << block.size;
  for (const Block& block : blocks) FreeNodeMemory(block.memory, block.size);
}

TEST(NodeMemory, WhatAThreadFreesServesOthersOnceItEnds) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "sanitizer builds use the general allocator";
#endif
  constexpr int kCount = 10'000;
  std::vector<OwnedElement> elements;
  std::set<const void*> freed;
  std::thread([&] {
    for (int i = 0; i < kCount; ++i) elements.push_back(CreateElement(ETypeNoeudDocx::kUnknown));
  }).join();
  // This thread only frees what another made.
  std::thread([&] {
    for (const OwnedElement& element : elements) freed.insert(element.get());
    elements.clear();
  }).join();
  std::thread([&] {
    for (int i = 0; i < kCount; ++i) elements.push_back(CreateElement(ETypeNoeudDocx::kUnknown));
  }).join();
  for (const OwnedElement& element : elements) EXPECT_TRUE(freed.contains(element.get()));
}

}  // namespace
}  // namespace kz
