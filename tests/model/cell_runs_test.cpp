// Runs of cells along a row, as the pattern image encoder and reader use
// them: the same result as cell by cell, across chunk boundaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/project.h"

namespace hl::test {
namespace {

TEST(CellRuns, ReadAndWriteAgreeWithSingleCellsAcrossChunks) {
  Project project;
  const struct { int column, count; } runs[] = {{0, 1}, {500, 30}, {511, 2}, {1000, 1200}, {kStoreColumns - 5, 5}};
  for (const auto& run : runs) {
    std::vector<CellColor> in(std::size_t(run.count));
    for (int i = 0; i < run.count; ++i) in[std::size_t(i)] = (i % 3 == 0) ? 0 : run.column + i;
    project.writeCellRun(4, 7, run.column, run.count, in.data());
    std::vector<CellColor> out(std::size_t(run.count), -1);
    project.readCellRun(4, 7, run.column, run.count, out.data());
    EXPECT_EQ(out, in) << "run at " << run.column;
    for (int i = 0; i < run.count; ++i) ASSERT_EQ(project.cell(4, 7, run.column + i), in[std::size_t(i)]);
  }
}

TEST(CellRuns, ZerosAllocateNothingAndUnwrittenCellsReadZero) {
  Project project;
  const std::size_t before = project.memoryInUse();
  const std::vector<CellColor> zeros(2000, 0);
  project.writeCellRun(0, 3, 2, 2000, zeros.data());
  EXPECT_EQ(project.memoryInUse(), before);
  std::vector<CellColor> out(2000, -1);
  project.readCellRun(1, 3, 2, 2000, out.data());
  EXPECT_EQ(out, zeros);
}

TEST(CellRuns, LastNonZeroColumnSkipsUnwrittenStorage) {
  Project project;
  EXPECT_EQ(project.lastNonZeroColumn(2, 5, kStoreColumns), -1);
  project.setCell(2, 5, 700, 9);
  project.setCell(2, 5, 20000, 9);
  project.setCell(2, 5, 20001, 0);  // written, but black
  EXPECT_EQ(project.lastNonZeroColumn(2, 5, kStoreColumns), 20000);
  EXPECT_EQ(project.lastNonZeroColumn(2, 5, 20000), 700) << "columns from the end are not looked at";
  EXPECT_EQ(project.lastNonZeroColumn(2, 5, 700), -1);
  EXPECT_EQ(project.lastNonZeroColumn(2, 6, kStoreColumns), -1) << "rows stay apart";
}

// Every shift against the same shift of a plain row, on a row lit in
// scattered stretches so that some chunks are unwritten, some full.
TEST(CellRuns, ShiftsMoveOneColumnLikeAPlainRow) {
  const struct { int column0, column1; } ranges[] = {
      {2, kStoreColumns - 1}, {100, 200}, {500, 1030}, {511, 512}, {0, 0}, {1536, 1600}, {1000, 1023}};
  auto lit = [](int column) -> CellColor { return column % 1500 < 600 && column % 7 != 0 ? column : 0; };
  for (const auto& range : ranges)
    for (const bool right : {true, false}) {
      SCOPED_TRACE(::testing::Message() << range.column0 << ".." << range.column1 << (right ? " right" : " left"));
      Project project;
      std::vector<CellColor> expected(kStoreColumns);
      for (int column = 0; column < kStoreColumns; ++column) expected[std::size_t(column)] = lit(column);
      project.writeCellRun(1, 9, 0, kStoreColumns, expected.data());
      project.setCell(1, 10, range.column0, 77);  // the next row does not move
      const auto first = expected.begin() + range.column0, end = expected.begin() + range.column1 + 1;
      if (right) std::shift_right(first, end, 1), *first = 0;
      else std::shift_left(first, end, 1), *(end - 1) = 0;
      project.shiftCells(1, 9, 9, range.column0, range.column1, right);
      std::vector<CellColor> row(kStoreColumns);
      project.readCellRun(1, 9, 0, kStoreColumns, row.data());
      EXPECT_EQ(row, expected);
      EXPECT_EQ(project.cell(1, 10, range.column0), 77);
    }
}

TEST(CellRuns, ShiftingUnwrittenStorageAllocatesNothing) {
  Project project;
  project.setCell(0, 3, 2000, 5);
  const std::size_t before = project.memoryInUse();
  project.shiftCells(0, 3, 1026, 2, 1900, true);  // only black cells move
  project.shiftCells(0, 4, 1026, 2, kStoreColumns - 1, false);
  EXPECT_EQ(project.memoryInUse(), before);
  project.shiftCells(0, 3, 3, 1536, 2000, false);  // the lit cell moves into the chunk before
  EXPECT_EQ(project.cell(0, 3, 1999), 5);
  EXPECT_EQ(project.cell(0, 3, 2000), 0);
}

}  // namespace
}  // namespace hl::test
