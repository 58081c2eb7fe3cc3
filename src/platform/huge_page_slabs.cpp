#include "platform/huge_page_slabs.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace hl {

struct HugePageSlabs::Slab {
  std::byte* base = nullptr;
  std::size_t used = 0;            // blocks cut from the front so far
  std::size_t live = 0;            // blocks handed out
  std::vector<std::byte*> freed;   // blocks given back, to hand out again
  bool listed = false;             // in its pool's withRoom
};

struct HugePageSlabs::Pool {
  std::size_t blockBytes = 0;
  std::size_t blocksPerSlab = 0;
  std::unordered_map<std::uintptr_t, Slab> slabs;  // by base address
  std::vector<std::uintptr_t> withRoom;            // slabs that can hand out a block
};

namespace {

constexpr bool kPlainBlocks =
#ifdef HL_SANITIZED_BUILD
    true;
#else
    false;
#endif

// A slab-sized region aligned to its size: twice as much is mapped and the
// ends trimmed. Null when the system has no memory left.
std::byte* mapAlignedSlab(std::size_t bytes) {
  void* mapped = ::mmap(nullptr, 2 * bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  auto* start = static_cast<std::byte*>(mapped);
  const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(start);
  std::byte* aligned = start + ((bytes - address % bytes) % bytes);
  if (aligned > start) ::munmap(start, static_cast<std::size_t>(aligned - start));
  std::byte* end = start + 2 * bytes;
  if (end > aligned + bytes) ::munmap(aligned + bytes, static_cast<std::size_t>(end - (aligned + bytes)));
  // Huge pages where the kernel offers them for the asking; without them the
  // slab still works with ordinary pages.
  ::madvise(aligned, bytes, MADV_HUGEPAGE);
  return aligned;
}

std::uintptr_t slabBase(const void* block) {
  return reinterpret_cast<std::uintptr_t>(block) & ~(std::uintptr_t{HugePageSlabs::kSlabBytes} - 1);
}

// Blocks of a pool follow each other from a slab's aligned base, so a
// block's size is a multiple of its alignment.
std::size_t blockSize(std::size_t bytes, std::size_t alignment) {
  return (std::max(bytes, std::size_t{1}) + alignment - 1) / alignment * alignment;
}

bool fromHeap(std::size_t size, std::size_t alignment) {
  return kPlainBlocks || size > HugePageSlabs::kSlabBytes / 4 || HugePageSlabs::kSlabBytes % alignment != 0;
}

}  // namespace

HugePageSlabs::HugePageSlabs() = default;

HugePageSlabs::~HugePageSlabs() {
  for (const auto& pool : pools_)
    for (const auto& [base, slab] : pool->slabs) ::munmap(slab.base, kSlabBytes);
}

std::size_t HugePageSlabs::liveSlabs() const {
  std::lock_guard lock(mutex_);
  return kPlainBlocks ? liveBlocks_ : liveSlabs_;
}

std::size_t HugePageSlabs::liveBlocks() const {
  std::lock_guard lock(mutex_);
  return liveBlocks_;
}

HugePageSlabs::Pool& HugePageSlabs::poolOf(std::size_t blockBytes) {
  for (const auto& pool : pools_)
    if (pool->blockBytes == blockBytes) return *pool;
  auto pool = std::make_unique<Pool>();
  pool->blockBytes = blockBytes;
  pool->blocksPerSlab = kSlabBytes / blockBytes;
  pools_.push_back(std::move(pool));
  return *pools_.back();
}

void* HugePageSlabs::takeFrom(Pool& pool) {
  while (!pool.withRoom.empty()) {
    Slab& slab = pool.slabs.at(pool.withRoom.back());
    std::byte* block = nullptr;
    if (!slab.freed.empty()) {
      block = slab.freed.back();
      slab.freed.pop_back();
    } else if (slab.used < pool.blocksPerSlab) {
      block = slab.base + slab.used++ * pool.blockBytes;
    }
    if (block) {
      ++slab.live;
      return block;
    }
    slab.listed = false;  // full: listed again when a block of it is freed
    pool.withRoom.pop_back();
  }
  std::byte* base = mapAlignedSlab(kSlabBytes);
  if (!base) throw std::bad_alloc();
  ++liveSlabs_;
  const auto key = reinterpret_cast<std::uintptr_t>(base);
  Slab& slab = pool.slabs[key];
  slab.base = base;
  slab.used = 1;
  slab.live = 1;
  slab.listed = true;
  pool.withRoom.push_back(key);
  return base;
}

void HugePageSlabs::giveBack(Pool& pool, void* block) {
  const std::uintptr_t key = slabBase(block);
  Slab& slab = pool.slabs.at(key);
  if (--slab.live == 0) {
    ::munmap(slab.base, kSlabBytes);
    pool.slabs.erase(key);
    std::erase(pool.withRoom, key);
    --liveSlabs_;
    return;
  }
  slab.freed.push_back(static_cast<std::byte*>(block));
  if (!slab.listed) {
    slab.listed = true;
    pool.withRoom.push_back(key);
  }
}

void* HugePageSlabs::do_allocate(std::size_t bytes, std::size_t alignment) {
  const std::size_t size = blockSize(bytes, alignment);
  const bool heap = fromHeap(size, alignment);
  void* block = heap ? ::operator new(size, std::align_val_t{alignment}) : nullptr;
  std::lock_guard lock(mutex_);
  if (!block) block = takeFrom(poolOf(size));
  ++liveBlocks_;
  return block;
}

void HugePageSlabs::do_deallocate(void* block, std::size_t bytes, std::size_t alignment) {
  const std::size_t size = blockSize(bytes, alignment);
  const bool heap = fromHeap(size, alignment);
  {
    std::lock_guard lock(mutex_);
    --liveBlocks_;
    if (!heap) giveBack(poolOf(size), block);
  }
  if (heap) ::operator delete(block, std::align_val_t{alignment});
}

void useHugePageSlabsForTheStore() {
  static HugePageSlabs* slabs = new HugePageSlabs;  // never freed: no project may outlive it
  std::pmr::set_default_resource(slabs);
}

}  // namespace hl
