// Pattern files written and read a block at a time: the same bytes and
// cells as the whole images, and failures that keep the old file or leave
// the project untouched.
#include "formats/project_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "image_test_support.h"
#include "support/file_size_limit.h"
#include "support/project_content.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// 64 MB is far more than the roughly 2.2 MB zone 0 needs, so the frame capacity never limits the
// content below.
constexpr int kModel = 4;  // 64 MB: room for every frame below
constexpr int kLamps = 1024;

// Joins the images in order into the bytes a whole-image write would put in the file, so the
// block-written files can be compared against them.
std::string joined(const PatternFileImages& images) {
  std::string bytes;
  for (const PatternImage& image : images) bytes.append(image.begin(), image.end());
  return bytes;
}

// Zone 0 holds more than a read block and a write block (about 2.2 MB);
// zone 3 a few cells.
struct LargeProject : ::testing::Test {
  TempDir folder;
  Project project;
  // These inputs match the prepared model and lamp count, and every writer and encoder below gets
  // the same ones.
  EncoderInputs inputs = headlessInputs(kModel, kLamps);

  void SetUp() override {
    prepareHeadlessProject(project, kModel, kLamps);
    std::vector<CellColor> run(750);
    for (int lamp = 0; lamp < kLamps; ++lamp) {
      // Pseudo-random colours are masked to 24 bits, and the lowest bit is set so that no cell is
      // zero.
      for (std::size_t f = 0; f < run.size(); ++f) run[f] = CellColor((lamp * 7919 + int(f) * 104729) & 0xFFFFFF) | 1;
      // One run per lamp writes frames 0 to 749 of zone 0.
      project.writeCellRun(0, lamp, 0, int(run.size()), run.data());
    }
    project.setFrameTime(0, 700, 1234, TimeUnit::Milliseconds);
    paint(project, 3, 9, 40, kRed);
    paint(project, 3, 0, 2, kBlue);
    // Guards the premise if a constant changes: 750 frames at 3 + 3 × 1024 = 3075 bytes each give
    // 2,306,250 bytes plus the header, which is more than one read block.
    ASSERT_GT(kImageHeaderBytes + run.size() * (3 + 3 * kLamps), kReadBlockBytes);
  }
};

TEST_F(LargeProject, WrittenBlockByBlockAsTheWholeImages) {
  // One file per writer: all zones, zone 3 alone, and the export of zone 0. An empty string from a
  // writer means it succeeded.
  const std::string all = folder.file("all.Aled"), one = folder.file("zone4.led"), zkd = folder.file("zone1.ZKD");
  ASSERT_EQ(writeAllZonesFile(all, project, inputs), "");
  ASSERT_EQ(writeOneZoneFile(one, project, inputs, 3), "");
  ASSERT_EQ(writeExportFile(zkd, project, inputs, 0), "");
  // Each file must equal, byte for byte, the whole images its encoder gives.
  EXPECT_TRUE(folder.read("all.Aled") == joined(encodeAllZonesFile(project, inputs)));
  EXPECT_TRUE(folder.read("zone4.led") == joined(encodeOneZoneFile(project, inputs, 3)));
  EXPECT_TRUE(folder.read("zone1.ZKD") == joined(encodeExportFile(project, inputs, 0)));
}

TEST_F(LargeProject, ReadBlockByBlockAsFromMemory) {
  const std::string path = folder.file("all.Aled");
  ASSERT_EQ(writeAllZonesFile(path, project, inputs), "");
  // Both projects are prepared like the source; one is filled through the block reader and one
  // through the whole-file reader, and both must end up with the source's content.
  Project fromBlocks, whole;
  prepareHeadlessProject(fromBlocks, kModel, kLamps);
  prepareHeadlessProject(whole, kModel, kLamps);
  PatternFileBlocks blocks(path);
  ASSERT_EQ(blocks.status(), FileRead::Status::Ok);
  const PatternReadResult read = ReadPatternImages(fromBlocks, blocks, {PatternReadUse::AllZones, 0});
  ASSERT_FALSE(read.problem);
  ASSERT_FALSE(read.unreadable);
  EXPECT_EQ(read.headers.size(), 10u);
  ASSERT_EQ(readPatternFile(whole, path, {PatternReadUse::AllZones, 0}).status, PatternFileResult::Status::Read);
  EXPECT_EQ(contentOf(fromBlocks), contentOf(project));
  EXPECT_EQ(contentOf(whole), contentOf(project));
}

TEST_F(LargeProject, AFileThatShrinksWhileItIsReadChangesNothing) {
  const std::string path = folder.file("all.Aled");
  ASSERT_EQ(writeAllZonesFile(path, project, inputs), "");
  PatternFileBlocks blocks(path);
  // The blocks were opened at the full size, so the headers they promise now point past the file's
  // end.
  std::filesystem::resize_file(path, blocks.size() / 2);  // the later headers are gone
  Project target;
  prepareHeadlessProject(target, kModel, kLamps);
  const ProjectContent before = contentOf(target);
  // The shortfall counts as unreadable rather than as a problem, carries a reason, and must leave
  // the target exactly as it was.
  const PatternReadResult read = ReadPatternImages(target, blocks, {PatternReadUse::AllZones, 0});
  EXPECT_TRUE(read.unreadable);
  EXPECT_FALSE(read.problem);
  EXPECT_NE(blocks.reason(), "");
  EXPECT_EQ(contentOf(target), before);
}

TEST_F(LargeProject, AWriteThatFailsHalfWayKeepsTheOldFileAndLeavesNoTemporary) {
  folder.write("show.Aled", "the old pattern");
  std::string failure;
  {
    // The limit lasts only for this block, so the checks below read the files without it.
    const FileSizeLimit limit(1 << 20);  // the image of zone 0 is twice that
    failure = writeAllZonesFile(folder.file("show.Aled"), project, inputs);
  }
  EXPECT_NE(failure, "");
  EXPECT_EQ(folder.read("show.Aled"), "the old pattern");
  // Every directory entry is counted, so only the old file may remain.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
  EXPECT_EQ(files, 1) << "no temporary file left";
}

}  // namespace
}  // namespace hl::test
