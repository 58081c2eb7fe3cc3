// Frame files and text channel lists read into a zone: block counting and
// clipping, reads of only the bytes used, companion names in any letter
// case, line handling and the values that name no channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "formats/channel_list_import.h"
#include "formats/frame_file_import.h"
#include "image_test_support.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A frame file of size bytes whose pixel p of block k is (k + 1, p % 256, 7).
Bytes frameFile(std::size_t size) {
  // Bytes run red, green, blue per pixel, so a 6144-byte block holds 2048 pixels, of which only
  // the first 1024 reach a zone.
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    const std::size_t inBlock = i % kFrameBlockBytes, block = i / kFrameBlockBytes;
    const std::size_t pixel = inBlock / 3, component = inBlock % 3;
    // The cast keeps the low byte, so red wraps: block 257 gives 258, stored as 2, which is why
    // the expectations use (frame + 1) % 256.
    bytes[i] = static_cast<std::uint8_t>(component == 0 ? block + 1 : component == 1 ? pixel % 256 : 7);
  }
  return bytes;
}

// Red goes in the lowest byte, matching kRed and the cells the import writes.
CellColor rgb(int r, int g, int b) { return r | g << 8 | b << 16; }

// Gives the frames written, or nullopt when a read fails.
std::optional<int> writeBytes(Project& project, int zone, const Bytes& bytes) {
  ByteSpanSource source(bytes);
  return writeFrameBlocks(project, zone, source);
}

// A frame file of any size held as its size and its lit bytes only: every
// other byte is 0. Counts what is read from it; reads from failFrom on fail.
class SparseFrameFile final : public ByteSource {
 public:
  // lit maps offsets to their non-zero bytes; failFrom defaults to the largest value, so such a
  // file never fails.
  SparseFrameFile(std::uint64_t size, std::map<std::uint64_t, std::uint8_t> lit,
                  std::uint64_t failFrom = std::numeric_limits<std::uint64_t>::max())
      : size_(size), lit_(std::move(lit)), failFrom_(failFrom) {}
  std::uint64_t size() const override { return size_; }
  const std::string& reason() const override { return reason_; }
  bool readAt(std::uint64_t offset, std::span<std::uint8_t> into) override {
    // A read fails when it would end past the file or past failFrom; one ending exactly at
    // failFrom still succeeds. Failed reads set the reason and count nothing.
    if (offset + into.size() > size_ || offset + into.size() > failFrom_) {
      reason_ = "unreadable";
      return false;
    }
    std::fill(into.begin(), into.end(), std::uint8_t{0});
    // lower_bound starts at the first lit offset inside the read, so only that range's entries are
    // visited and a huge file costs no more than its lit bytes.
    for (auto it = lit_.lower_bound(offset); it != lit_.end() && it->first < offset + into.size(); ++it)
      into[it->first - offset] = it->second;
    // Totals over successful reads let tests prove how little of the file was touched and that no
    // single read passes a block's used part.
    bytesRead += into.size();
    largestRead = std::max<std::uint64_t>(largestRead, into.size());
    return true;
  }
  std::uint64_t bytesRead = 0, largestRead = 0;

 private:
  std::uint64_t size_;
  std::map<std::uint64_t, std::uint8_t> lit_;
  std::uint64_t failFrom_;
  std::string reason_;
};

// Byte offset of a block's start: block 2 begins at 2 × kFrameBlockBytes.
constexpr std::uint64_t blockAt(long long block) { return static_cast<std::uint64_t>(block) * kFrameBlockBytes; }

class FrameFileBlocks : public ::testing::Test {
 protected:
  // Model 0 with 1024 lamps, so all 1024 used pixels of a block have a lamp.
  FrameFileBlocks() { prepareHeadlessProject(project, 0, 1024); }
  Project project;
};

