// The engine's byte queue of chained blocks: block sizes, reuse of an
// emptied block, writing in place, and order under concurrent use.
#include <gtest/gtest.h>

#include <numeric>
#include <thread>

#include "link/serial_engine.h"

namespace hl::test {
namespace {

using Buffer = SerialEngine::BlockBuffer;
using Shape = Buffer::BlockShape;
using Bytes = std::vector<std::uint8_t>;

// Makes n bytes counting up from `from`; iota increments a uint8_t, so values wrap past 255 and
// each byte's value shows its place in the stream.
Bytes counting(std::size_t n, std::uint8_t from = 0) {
  Bytes bytes(n);
  std::iota(bytes.begin(), bytes.end(), from);
  return bytes;
}

// Holds the buffer's inner lock for the whole test, so every test of this fixture calls Write,
// Read, Blocks and the rest directly under it.
struct LockedBuffer : ::testing::Test {
  Buffer buffer;
  Buffer::InnerLock hold{&buffer};

  void write(const Bytes& bytes) { buffer.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size())); }
  // Read returns how many bytes it copied, so the vector is cut to that count; a shorter result
  // means the buffer ran out.
  Bytes read(std::uint32_t n) {
    Bytes bytes(n);
    bytes.resize(buffer.Read(bytes.data(), n));
    return bytes;
  }
};

TEST_F(LockedBuffer, AWriteFillsTheLastBlockThenOneNewBlockOfAtLeast1024) {
  const Bytes first = counting(700), second = counting(900, 7);
  write(first);
  write(second);
  // Shapes are {capacity, stored}: the first 700 bytes open a 1024 block, then 324 of the 900 top
  // it up and the other 576 go into one new 1024 block.
  EXPECT_EQ(buffer.Blocks(), (std::vector<Shape>{{1024, 1024}, {1024, 576}}));
  EXPECT_EQ(buffer.Size(), 1600u);
  write(counting(5000));  // 448 fill the second block, the rest needs a block as large as the write
  // 576 + 448 = 1024 fills the second block; the remaining 5000 - 448 = 4552 go into a new block
  // sized to the whole write, 5000, not to the remainder.
  EXPECT_EQ(buffer.Blocks(), (std::vector<Shape>{{1024, 1024}, {1024, 1024}, {5000, 4552}}));
  Bytes expected = first;
  expected.insert(expected.end(), second.begin(), second.end());
  // One read of 1600 crosses the block boundary and gives both writes in order.
  EXPECT_EQ(read(1600), expected);
}

TEST_F(LockedBuffer, AnEmptiedLastBlockIsKeptUpTo4096Bytes) {
  struct Case {
    std::uint32_t written;
    std::vector<Shape> afterReadingAll;
  };
  // 10 bytes leave their 1024 block kept empty, 4096 keep a 4096 block, and 4097 leave no block at
  // all.
  for (const Case& c : {Case{10, {{1024, 0}}}, Case{4096, {{4096, 0}}}, Case{4097, {}}}) {
    // Clear before each case so the block kept by the previous case does not change this one.
    buffer.Clear();
    write(counting(c.written));
    EXPECT_EQ(read(c.written).size(), c.written);
    EXPECT_EQ(buffer.Blocks(), c.afterReadingAll) << c.written;
    EXPECT_EQ(buffer.Size(), 0u);
  }
}

TEST_F(LockedBuffer, TheKeptBlockTakesTheNextBytesWithoutANewBlock) {
  write(counting(3000));
  const std::uint8_t* storage = buffer.FrontData().first;
  read(3000);
  write(counting(4000, 3));
  // The same storage pointer shows the emptied 3000 block was reused: it took 3000 of the 4000
  // bytes, and the other 1000 went into a new block as large as the write.
  EXPECT_EQ(buffer.FrontData().first, storage);
  EXPECT_EQ(buffer.Blocks(), (std::vector<Shape>{{3000, 3000}, {4000, 1000}}));
  EXPECT_EQ(read(4000), counting(4000, 3));
}

TEST_F(LockedBuffer, ReadingDropsWithoutACopyAndStopsAtWhatIsStored) {
  write(counting(2000));
  // A null destination drops 1500 bytes without copying them, and the count is still returned.
  EXPECT_EQ(buffer.Read(nullptr, 1500), 1500u);
  // Only 500 bytes remain, so asking for 1000 gives bytes 1500 to 1999, whose values start at 1500
  // mod 256 = 220.
  EXPECT_EQ(read(1000), counting(500, static_cast<std::uint8_t>(1500)));
  EXPECT_EQ(read(10), Bytes{});
}

TEST_F(LockedBuffer, FrontDataIsTheFirstBlocksStoredBytes) {
  // An empty buffer has no front block: null and zero.
  EXPECT_EQ(buffer.FrontData(), (std::pair<const std::uint8_t*, std::uint32_t>{nullptr, 0}));
  write(counting(700));
  write(counting(900));
  read(100);
  const auto [bytes, count] = buffer.FrontData();
  // The first block holds 700 + 324 = 1024; after reading 100, 924 are left, and the first is the
  // byte of value 100.
  ASSERT_EQ(count, 924u);
  EXPECT_EQ(bytes[0], 100);
}

