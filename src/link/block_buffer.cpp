#include "link/block_buffer.h"

#include <algorithm>
#include <cstring>

namespace hl {

EngineBlockBuffer::InnerLock::InnerLock(EngineBlockBuffer* buffer) : buffer_(buffer) {
  if (buffer_) buffer_->lock_.lock();
}

EngineBlockBuffer::InnerLock::~InnerLock() {
  if (buffer_) buffer_->lock_.unlock();
}

EngineBlockBuffer::~EngineBlockBuffer() {
  InnerLock hold(this);
  while (head_) dropFront();  // one block at a time: a long chain never recurses
}

EngineBlockBuffer::Block* EngineBlockBuffer::append(std::uint32_t capacity) {
  // An empty block is only ever the last one; a new block replaces it
  // instead of leaving a hole at the front.
  if (head_ && head_->empty() && !head_->next) dropFront();
  auto block = std::make_unique<Block>(capacity);
  Block* added = block.get();
  if (tail_) tail_->next = std::move(block);
  else head_ = std::move(block);
  tail_ = added;
  return added;
}

void EngineBlockBuffer::dropFront() {
  std::unique_ptr<Block> gone = std::move(head_);
  head_ = std::move(gone->next);
  if (!head_) tail_ = nullptr;
}

void EngineBlockBuffer::Write(const std::uint8_t* bytes, std::uint32_t n) {
  if (n == 0) return;
  std::uint32_t copied = 0;
  if (tail_) {
    copied = std::min(n, tail_->room());
    std::memcpy(tail_->data.get() + tail_->end, bytes, copied);
    tail_->end += copied;
  }
  if (copied < n) {
    Block* block = append(std::max(n, minBlockSize_));
    std::memcpy(block->data.get(), bytes + copied, n - copied);
    block->end = n - copied;
  }
  size_ += n;
}

std::uint32_t EngineBlockBuffer::Read(std::uint8_t* bytes, std::uint32_t n) {
  std::uint32_t taken = 0;
  while (taken < n && head_) {
    Block& block = *head_;
    const std::uint32_t k = std::min(n - taken, block.end - block.begin);
    if (bytes) std::memcpy(bytes + taken, block.data.get() + block.begin, k);
    block.begin += k;
    taken += k;
    if (!block.empty()) break;
    if (block.next || block.capacity > kKeptBlockLimit) {
      dropFront();
    } else {
      block.begin = block.end = 0;  // kept for the next bytes
      break;
    }
  }
  size_ -= taken;
  return taken;
}

std::uint32_t EngineBlockBuffer::Size() const {
  std::lock_guard hold(lock_);
  return size_;
}

void EngineBlockBuffer::Clear() {
  while (head_ && head_->next) dropFront();
  if (head_ && head_->capacity > kKeptBlockLimit) dropFront();
  if (head_) head_->begin = head_->end = 0;
  size_ = 0;
}

std::uint8_t* EngineBlockBuffer::Reserve(std::uint32_t n) {
  if (n > 0 && tail_ && tail_->room() > n) return tail_->data.get() + tail_->end;
  return append(std::max(n, minBlockSize_))->data.get();
}

std::uint32_t EngineBlockBuffer::Commit(std::uint32_t n) {
  // Only the room after the end holds bytes written in place; more would
  // count bytes that were written past the block.
  if (!tail_ || n > tail_->room()) return 0;
  tail_->end += n;
  size_ += n;
  return n;
}

std::pair<const std::uint8_t*, std::uint32_t> EngineBlockBuffer::FrontData() const {
  if (!head_ || head_->empty()) return {nullptr, 0};
  return {head_->data.get() + head_->begin, head_->end - head_->begin};
}

std::vector<EngineBlockBuffer::BlockShape> EngineBlockBuffer::Blocks() const {
  std::vector<BlockShape> shapes;
  for (const Block* b = head_.get(); b; b = b->next.get()) shapes.push_back({b->capacity, b->end - b->begin});
  return shapes;
}

}  // namespace hl