// A trailing partial block still makes a frame, its missing bytes black: 12289 bytes are two whole
// blocks and one byte, giving 3 frames whose last has only pixel 0's red of 3; 12292 bytes
// complete pixel 0 and leave pixel 1 only its red.
TEST_F(FrameFileBlocks, BlocksCutShortCountAndFillBlack) {
  const struct {
    std::size_t size;
    int frames;
    CellColor lastFramePixel0, lastFramePixel1;
  } cases[] = {
      {6144, 1, rgb(1, 0, 7), rgb(1, 1, 7)},
      {12288, 2, rgb(2, 0, 7), rgb(2, 1, 7)},
      {12289, 3, rgb(3, 0, 0), 0},  // the single byte left is the red of pixel 0
      {12288 + 4, 3, rgb(3, 0, 7), rgb(3, 0, 0)},
      {257 * 6144 + 1, 258, rgb(258 % 256, 0, 0), 0},  // past the first batch of blocks
  };
  for (const auto& c : cases) {
    // Cleared per case, so frames a longer earlier case wrote cannot spoil the check that nothing
    // follows the last block.
    project.clearZone(2);
    EXPECT_EQ(frameBlockCount(c.size), c.frames) << c.size;
    EXPECT_EQ(writeBytes(project, 2, frameFile(c.size)), c.frames) << c.size;
    // Every frame but the last comes from a whole block, so its pixel 5 is (frame + 1 wrapped to a
    // byte, 5, 7).
    for (int frame = 0; frame + 1 < c.frames; ++frame)
      ASSERT_EQ(cellAt(project, 2, 5, frame), rgb((frame + 1) % 256, 5, 7)) << c.size << " frame " << frame;
    EXPECT_EQ(cellAt(project, 2, 0, c.frames - 1), c.lastFramePixel0) << c.size;
    EXPECT_EQ(cellAt(project, 2, 1, c.frames - 1), c.lastFramePixel1) << c.size;
    // Pixel 1023 of frame 0 has green 1023 % 256 = 255, showing a block's last used pixel is read.
    EXPECT_EQ(cellAt(project, 2, 1023, 0), rgb(1, 1023 % 256, 7)) << c.size;
    EXPECT_EQ(cellAt(project, 2, 0, c.frames), 0) << "nothing past the last block, " << c.size;
  }
}

// A full block of 0xAB holds 2048 pixels, yet lamps from 1024 on stay black.
TEST_F(FrameFileBlocks, PixelsPast1023NeverReachTheZone) {
  Bytes bytes(kFrameBlockBytes, 0xAB);
  writeBytes(project, 0, bytes);
  EXPECT_EQ(cellAt(project, 0, 1023, 0), rgb(0xAB, 0xAB, 0xAB));
  for (int lamp = 1024; lamp < kStoreLamps; ++lamp) EXPECT_EQ(cellAt(project, 0, lamp, 0), 0) << "lamp " << lamp;
}

// A marker in the last block the store holds is written and one in the block after is not, while
// framesPastCapacity reports the file's excess over the zone's maxFrames.
TEST_F(FrameFileBlocks, BlocksPastTheStoresLastFrameAreNotRead) {
  Bytes bytes(static_cast<std::size_t>(kStoreFrames + 2) * kFrameBlockBytes, 0);
  bytes[static_cast<std::size_t>(kStoreFrames - 1) * kFrameBlockBytes] = 9;  // last frame the store holds
  bytes[static_cast<std::size_t>(kStoreFrames) * kFrameBlockBytes] = 5;      // one past
  EXPECT_EQ(writeBytes(project, 0, bytes), kStoreFrames);
  EXPECT_EQ(project.cell(0, 0, kStoreFrames - 1), 9);
  EXPECT_EQ(framesPastCapacity(frameBlockCount(bytes.size()), project.maxFrames), kStoreFrames + 2 - project.maxFrames);
}

// The excess of frames over maxFrames: 6 frames in 5 gives 1, and equal counts give 0.
TEST(FramesPastCapacity, CountsTheFramesPastTheZonesCapacity) {
  const struct {
    long long frames;
    int maxFrames;
    long long past;
  } cases[] = {
      {0, 0, 0}, {5, 0, 5}, {5, 5, 0}, {6, 5, 1}, {kStoreFrames + 2, kMaxFrames, kStoreFrames + 2 - kMaxFrames},
  };
  for (const auto& c : cases)
    EXPECT_EQ(framesPastCapacity(c.frames, c.maxFrames), c.past) << c.frames << " in " << c.maxFrames;
}

// A 600 MB frame file: only the first kFrameBlockUsedBytes of each block the
// store holds are read, a block at a time.
TEST_F(FrameFileBlocks, ReadsOnlyTheBytesItUses) {
  // 600 MiB over 6144-byte blocks is 102400 blocks, far past the store.
  const long long blocks = 600ll * 1024 * 1024 / kFrameBlockBytes;
  // Offset 3 of a block is the red of pixel 1, so the marker in the last held block becomes 0x44
  // at lamp 1; the marker one block later must never be read.
  SparseFrameFile file(blockAt(blocks), {{blockAt(kStoreFrames - 1) + 3, 0x44}, {blockAt(kStoreFrames) + 3, 0x55}});
  EXPECT_EQ(writeFrameBlocks(project, 0, file), kStoreFrames);
  // Exactly one used part per held block is read: no block twice, no unused half and nothing past
  // the store.
  EXPECT_EQ(file.bytesRead, std::uint64_t{kStoreFrames} * kFrameBlockUsedBytes);
  EXPECT_LE(file.largestRead, std::uint64_t{kFrameBlockUsedBytes});
  EXPECT_EQ(cellAt(project, 0, 1, kStoreFrames - 1), 0x44u);
}

