#pragma once
// Memory for the pattern store's chunks in slabs of 2 MiB taken straight
// from the system, aligned to 2 MiB and marked for transparent huge pages
// (where the kernel offers them, and quietly not where it does not), so that
// filling a zone costs a fault per slab instead of one per 4 KiB page. Blocks
// of one size share slabs; a slab goes back to the system when its last
// block is freed. Blocks larger than a quarter of a slab come from the heap.
//
// Under the sanitizers (HL_SANITIZED_BUILD) every block is a heap block of
// its own, so that they see each one; liveSlabs then counts those blocks.
// Safe from any thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace hl {

class HugePageSlabs final : public std::pmr::memory_resource {
 public:
  static constexpr std::size_t kSlabBytes = std::size_t{2} << 20;

  HugePageSlabs();
  ~HugePageSlabs() override;  // every slab goes back, whatever still points into it
  HugePageSlabs(const HugePageSlabs&) = delete;
  HugePageSlabs& operator=(const HugePageSlabs&) = delete;

  // Slabs mapped now (heap blocks under the sanitizers).
  std::size_t liveSlabs() const;
  // Blocks handed out and not yet freed.
  std::size_t liveBlocks() const;

 private:
  struct Slab;
  struct Pool;
  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  Pool& poolOf(std::size_t blockBytes);
  void* takeFrom(Pool& pool);
  void giveBack(Pool& pool, void* block);

  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<Pool>> pools_;  // one per block size
  std::size_t liveSlabs_ = 0;
  std::size_t liveBlocks_ = 0;
};

// Makes a process-wide HugePageSlabs the default memory resource, which the
// pattern store takes its chunks from. Called once at the start of a
// program, before any project exists; never freed, so that no project
// outlives it.
void useHugePageSlabsForTheStore();

}  // namespace hl
