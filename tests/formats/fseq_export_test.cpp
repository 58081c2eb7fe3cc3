// The sequence export read back by a reader of the test's own: the header,
// the block index, and each output frame's channels against the pattern frame
// playing at its time; zstd blocks against the uncompressed file; and the
// refusals and failures that write nothing.
#include "formats/fseq_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/headless_project.h"
#include "support/file_size_limit.h"
#include "support/fseq_reader.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace hl::test {
namespace {

using Status = FseqExportResult::Status;

// Channel bytes as the export writes them: three per colour, lowest byte first, so kRed gives
// 0xFF, 0, 0.
Bytes rgb(std::initializer_list<CellColor> colours) {
  Bytes out;
  for (CellColor c : colours) out.insert(out.end(), {std::uint8_t(c), std::uint8_t(c >> 8), std::uint8_t(c >> 16)});
  return out;
}

// Model 0 with 3 lamps; write fixes the unique id so the header's id can be compared, and defaults
// to zone 0 with 3 lamps.
struct FseqExport : ::testing::Test {
  FseqExport() { prepareHeadlessProject(project, 0, 3); }
  FseqExportResult write(const std::string& name, int step, FseqCompression compression, int lamps = 3, int zone = 0) {
    FseqExportOptions options;
    options.stepMs = step;
    options.compression = compression;
    options.uniqueId = 0x0102030405060708;
    return exportFseq(project, zone, lamps, options, dir.file(name));
  }
  Sequence read(const std::string& name) { return readSequence(dir.read(name)); }
  // Counts every entry, folders included, so a leftover temporary would show.
  int filesInFolder() const {
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
    return files;
  }
  Project project;
  TempDir dir;
};

// Three lamps held 50, 100 and 25 ms, at 25 ms steps: frames 0,0,1,1,1,1,2.
TEST_F(FseqExport, RoundTripOfHoldTimesInBothForms) {
  const CellColor colours[3][3] = {
      {0x0000FF, 0x00FF00, 0xFF0000}, {0x123456, 0x000000, 0xABCDEF}, {0x010203, 0x040506, 0x070809}};
  // At 25 ms steps these holds span 2, 4 and 1 output frames, 7 in all; 3 lamps make 9 channels.
  const int holds[3] = {50, 100, 25};
  for (int f = 0; f < 3; ++f) {
    for (int lamp = 0; lamp < 3; ++lamp) project.setCell(0, lamp, f, colours[f][lamp]);
    project.setFrameTime(0, f, holds[f], TimeUnit::Milliseconds);
  }
  const FseqExportResult plain = write("plain.fseq", 25, FseqCompression::None);
  const FseqExportResult packed = write("packed.fseq", 25, FseqCompression::Zstd);
  for (const FseqExportResult& result : {plain, packed}) {
    EXPECT_EQ(result.status, Status::Written) << result.reason;
    EXPECT_EQ(result.frames, 7u);
    EXPECT_EQ(result.channels, 9u);
  }

  const Sequence a = read("plain.fseq");
  const Sequence b = read("packed.fseq");
  for (const Sequence* s : {&a, &b}) {
    EXPECT_EQ(s->magic, "PSEQ");
    EXPECT_EQ(s->major, 2);
    EXPECT_EQ(s->minor, 0);
    EXPECT_EQ(s->channels, 9u);
    EXPECT_EQ(s->frames, 7u);
    EXPECT_EQ(s->step, 25);
    EXPECT_EQ(s->flags, 0);
    EXPECT_EQ(s->sparseRanges, 0);
    EXPECT_EQ(s->id, 0x0102030405060708u);
    // The header is the fixed part plus 8 bytes per block index entry, with nothing between it and
    // the data; uncompressed, the index is empty, so the file is header plus 7 × 9 bytes.
    EXPECT_EQ(s->headerLength, kHeaderBytes + 8 * std::size_t(s->blockCount)) << "no variable headers";
    EXPECT_EQ(s->dataOffset, s->headerLength);
    ASSERT_EQ(s->data.size(), 7u * 9u);
    const int shown[7] = {0, 0, 1, 1, 1, 1, 2};
    for (std::uint32_t i = 0; i < 7; ++i) {
      const int f = shown[i];
      EXPECT_EQ(s->frame(i), rgb({colours[f][0], colours[f][1], colours[f][2]})) << "output frame " << i;
    }
  }
  EXPECT_EQ(a.compression, 0);
  EXPECT_EQ(a.blockCount, 0);
  EXPECT_EQ(dir.read("plain.fseq").size(), kHeaderBytes + 7 * 9);
  EXPECT_EQ(b.compression, 1);
  ASSERT_EQ(b.blockCount, 1);
  EXPECT_EQ(b.blocks[0].firstFrame, 0u);
  // The reader unpacks the zstd block, so equal data means compression changed no channel.
  EXPECT_EQ(b.data, a.data) << "the blocks hold the uncompressed file's channels";
}

// 1024 lamps: 3072 bytes a frame, so 1 MiB holds 341 whole frames.
TEST_F(FseqExport, LongZonesAreCompressedInBlocksOfWholeFramesOfAtMostAMebibyte) {
  constexpr int kLamps = 1024;
  prepareHeadlessProject(project, 4, kLamps);
  project.setCell(0, 0, 0, 0x0000FF);
  project.setCell(0, kLamps - 1, 1, 0xFF0000);
  project.setFrameTime(0, 0, 5, TimeUnit::Seconds);
  project.setFrameTime(0, 1, 5, TimeUnit::Seconds);
  ASSERT_EQ(write("plain.fseq", 25, FseqCompression::None, kLamps).status, Status::Written);
  const FseqExportResult result = write("packed.fseq", 25, FseqCompression::Zstd, kLamps);
  ASSERT_EQ(result.status, Status::Written) << result.reason;
  // Two frames held 5 s at 25 ms steps give 200 output frames each.
  EXPECT_EQ(result.frames, 400u);

  const Sequence plain = read("plain.fseq");
  const Sequence packed = read("packed.fseq");
  ASSERT_EQ(packed.blockCount, 2);
  EXPECT_EQ(packed.blocks[0].firstFrame, 0u);
  // 1 MiB over 3072-byte frames is 341 frames with bytes to spare, so the 400 frames split into
  // blocks of 341 and 59.
  EXPECT_EQ(packed.blocks[1].firstFrame, 341u);
  std::uint32_t frame = 0;
  for (const Block& block : packed.blocks) {
    EXPECT_EQ(block.firstFrame, frame);
    EXPECT_EQ(block.channels.size() % (3 * kLamps), 0u) << "whole frames";
    EXPECT_LE(block.channels.size(), std::size_t{1} << 20);
    const auto from = plain.data.begin() + std::ptrdiff_t(frame) * 3 * kLamps;
    EXPECT_TRUE(std::equal(block.channels.begin(), block.channels.end(), from)) << "block from frame " << frame;
    // Advancing by each block's whole frames proves the blocks tile the frames in order, with no
    // gap or overlap.
    frame += std::uint32_t(block.channels.size() / (3 * kLamps));
  }
  EXPECT_EQ(frame, 400u);
  // Output frame 199 still shows pattern frame 0 with lamp 0 red; frame 200 shows pattern frame 1,
  // lamp 0 dark and lamp 1023's blue as the last channel.
  EXPECT_EQ(plain.frame(199)[0], 0xFF);
  EXPECT_EQ(plain.frame(200)[0], 0);
  EXPECT_EQ(plain.frame(200)[3 * kLamps - 1], 0xFF);
}

// One level channel per row: a lamp in SingleBank, three per lamp in the
// single-colour zones of SingleAlternate (rows the controller receives).
TEST_F(FseqExport, SingleColourZonesGiveOneLevelChannelPerRow) {
  const struct {
    FamilyMode mode;
    int lamps;
    std::uint32_t channels;
  } cases[] = {{FamilyMode::SingleBank, 4, 4}, {FamilyMode::SingleAlternate, 2, 6}};
  for (const auto& c : cases) {
    prepareHeadlessProject(project, 0, c.lamps);
    project.familyMode = c.mode;
    // Each cell's value, 10 + row, comes out as a single level byte, not split into colour
    // channels.
    for (std::uint32_t row = 0; row < c.channels; ++row) project.setCell(0, int(row), 0, CellColor(10 + row));
    project.setFrameTime(0, 0, 25, TimeUnit::Milliseconds);
    const FseqExportResult result = write("levels.fseq", 25, FseqCompression::Zstd, c.lamps);
    ASSERT_EQ(result.status, Status::Written) << result.reason;
    const Sequence s = read("levels.fseq");
    ASSERT_EQ(s.channels, c.channels);
    ASSERT_EQ(s.frames, 1u);
    for (std::uint32_t row = 0; row < c.channels; ++row) EXPECT_EQ(s.data[row], 10 + row) << "row " << row;
  }
}

// Seconds, a default time, a unit that cannot be used (keeps the hold before
// it), and a frame of 0 ms, which no step time falls in.
TEST_F(FseqExport, HoldsInSecondsAndDefaultTimesAndFramesNeverSeen) {
  project.initDefaultTimes();  // default 2 is 800 ms
  const FrameTime times[5] = {{1, TimeUnit::Seconds},
                              {2, TimeUnit::Default},
                              {5, 9},
                              {0, TimeUnit::Milliseconds},
                              {200, TimeUnit::Milliseconds}};
  for (int f = 0; f < 5; ++f) {
    project.setCell(0, 0, f, CellColor(f + 1));
    project.setFrameTime(0, f, times[f].value, times[f].unit);
  }
  ASSERT_EQ(write("holds.fseq", 200, FseqCompression::None).status, Status::Written);
  const Sequence s = read("holds.fseq");
  // At 200 ms steps: 1 s is 5 frames, default 2 is 4, unit 9 repeats the previous 800 ms for 4
  // more, 0 ms shows nothing and 200 ms one frame, 14 in all.
  const std::vector<int> shown = {0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 4};
  ASSERT_EQ(s.frames, shown.size());
  // Each frame's first channel is its red, f + 1, so it names the pattern frame shown.
  for (std::uint32_t i = 0; i < s.frames; ++i) EXPECT_EQ(s.frame(i)[0], shown[i] + 1) << "output frame " << i;
}

// Nothing is written, and a file already there stays as it was.
TEST_F(FseqExport, RefusalsWriteNothing) {
  project.setCell(0, 0, 0, 0xFF);
  const struct {
    int step;
    Status status;
  } steps[] = {{0, Status::BadStep}, {256, Status::BadStep}, {-25, Status::BadStep}};
  dir.write("kept.fseq", "the old sequence");
  for (const auto& c : steps) {
    const FseqExportResult result = write("kept.fseq", c.step, FseqCompression::Zstd);
    EXPECT_EQ(result.status, c.status) << c.step;
    EXPECT_NE(result.reason.find("1 to 255"), std::string::npos) << result.reason;
  }
  // Zone 1 of this project has nothing lit, so there is nothing to export.
  const FseqExportResult otherZone = write("kept.fseq", 25, FseqCompression::Zstd, 3, 1);
  EXPECT_EQ(otherZone.status, Status::NothingToPlay) << "zone 2 has no lit frame";
  // A sole frame held 0 ms falls in no step either.
  project.setFrameTime(0, 0, 0, TimeUnit::Milliseconds);
  const FseqExportResult noTime = write("kept.fseq", 25, FseqCompression::None);
  EXPECT_EQ(noTime.status, Status::NothingToPlay) << "its one frame is held 0 ms";
  EXPECT_EQ(dir.read("kept.fseq"), "the old sequence");
  // Only the old file is there: no refusal left a temporary.
  EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(FseqExport, WriteFailuresLeaveNoFileAndKeepAnOldOne) {
  project.setCell(0, 0, 0, 0xFF);
  // The missing folder is not created on the way.
  const FseqExportResult missing = write("no-folder/a.fseq", 25, FseqCompression::Zstd);
  EXPECT_EQ(missing.status, Status::WriteFailed);
  EXPECT_NE(missing.reason, "");
  EXPECT_FALSE(std::filesystem::exists(dir.file("no-folder")));

  std::filesystem::create_directory(dir.file("locked"));
  ::chmod(dir.file("locked").c_str(), 0555);
  const std::string lockedPath = dir.file("locked/a.fseq");
  // Mode 0555 forbids new files in the folder, but root ignores that, so the export runs without
  // root rights; the lambda gives an empty string only when the failure is reported and no file
  // appears.
  const std::string locked = runWithoutRootRights([&] {
    const FseqExportResult result = exportFseq(project, 0, 3, {}, lockedPath);
    if (result.status != Status::WriteFailed || result.reason.empty()) return std::string("not reported");
    return std::filesystem::exists(lockedPath) ? std::string("written") : std::string();
  });
  EXPECT_EQ(locked, "");
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("locked")));

  // Half-way: a long uncompressed zone past a small limit on file sizes.
  project.setFrameTime(0, 0, 60, TimeUnit::Seconds);
  dir.write("kept.fseq", "the old sequence");
  // The 60 s hold makes 21600 bytes of channels, over five times the limit, so the write fails
  // part-way.
  FseqExportResult halfWay;
  {
    // The limit lives only in this block, so the checks below run without it.
    const FileSizeLimit limit(4096);  // of 2400 frames of 9 bytes
    halfWay = write("kept.fseq", 25, FseqCompression::None);
  }
  EXPECT_EQ(halfWay.status, Status::WriteFailed);
  EXPECT_NE(halfWay.reason, "");
  // The failed write left the old contents untouched.
  EXPECT_EQ(dir.read("kept.fseq"), "the old sequence");
  EXPECT_EQ(filesInFolder(), 2) << "the locked folder and the old file, no temporary";
}

}  // namespace
}  // namespace hl::test