// Reads ending past block 300 fail: the import gives nullopt with the source's reason, and block
// 10, read before, is already in the zone.
TEST_F(FrameFileBlocks, AReadFailingMidwayIsReportedWithTheFramesBeforeIt) {
  SparseFrameFile file(blockAt(600), {{blockAt(10), 0x30}}, blockAt(300));
  EXPECT_EQ(writeFrameBlocks(project, 0, file), std::nullopt);
  EXPECT_EQ(file.reason(), "unreadable");
  EXPECT_EQ(cellAt(project, 0, 0, 10), 0x30u);
}

// litPastStore reads only the used pixels of blocks past the store and tells whether any byte
// there is non-zero, or nullopt when a read fails.
TEST(FrameFileLitPastStore, OnlyUsedPixelsOfBlocksPastTheStoreCount) {
  const std::uint64_t threePast = blockAt(kStoreFrames + 3);
  // blockAt(kStoreFrames) - 1 - 3072 is byte 3071 of the last held block, its last used byte; byte
  // 3072 of a block is pixel 1024, never used; a block cut short still has its lit bytes checked.
  const struct {
    const char* name;
    std::uint64_t size;
    std::map<std::uint64_t, std::uint8_t> lit;
    bool expected;
  } cases[] = {
      {"nothing lit", threePast, {}, false},
      {"last frame the store holds", threePast, {{blockAt(kStoreFrames) - 1 - 3072, 1}}, false},
      {"first pixel past the store", threePast, {{blockAt(kStoreFrames), 1}}, true},
      {"pixel 1023 of the last block", threePast, {{blockAt(kStoreFrames + 2) + 3071, 1}}, true},
      {"pixel 1024, never used", threePast, {{blockAt(kStoreFrames + 1) + 3072, 1}}, false},
      {"a block cut short", blockAt(kStoreFrames) + 5, {{blockAt(kStoreFrames) + 4, 1}}, true},
      {"a file the store holds", blockAt(kStoreFrames), {{blockAt(kStoreFrames) - 1, 1}}, false},
  };
  for (const auto& c : cases) {
    SparseFrameFile file(c.size, c.lit);
    EXPECT_EQ(litPastStore(file), c.expected) << c.name;
    EXPECT_LE(file.bytesRead, 3u * kFrameBlockUsedBytes) << c.name;
    EXPECT_LE(file.largestRead, std::uint64_t{kFrameBlockUsedBytes}) << c.name;
  }
  // Reading block kStoreFrames + 1 would end past failFrom, so the check cannot finish and gives
  // nullopt rather than false.
  SparseFrameFile failing(threePast, {}, blockAt(kStoreFrames + 1));
  EXPECT_EQ(litPastStore(failing), std::nullopt);
}

// Either file of a pair may be chosen, whatever the letter case of its extension, and both names
// come back; c has only its cfg, so its frame file name is derived from the chosen one.
TEST(FrameFileNames, DatInAnyCaseOrThroughItsCfg) {
  TempDir dir;
  dir.write("a.Dat", "x");
  dir.write("a.cfg", "");
  dir.write("b.dat", "x");
  dir.write("b.CFG", "");
  dir.write("c.cfg", "");
  const struct {
    const char* chosen;
    const char* frameFile;
    const char* companion;
  } cases[] = {
      {"a.Dat", "a.Dat", "a.cfg"},  {"a.cfg", "a.Dat", "a.cfg"}, {"b.dat", "b.dat", "b.cfg"},
      {"b.CFG", "b.dat", "b.cfg"},  {"c.cfg", "c.Dat", "c.cfg"},  // missing: the derived name
  };
  for (const auto& c : cases) {
    const FrameFileNames names = frameFileNamesFor(dir.file(c.chosen));
    EXPECT_EQ(names.frameFile, dir.file(c.frameFile)) << c.chosen;
    EXPECT_EQ(names.companion, dir.file(c.companion)) << c.chosen;
  }
}

