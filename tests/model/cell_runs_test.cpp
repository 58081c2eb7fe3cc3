// Runs of a lamp's cells, as the pattern image encoder and reader use
// them: the same result as cell by cell, across chunk boundaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/project.h"

namespace hl::test {
namespace {

TEST(CellRuns, ReadAndWriteAgreeWithSingleCellsAcrossChunks) {
  Project project;
  const struct { int frame, count; } runs[] = {{0, 1}, {500, 30}, {511, 2}, {1000, 1200}, {kStoreFrames - 5, 5}};
  for (const auto& run : runs) {
    std::vector<CellColor> in(std::size_t(run.count));
    for (int i = 0; i < run.count; ++i) in[std::size_t(i)] = (i % 3 == 0) ? 0 : run.frame + i;
    project.writeCellRun(4, 7, run.frame, run.count, in.data());
    std::vector<CellColor> out(std::size_t(run.count), -1);
    project.readCellRun(4, 7, run.frame, run.count, out.data());
    EXPECT_EQ(out, in) << "run at " << run.frame;
    for (int i = 0; i < run.count; ++i) ASSERT_EQ(project.cell(4, 7, run.frame + i), in[std::size_t(i)]);
  }
}

TEST(CellRuns, ZerosAllocateNothingAndUnwrittenCellsReadZero) {
  Project project;
  const std::size_t before = project.memoryInUse();
  const std::vector<CellColor> zeros(2000, 0);
  project.writeCellRun(0, 0, 0, 2000, zeros.data());
  EXPECT_EQ(project.memoryInUse(), before);
  std::vector<CellColor> out(2000, -1);
  project.readCellRun(1, 0, 0, 2000, out.data());
  EXPECT_EQ(out, zeros);
}

TEST(CellRuns, LastNonZeroFrameSkipsUnwrittenStorage) {
  Project project;
  EXPECT_EQ(project.lastNonZeroFrame(2, 5, kStoreFrames), -1);
  project.setCell(2, 5, 700, 9);
  project.setCell(2, 5, 20000, 9);
  project.setCell(2, 5, 20001, 0);  // written, but black
  EXPECT_EQ(project.lastNonZeroFrame(2, 5, kStoreFrames), 20000);
  EXPECT_EQ(project.lastNonZeroFrame(2, 5, 20000), 700) << "frames from the end are not looked at";
  EXPECT_EQ(project.lastNonZeroFrame(2, 5, 700), -1);
  EXPECT_EQ(project.lastNonZeroFrame(2, 6, kStoreFrames), -1) << "lamps stay apart";
  project.setCell(2, 7, 0, 9);
  EXPECT_EQ(project.lastNonZeroFrame(2, 7, kStoreFrames), 0) << "frame 0 is found, not taken for none";
}

// Every shift against the same shift of a plain array, on a lamp lit in
// scattered stretches so that some chunks are unwritten, some full.
TEST(CellRuns, ShiftsMoveOneFrameLikeAPlainArray) {
  const struct { int frame0, frame1; } ranges[] = {
      {0, kStoreFrames - 1}, {100, 200}, {500, 1030}, {511, 512}, {0, 0}, {1536, 1600}, {1000, 1023}};
  auto lit = [](int frame) -> CellColor { return frame % 1500 < 600 && frame % 7 != 0 ? frame : 0; };
  for (const auto& range : ranges)
    for (const bool right : {true, false}) {
      SCOPED_TRACE(::testing::Message() << range.frame0 << ".." << range.frame1 << (right ? " right" : " left"));
      Project project;
      std::vector<CellColor> expected(kStoreFrames);
      for (int frame = 0; frame < kStoreFrames; ++frame) expected[std::size_t(frame)] = lit(frame);
      project.writeCellRun(1, 9, 0, kStoreFrames, expected.data());
      project.setCell(1, 10, range.frame0, 77);  // the next lamp does not move
      const auto first = expected.begin() + range.frame0, end = expected.begin() + range.frame1 + 1;
      if (right) std::shift_right(first, end, 1), *first = 0;
      else std::shift_left(first, end, 1), *(end - 1) = 0;
      project.shiftCells(1, 9, 9, range.frame0, range.frame1, right);
      std::vector<CellColor> lamp(kStoreFrames);
      project.readCellRun(1, 9, 0, kStoreFrames, lamp.data());
      EXPECT_EQ(lamp, expected);
      EXPECT_EQ(project.cell(1, 10, range.frame0), 77);
    }
}

TEST(CellRuns, ShiftingUnwrittenStorageAllocatesNothing) {
  Project project;
  project.setCell(0, 0, 2000, 5);
  const std::size_t before = project.memoryInUse();
  project.shiftCells(0, 0, 1023, 0, 1900, true);  // only black cells move
  project.shiftCells(0, 1, 1023, 0, kStoreFrames - 1, false);
  EXPECT_EQ(project.memoryInUse(), before);
  project.shiftCells(0, 0, 0, 1536, 2000, false);  // the lit cell moves into the chunk before
  EXPECT_EQ(project.cell(0, 0, 1999), 5);
  EXPECT_EQ(project.cell(0, 0, 2000), 0);
}

}  // namespace
}  // namespace hl::test