TEST_F(LockedBuffer, CommitTakesNoMoreThanTheRoomAfterTheEnd) {
  write(counting(1000));  // one block of 1024: 24 bytes of room
  struct Case {
    std::uint32_t reserved, committed, accepted;
  };
  // Each case uses a fresh buffer with its own lock: with 24 bytes of room, committing 25 accepts
  // nothing and leaves Size at 1000, while committing 24 accepts all 24 even though only 10 were
  // reserved.
  for (const Case& c : {Case{10, 25, 0}, Case{10, 24, 24}}) {
    Buffer fresh;
    Buffer::InnerLock freshHold(&fresh);
    fresh.Write(counting(1000).data(), 1000);
    std::uint8_t* room = fresh.Reserve(c.reserved);
    // min keeps the fill inside the 24 bytes of room.
    std::fill(room, room + std::min(c.committed, 24u), 0xEE);
    EXPECT_EQ(fresh.Commit(c.committed), c.accepted) << c.committed;
    EXPECT_EQ(fresh.Size(), 1000u + c.accepted);
  }
  // Asking for more room than is left gives a new block.
  std::uint8_t* room = buffer.Reserve(24);
  // Blocks below show that this reservation landed in a second 1024 block, so the whole of it may
  // be filled.
  std::fill(room, room + 1024, 0xAB);
  // 2000 exceeds the new block's 1024 bytes, so nothing is committed; 1024 then fits exactly.
  EXPECT_EQ(buffer.Commit(2000), 0u) << "the new block has 1024 bytes";
  EXPECT_EQ(buffer.Commit(1024), 1024u);
  EXPECT_EQ(buffer.Blocks(), (std::vector<Shape>{{1024, 1000}, {1024, 1024}}));
}

TEST_F(LockedBuffer, ReservingPastAnEmptiedBlockLeavesNoEmptyBlockInFront) {
  write(counting(100));
  read(100);
  // 2000 does not fit the emptied 1024 block, so a 2000 block is made, and FrontData and Blocks
  // show the empty block was dropped in front of it.
  std::uint8_t* room = buffer.Reserve(2000);
  std::fill(room, room + 2000, 0x5A);
  EXPECT_EQ(buffer.Commit(2000), 2000u);
  EXPECT_EQ(buffer.FrontData().second, 2000u);
  EXPECT_EQ(buffer.Blocks(), (std::vector<Shape>{{2000, 2000}}));
}

TEST_F(LockedBuffer, ClearKeepsAtMostOneSmallBlock) {
  write(counting(700));
  write(counting(900));
  buffer.Clear();
  EXPECT_EQ(buffer.Size(), 0u);
  // After 1600 bytes in two blocks, Clear leaves a single empty 1024 block.
  EXPECT_EQ(buffer.Blocks(), (std::vector<Shape>{{1024, 0}}));
  // The kept block still works for a write and a read.
  write(counting(10));
  EXPECT_EQ(read(10), counting(10));
}

TEST(BlockBufferLock, SizeCanBeAskedWhileTheLockIsHeld) {
  Buffer buffer;
  Buffer::InnerLock hold(&buffer);
  buffer.Write(counting(5).data(), 5);
  EXPECT_EQ(buffer.Size(), 5u);
  // A lock built on no buffer is constructed and destroyed here.
  Buffer::InnerLock none(nullptr);
}

// One mebibyte goes through; bytes repeat every 251, which does not divide the block sizes, so a
// misplaced block would break the pattern.
TEST(BlockBufferLock, AWriterAndAReaderOnTwoThreadsKeepEveryByteInOrder) {
  Buffer buffer;
  constexpr std::size_t kTotal = 1 << 20;
  std::thread writer([&] {
    std::size_t sent = 0;
    while (sent < kTotal) {
      // Piece sizes run 1 + sent % 3000, capped by what is left: 1 byte, then 2, then 4, and so
      // on.
      const std::size_t n = std::min<std::size_t>(1 + sent % 3000, kTotal - sent);
      Bytes piece(n);
      for (std::size_t i = 0; i < n; ++i) piece[i] = static_cast<std::uint8_t>((sent + i) % 251);
      // The lock is taken only after the piece is built and is held just for the Write.
      Buffer::InnerLock hold(&buffer);
      buffer.Write(piece.data(), static_cast<std::uint32_t>(n));
      sent += n;
    }
  });
  std::size_t got = 0;
  bool inOrder = true;
  while (got < kTotal) {
    // HoldsBytes is asked without the lock, only to decide whether to yield; the Read itself is
    // done under the lock.
    if (!buffer.HoldsBytes()) {
      std::this_thread::yield();
      continue;
    }
    // Reads of 777 bytes do not match the write sizes, so reads span pieces and blocks.
    std::uint8_t piece[777];
    std::uint32_t n = 0;
    {
      Buffer::InnerLock hold(&buffer);
      n = buffer.Read(piece, sizeof piece);
    }
    // Each byte must equal its position in the whole stream mod 251.
    for (std::uint32_t i = 0; i < n; ++i) inOrder &= piece[i] == (got + i) % 251;
    got += n;
  }
  // The writer is joined before checking Size, so every write has finished.
  writer.join();
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(buffer.Size(), 0u);
}

}  // namespace
}  // namespace hl::test