// Lines end in LF or CRLF and a last line needs no end; a leading byte order mark is skipped,
// leading spaces and a plus sign are read past, trailing text is ignored, an empty line or one
// with no number gives 0, and too large a number is clamped to 2147483647. Nothing after the final
// LF makes a line.
TEST(ChannelListReading, LinesAndValues) {
  const struct {
    const char* text;
    std::vector<int> values;
  } cases[] = {
      {"1\n2\n3\n", {1, 2, 3}},
      {"1\r\n2\r\n3", {1, 2, 3}},
      {"\xEF\xBB\xBF" "5\n", {5}},
      {"  +7x\n-3\nabc\n\n", {7, -3, 0, 0}},
      {"99999999999\n", {2147483647}},
      {"", {}},
  };
  for (const auto& c : cases) {
    const ChannelList list = readChannelList(bytesOf(c.text));
    EXPECT_EQ(list.values, c.values) << c.text;
    EXPECT_EQ(list.lines.size(), c.values.size()) << c.text;
    EXPECT_FALSE(list.longLine) << c.text;
  }
  // The stored line drops its CR.
  EXPECT_EQ(readChannelList(bytesOf("1\r\n")).lines.front(), "1");
}

// An 80-character line stops the reading; longLine names it counting from 1, and the two lines
// before it keep their values. 79 characters plus CRLF still fit.
TEST(ChannelListReading, LongLineEndsTheReadingAndIsNamed) {
  const ChannelList list = readChannelList(bytesOf("1\n2\n" + std::string(80, '3') + "\n4\n"));
  EXPECT_EQ(list.values, (std::vector<int>{1, 2}));
  EXPECT_EQ(list.longLine, 3);
  const ChannelList fits = readChannelList(bytesOf(std::string(79, '1') + "\r\n"));
  EXPECT_EQ(fits.lines.size(), 1u);
  EXPECT_FALSE(fits.longLine);
}

// 1030 lines keep 1024 values and flag the rest; exactly 1024 lines flag nothing.
TEST(ChannelListReading, AtMost1024Lines) {
  std::string text;
  for (int i = 0; i < 1030; ++i) text += "1\n";
  const ChannelList list = readChannelList(bytesOf(text));
  EXPECT_EQ(list.values.size(), 1024u);
  EXPECT_TRUE(list.linesLeftOver);
  EXPECT_FALSE(readChannelList(bytesOf(text.substr(0, 2 * 1024))).linesLeftOver);
}

// The text list is read only as far as kChannelListReadBytes: every longer
// file must read the same from that start as whole.
TEST(ChannelListReading, TheReadLimitLosesNothingALongerFileWouldGive) {
  // The widest accepted line is 79 characters plus CRLF, 81 bytes.
  const std::string bom = "\xEF\xBB\xBF", widest = std::string(79, '7') + "\r\n";
  const auto lines = [](const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line;
    return text;
  };
  const std::string more = lines("5\n", 100000);
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"1030 widest lines", bom + lines(widest, 1030)},
      {"1024 widest lines and more", bom + lines(widest, 1024) + more},
      {"a long last line", bom + lines(widest, 1023) + std::string(100000, '8')},
      {"a long line ending in a return", bom + lines(widest, 1023) + std::string(79, '8') + "\r" + more},
      {"a long line past a return", bom + lines(widest, 1023) + std::string(79, '8') + "\rx\n" + more},
      {"short lines", more},
      {"no line end", std::string(200000, '1')},
  };
  for (const auto& c : cases) {
    // Each text must be longer than the limit, or the cut would test nothing.
    ASSERT_GT(c.text.size(), std::size_t{kChannelListReadBytes}) << c.name;
    const ChannelList whole = readChannelList(bytesOf(c.text));
    const ChannelList start = readChannelList(bytesOf(c.text.substr(0, kChannelListReadBytes)));
    EXPECT_EQ(start.lines, whole.lines) << c.name;
    EXPECT_EQ(start.values, whole.values) << c.name;
    EXPECT_EQ(start.longLine, whole.longLine) << c.name;
    EXPECT_EQ(start.linesLeftOver, whole.linesLeftOver) << c.name;
  }
  // One byte less is not enough: the 1024th widest line would hide what follows it.
  const std::string full = bom + lines(widest, 1024) + "1\n";
  EXPECT_TRUE(readChannelList(bytesOf(full.substr(0, kChannelListReadBytes))).linesLeftOver);
  EXPECT_FALSE(readChannelList(bytesOf(full.substr(0, kChannelListReadBytes - 1))).linesLeftOver);
}

