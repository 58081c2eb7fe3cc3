// The store on the huge-page slabs the programs use: a zone filled and
// cleared again and again leaves no chunk and no slab behind, and a full
// zone takes about as many slabs as its chunks fill.
#include <gtest/gtest.h>

#include <memory_resource>

#include "model/project.h"
#include "platform/huge_page_slabs.h"

namespace hl::test {
namespace {

// Makes resource the default while it lives, as the programs' start does.
struct DefaultResource {
  explicit DefaultResource(std::pmr::memory_resource* resource) : before(std::pmr::set_default_resource(resource)) {}
  ~DefaultResource() { std::pmr::set_default_resource(before); }
  std::pmr::memory_resource* before;
};

TEST(StoreSlabs, AZoneFilledAndClearedAHundredTimesLeavesNoChunkOrSlab) {
  HugePageSlabs slabs;
  {
    const DefaultResource in(&slabs);
    Project project;
    const int lamps = 1024, frames = 2001;
    const std::size_t chunks = std::size_t{lamps} * ((frames + 511) / 512);
    for (int round = 0; round < 100; ++round) {
      project.fillCells(3, 0, lamps - 1, 0, frames - 1, 0x123456 + round);
      ASSERT_EQ(slabs.liveBlocks(), chunks) << "round " << round;
#ifndef HL_SANITIZED_BUILD
      ASSERT_LE(slabs.liveSlabs(), chunks * 512 * sizeof(CellColor) / HugePageSlabs::kSlabBytes + 1);
#endif
      project.clearZone(3);
      ASSERT_EQ(slabs.liveBlocks(), 0u) << "round " << round;
      ASSERT_EQ(slabs.liveSlabs(), 0u) << "round " << round;
    }
    project.setCell(2, 5, 7, 0xFF);
    EXPECT_EQ(project.cell(2, 5, 7), 0xFF);
    EXPECT_EQ(project.cell(2, 5, 8), 0) << "a new chunk reads as the fallback";
  }
  EXPECT_EQ(slabs.liveSlabs(), 0u) << "the project gave its chunks back as it went";
}

TEST(StoreSlabs, BlocksFreedInAnyOrderGoBackSlabBySlab) {
  HugePageSlabs slabs;
  constexpr std::size_t kBlock = 2048, kPerSlab = HugePageSlabs::kSlabBytes / kBlock;
  std::vector<void*> blocks;
  for (std::size_t i = 0; i < 3 * kPerSlab; ++i) blocks.push_back(slabs.allocate(kBlock, 4));
#ifndef HL_SANITIZED_BUILD
  // Slab blocks follow each other from an aligned base (heap blocks under the sanitizers do not).
  for (void* block : blocks) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kBlock, 0u);
  EXPECT_EQ(slabs.liveSlabs(), 3u);
#endif
  // Every other block, then the rest: slabs go back only when empty, and
  // the blocks freed in between are handed out again first.
  for (std::size_t i = 0; i < blocks.size(); i += 2) slabs.deallocate(blocks[i], kBlock, 4);
  void* again = slabs.allocate(kBlock, 4);
#ifndef HL_SANITIZED_BUILD
  EXPECT_EQ(slabs.liveSlabs(), 3u);
#endif
  slabs.deallocate(again, kBlock, 4);
  for (std::size_t i = 1; i < blocks.size(); i += 2) slabs.deallocate(blocks[i], kBlock, 4);
  EXPECT_EQ(slabs.liveSlabs(), 0u);
  EXPECT_EQ(slabs.liveBlocks(), 0u);
  void* big = slabs.allocate(HugePageSlabs::kSlabBytes, 64);  // past a quarter slab: from the heap
  slabs.deallocate(big, HugePageSlabs::kSlabBytes, 64);
  EXPECT_EQ(slabs.liveBlocks(), 0u);
}

}  // namespace
}  // namespace hl::test
