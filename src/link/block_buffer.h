#pragma once
// A byte queue of chained blocks with a lock of its own: the serial engine's
// receive and transmit buffers (SerialEngine::BlockBuffer).
//
// Locking: Write, Read, Reserve, Commit, FrontData, Clear and Blocks expect
// the caller to hold the lock through an InnerLock. Size takes the lock
// itself; the lock is re-entrant, so Size may also be called under an
// InnerLock. HoldsBytes looks at the count without the lock, for a worker
// that only wants to know whether a transfer is worth the lock.
//
// Blocks hold at least 1024 bytes. An emptied last block of up to 4 x 1024
// bytes stays for the next bytes, so steady traffic does not allocate.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace hl {

class EngineBlockBuffer {
 public:
  // Holds the buffer's lock while it lives; with no buffer it does nothing.
  class InnerLock {
   public:
    explicit InnerLock(EngineBlockBuffer* buffer);
    ~InnerLock();
    InnerLock(const InnerLock&) = delete;
    InnerLock& operator=(const InnerLock&) = delete;

   private:
    EngineBlockBuffer* buffer_;
  };

  static constexpr std::uint32_t kMinBlockSize = 1024;
  static constexpr std::uint32_t kKeptBlockLimit = 4 * kMinBlockSize;

  // The capacity of a block and the bytes it stores.
  struct BlockShape {
    std::uint32_t capacity;
    std::uint32_t stored;
    bool operator==(const BlockShape&) const = default;
  };

  EngineBlockBuffer() = default;
  virtual ~EngineBlockBuffer();
  EngineBlockBuffer(const EngineBlockBuffer&) = delete;
  EngineBlockBuffer& operator=(const EngineBlockBuffer&) = delete;

  // Appends n bytes: what fits after the last block's end goes there, the
  // rest into one new block of max(n, 1024) bytes.
  void Write(const std::uint8_t* bytes, std::uint32_t n);
  // Takes up to n bytes from the front, copied into bytes or, with nullptr,
  // dropped. Returns the count taken.
  std::uint32_t Read(std::uint8_t* bytes, std::uint32_t n);
  std::uint32_t Size() const;
  bool HoldsBytes() const { return size_.load() != 0; }
  // Drops every byte; one small block may stay for reuse.
  void Clear();
  // Room for at least n bytes after the last stored byte, to be written in
  // place and then added to the buffer by Commit.
  std::uint8_t* Reserve(std::uint32_t n);
  // Adds n bytes written in place after the last block's end. Refused (0)
  // when n exceeds the free room there; otherwise returns n.
  std::uint32_t Commit(std::uint32_t n);
  // The stored bytes of the first block; (nullptr, 0) when empty.
  std::pair<const std::uint8_t*, std::uint32_t> FrontData() const;
  // The blocks from first to last.
  std::vector<BlockShape> Blocks() const;

 private:
  struct Block {
    explicit Block(std::uint32_t size) : capacity(size), data(new std::uint8_t[size]) {}
    std::uint32_t begin = 0;  // first stored byte
    std::uint32_t end = 0;    // after the last stored byte
    std::uint32_t capacity;
    std::unique_ptr<Block> next;
    std::unique_ptr<std::uint8_t[]> data;
    std::uint32_t room() const { return capacity - end; }
    bool empty() const { return begin == end; }
  };

  Block* append(std::uint32_t capacity);
  void dropFront();

  std::unique_ptr<Block> head_;
  Block* tail_ = nullptr;
  std::atomic<std::uint32_t> size_{0};
  const std::uint32_t minBlockSize_ = kMinBlockSize;
  mutable std::recursive_mutex lock_;
};

}  // namespace hl