// 1 to 999 light lamp value − 1; 1001 to 2027 darken lamp value − 1001, so 2027 darkens lamp 1026;
// 0, 1000, negatives and 2028 upward name no channel, the extremes of int included.
TEST(ChannelEffects, ValuesThatNameNoChannel) {
  const struct {
    int value;
    bool named;
    int lamp;
    bool light;
  } cases[] = {
      {1, true, 0, true},          {999, true, 998, true},    {1001, true, 0, false}, {2027, true, 1026, false},
      {0, false, 0, false},        {1000, false, 0, false},   {-5, false, 0, false},  {2028, false, 0, false},
      {2147483647, false, 0, false}, {-2147483647, false, 0, false},
  };
  for (const auto& c : cases) {
    const auto effect = channelEffectOf(c.value);
    ASSERT_EQ(effect.has_value(), c.named) << c.value;
    if (!effect) continue;
    EXPECT_EQ(effect->lamp, c.lamp) << c.value;
    EXPECT_EQ(effect->light, c.light) << c.value;
  }
}

class ChannelListFrames : public ::testing::Test {
 protected:
  // Model 0 with 8 lamps; lamps past that are still checked to stay dark below.
  ChannelListFrames() { prepareHeadlessProject(project, 0, 8); }
  Project project;
};

// Values 1, 2, 3 light lamps 0, 1, 2, and each frame keeps the lamps lit so far.
TEST_F(ChannelListFrames, EachLineMakesAFrameOfTheLinesSoFar) {
  const ChannelListOutcome outcome = writeChannelList(project, 0, {1, 2, 3}, kRed, false);
  EXPECT_EQ(outcome.frames, 3);
  const CellColor expected[3][3] = {{kRed, 0, 0}, {kRed, kRed, 0}, {kRed, kRed, kRed}};
  for (int frame = 0; frame < 3; ++frame)
    for (int channel = 0; channel < 3; ++channel)
      EXPECT_EQ(cellAt(project, 0, channel, frame), expected[frame][channel]) << frame << "," << channel;
  // Each frame is held default time 1 except the last, held 2.
  EXPECT_EQ(project.frameTime(0, 0), (FrameTime{1, TimeUnit::Default}));
  EXPECT_EQ(project.frameTime(0, 1), (FrameTime{1, TimeUnit::Default}));
  EXPECT_EQ(project.frameTime(0, 2), (FrameTime{2, TimeUnit::Default}));
}

// 5 lights lamp 4 in frame 0 and 1005 darkens it in frame 1.
TEST_F(ChannelListFrames, DarkeningAndIgnoredValues) {
  EXPECT_EQ(writeChannelList(project, 0, {5, 1005}, kRed, false).frames, 2);
  EXPECT_EQ(cellAt(project, 0, 4, 0), kRed);
  EXPECT_EQ(cellAt(project, 0, 4, 1), 0);

  project.clearZone(1);
  // 0 names no channel: it is counted in ignoredValues yet still makes a frame, a copy of the one
  // before.
  const ChannelListOutcome outcome = writeChannelList(project, 1, {1, 0, 2}, kBlue, false);
  EXPECT_EQ(outcome.frames, 3);
  EXPECT_EQ(outcome.ignoredValues, 1);
  EXPECT_EQ(cellAt(project, 1, 0, 1), kBlue) << "the frame of 0 repeats the lines before it";
  EXPECT_EQ(cellAt(project, 1, 1, 1), 0);
  EXPECT_EQ(cellAt(project, 1, 1, 2), kBlue);
  // lastNonZeroFrame of −1 means no frame up to kStoreFrames lights the lamp.
  for (int lamp = 2; lamp < kStoreLamps; ++lamp)
    EXPECT_EQ(project.lastNonZeroFrame(1, lamp, kStoreFrames), -1) << "0 lights no lamp: lamp " << lamp;
}

// With overlay on, cells the list does not touch and times already set keep their values.
TEST_F(ChannelListFrames, OverlayKeepsUntouchedCellsAndFrameTimes) {
  paint(project, 0, 6, 0, kGreen);
  project.setFrameTime(0, 1, 7, TimeUnit::Seconds);
  writeChannelList(project, 0, {1, 2}, kRed, true);
  EXPECT_EQ(cellAt(project, 0, 6, 0), kGreen);
  EXPECT_EQ(project.frameTime(0, 1), (FrameTime{7, TimeUnit::Seconds}));
}

// An empty list writes no frame and leaves frame 0's time as it was.
TEST_F(ChannelListFrames, NoValuesSetNoFrameTime) {
  project.setFrameTime(0, 0, 5, TimeUnit::Seconds);
  EXPECT_EQ(writeChannelList(project, 0, {}, kRed, false).frames, 0);
  EXPECT_EQ(project.frameTime(0, 0), (FrameTime{5, TimeUnit::Seconds}));
}

}  // namespace
}  // namespace hl::test
