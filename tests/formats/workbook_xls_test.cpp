// The compound file around a 97-2003 workbook: its sector table, bounded by
// the file before anything is copied, both sector sizes, and a workbook
// stream padded after its last record.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "formats/workbook_compound_check.h"
#include "formats/workbook_xls.h"
#include "support/compound_files.h"
#include "support/workbook_files.h"

namespace hl {
namespace {

using test::CompoundBytes;
using test::SectorTableLayout;

// One 60 by 60 window serves every read and every fill comparison below.
constexpr CellWindow kWide{60, 60};

TEST(CompoundFileCheck, RefusesASectorTableThatRepeatsASectorOrOutgrowsTheFile) {
  struct Case {
    const char* what;
    SectorTableLayout layout;
    bool sound;
  };
  const Case cases[] = {
      {"one table sector", {}, true},
      {"two table sectors, the second in a location sector", {9, 8, 2, {0}, {1}, {2}}, true},
      {"header naming a sector twice", {9, 8, 2, {0, 0}, {}, {}}, false},
      {"location sector naming a sector twice", {9, 8, 3, {0}, {1}, {2, 0}}, false},
      {"location sector naming the header's sector", {9, 8, 2, {2}, {1}, {2}}, false},
      {"location sector naming itself", {9, 8, 2, {0}, {1}, {1}}, false},
      {"more table sectors declared than the file has", {9, 4, 6, {0, 0, 0, 0, 0, 0}, {}, {}}, false},
      {"more table sectors declared than listed", {9, 8, 3, {0, 1}, {}, {}}, false},
      {"no table sector", {9, 8, 0, {}, {}, {}}, false},
      {"table sector past the file's end", {9, 8, 1, {8}, {}, {}}, false},
  };
  // Each layout is tried with 512-byte and 4096-byte sectors by overwriting its shift (1 << 9 and
  // 1 << 12).
  for (unsigned shift : {9u, 12u}) {
    for (const Case& c : cases) {
      SectorTableLayout layout = c.layout;
      layout.sectorShift = shift;
      // compoundFileDamage returns a description when the file is damaged and nothing when it is
      // sound, so !damage is compared with the case's sound flag.
      const auto damage = compoundFileDamage(test::compoundFileWithTable(layout));
      EXPECT_EQ(!damage, c.sound) << c.what << " with " << (1u << shift) << "-byte sectors: "
                                  << damage.value_or("sound");
    }
  }
}

TEST(CompoundFileCheck, RefusesATableListingOneSectorOverAndOver) {
  for (unsigned shift : {9u, 12u}) {
    // For both sector sizes, a table that names the same sector over and over must be reported as
    // damage.
    const auto damage = compoundFileDamage(test::compoundFileRepeatingItsTable(shift, 256 << 10));
    EXPECT_TRUE(damage) << (1u << shift) << "-byte sectors";
  }
}

// The first sheet's fills, as far as the window reaches, equal.
void expectSameFills(const WorkbookSheet& a, const WorkbookSheet& b, const std::string& what) {
  // Both sheets are compared cell by cell over the whole window, on palette index and on colour.
  // ASSERT stops at the first cell that differs.
  for (long long row = 1; row <= kWide.rows; ++row)
    for (long long column = 1; column <= kWide.columns; ++column) {
      ASSERT_EQ(a.fill(row, column).colorIndex, b.fill(row, column).colorIndex) << what << " " << row << "," << column;
      ASSERT_EQ(a.fill(row, column).colour, b.fill(row, column).colour) << what << " " << row << "," << column;
    }
}

// The members depend on declaration order: stream and expected are both built from original, so
// original must be declared first.
struct XlsContainer : ::testing::Test {
  const CompoundBytes original = test::fileBytes(test::spreadsheetFixture("custom_palette.xls"));
  const CompoundBytes stream = test::workbookStreamOf(original);
  const WorkbookRead expected = readXlsWorkbook(original, kWide);
  void SetUp() override { ASSERT_TRUE(expected.sheet); }

  void expectReadsLikeTheOriginal(const CompoundBytes& file, const std::string& what) const {
    // The container check runs first, so a bad container is reported with its own description
    // before any read is tried.
    ASSERT_FALSE(compoundFileDamage(file)) << what << ": " << *compoundFileDamage(file);
    const WorkbookRead read = readXlsWorkbook(file, kWide);
    ASSERT_TRUE(read.sheet) << what << ": " << describeWorkbookProblemEnglish(*read.problem);
    expectSameFills(*read.sheet, *expected.sheet, what);
  }
};

TEST_F(XlsContainer, BothSectorSizesReadLikeTheOriginal) {
  // The stream is short, so kept in short sectors; four-byte runs of zeros
  // read as empty records and make it long enough for whole sectors.
  CompoundBytes longStream = stream;
  // 4100 zeros make the stream long enough to be kept in whole sectors rather than short ones.
  longStream.resize(stream.size() + 4100, 0);
  const std::pair<std::string, const CompoundBytes*> streams[] = {{" (short sectors)", &stream},
                                                                   {" (whole sectors)", &longStream}};
  for (const auto& [kept, s] : streams) {
    const CompoundBytes version3 = test::compoundFileOf(*s, 512);
    const CompoundBytes version4 = test::compoundFileOf(*s, 4096);
    // Byte 26 of a compound file header holds the major version, and byte 30 holds the sector
    // shift (12 for 4096 bytes).
    ASSERT_EQ(version4.at(26), 4) << "version 4";
    ASSERT_EQ(version4.at(30), 12) << "4096-byte sectors";
    expectReadsLikeTheOriginal(version3, "512-byte sectors" + kept);
    expectReadsLikeTheOriginal(version4, "4096-byte sectors" + kept);
  }
}

TEST_F(XlsContainer, ZerosAfterTheLastRecordAreNotRecords) {
  // When the stream size is already a multiple of 4096, this is a full 4096 and not 0. With a size
  // of 1000 it is 3096.
  const std::size_t toNextBlock = 4096 - stream.size() % 4096;
  // One to three zeros are shorter than a record header, and four zeros make one empty record. The
  // other paddings end on a 4096 boundary, cross one, or run 2 bytes past a further block.
  for (std::size_t padding : {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(4), std::size_t(4097),
                              toNextBlock, toNextBlock + 4096 + 2}) {
    CompoundBytes padded = stream;
    padded.resize(stream.size() + padding, 0);
    // Each padded stream is wrapped in both sector sizes, and each must read like the unpadded
    // original.
    for (unsigned sectorBytes : {512u, 4096u})
      expectReadsLikeTheOriginal(test::compoundFileOf(padded, sectorBytes),
                                 std::to_string(padding) + " zeros in " + std::to_string(sectorBytes) + "-byte sectors");
  }
}

}  // namespace
}  // namespace hl
