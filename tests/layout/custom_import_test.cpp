// Custom grids from the three foreign formats: the committed fixtures
// (made by fixtures/make_fixtures.py) and texts that must be refused.
#include <gtest/gtest.h>

#include <string>

#include "layout/custom_import.h"
#include "layout_text.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// Joins the build-supplied HL_LAYOUT_FIXTURES_DIR with a fixture name, so these tests read the
// committed files wherever the build puts them.
std::string fixture(const std::string& name) { return std::string(HL_LAYOUT_FIXTURES_DIR) + "/" + name; }

// Each case runs a fixture through importCustomLayout with the given lamp count and compares the
// printed grid or the refusal. The two past_count.csv cases show how the count matters: with 4,
// lamp 7 is refused, and with 0, the highest lamp named (7) becomes the count, so the same grid is
// accepted as "1 2/3 7".
TEST(CustomImport, FixturesOfEachFormatGiveTheirGridOrTheirProblem) {
  const struct {
    const char* file;
    int lamps;  // the pattern's lamp count, 0 for the highest named
    const char* expected;
  } cases[] = {
      {"gaps.csv", 0, "1 . 2 ./. . . ./. 3 . 5"},
      {"duplicate.csv", 0, "refused: lamp 2 appears twice (row 2, column 2)"},
      {"past_count.csv", 4, "refused: lamp 7 is past the lamp count 4 (row 2, column 2)"},
      {"past_count.csv", 0, "1 2/3 7"},
      {"grid.xmodel", 0, "1 . 2/. 3 ./4 . 5"},
      {"compressed.xmodel", 0, "1 . 2/. 3 ./4 . 5"},
      {"duplicate.xmodel", 0, "refused: lamp 3 appears twice (row 2, column 2)"},
      {"ledmap.json", 0, "1 . 2/. 3 ./5 . 4"},
      {"ledmap_row.json", 0, "3 2 . 1"},
      {"ledmap_duplicate.json", 0, "refused: lamp 2 appears twice (row 2, column 1)"},
      {"ledmap_past_count.json", 3, "refused: lamp 10 is past the lamp count 3 (row 1, column 3)"},
  };
  // The file name is streamed on failure, so a mismatch says which fixture broke.
  for (const auto& c : cases) EXPECT_EQ(gridText(importCustomLayout(fixture(c.file), c.lamps)), c.expected) << c.file;
}

// gaps.csv names lamps 1, 2, 3 and 5 but not 4. The default count is the highest lamp named, 5, so
// lamp 4 is in the chain with no cell. position() takes a zero-based index.
TEST(CustomImport, LampsMissingFromTheGridAreInTheChainButNotPlaced) {
  const LayoutResult gaps = importCustomLayout(fixture("gaps.csv"));
  ASSERT_TRUE(gaps.ok()) << gaps.problem;
  EXPECT_EQ(gaps.layout->lampCount(), 5);
  EXPECT_EQ(gaps.layout->position(3), std::nullopt);  // lamp 4
  // Lamp 5 sits in the third row's fourth cell, which gives x 3 and y 2: column first, then row,
  // both counted from zero.
  EXPECT_EQ(gaps.layout->position(4), (LampPoint{3, 2}));

  // A count of 8 lengthens the chain past the grid's highest lamp. Lamps 6 to 8 exist but are
  // unplaced, so index 7 (lamp 8) has no position.
  const LayoutResult longer = importCustomLayout(fixture("gaps.csv"), 8);
  ASSERT_TRUE(longer.ok());
  EXPECT_EQ(longer.layout->lampCount(), 8);
  EXPECT_EQ(longer.layout->position(7), std::nullopt);
}

// These texts go straight to parseCustomGrid with their kind, so no file or extension is involved.
// Every case must give no grid and exactly the worded problem.
TEST(CustomImport, TextsThatAreRefusedSayWhy) {
  const std::string wide(257 * 2 - 1, ',');  // 257 empty cells
  std::string tall;
  // There are 257 rows, each naming lamp 1. The expected problem is the row limit, not a repeated
  // lamp, so the row count is reported first.
  for (int row = 0; row < 257; ++row) tall += "1\n";
  const struct {
    CustomFileKind kind;
    std::string text;
    const char* problem;
  } cases[] = {
      {CustomFileKind::Csv, "1,x\n", "'x' is not a lamp number (row 1, column 2)"},
      {CustomFileKind::Csv, "1,-2\n", "'-2' is not a lamp number (row 1, column 2)"},
      {CustomFileKind::Csv, "", "the file holds no grid"},
      {CustomFileKind::Csv, wide, "row 1 has more than 256 cells"},
      {CustomFileKind::Csv, tall, "the grid has more than 256 rows"},
      {CustomFileKind::XModel, "<model CustomModel=\"1\"/>", "the root element is <model>, not <custommodel>"},
      {CustomFileKind::XModel, "<custommodel name=\"x\"/>",
       "the <custommodel> has neither CustomModel nor CustomModelCompressed"},
      {CustomFileKind::XModel, "<custommodel CustomModel=\"1", "not valid XML: unclosed token at line 1"},
      {CustomFileKind::XModel, "<!DOCTYPE x [<!ENTITY a \"1\">]><custommodel CustomModel=\"&a;\"/>",
       "the file declares a document type; an .xmodel has none"},
      {CustomFileKind::XModel, "<custommodel CustomModelCompressed=\"1,0\"/>", "'1,0' is not a lamp,row,column entry"},
      {CustomFileKind::XModel, "<custommodel CustomModelCompressed=\"1,0,0;2,0,0\"/>",
       "lamps 1 and 2 share a cell (row 1, column 1)"},
      {CustomFileKind::XModel, "<custommodel CustomModelCompressed=\"1,0,300\"/>",
       "lamp 1 lies outside the largest grid of 256 x 256 cells"},
      {CustomFileKind::LedMap, "{\"map\": [0, 1}", "not valid JSON: byte 14 is unexpected"},
      {CustomFileKind::LedMap, "[0, 1]", "a ledmap.json is an object with a \"map\" array"},
      {CustomFileKind::LedMap, "{\"map\": []}", "the map is empty"},
      {CustomFileKind::LedMap, "{\"map\": [0, 1, 2], \"width\": 2, \"height\": 2}",
       "the map holds 3 cells, not width x height = 4"},
      {CustomFileKind::LedMap, "{\"map\": [0], \"width\": 1}", "the map gives a width without a height"},
      {CustomFileKind::LedMap, "{\"map\": [0, \"1\"]}", "map entry \"1\" is not a lamp index (row 1, column 2)"},
      {CustomFileKind::LedMap, "{\"map\": [0, -2]}", "map entry -2 is not a lamp index (row 1, column 2)"},
      {CustomFileKind::LedMap, "{\"map\": [0], \"width\": 1000, \"height\": 1000}",
       "the map's width and height must be 1 to 256"},
      {CustomFileKind::LedMap, std::string(100, '[') + std::string(100, ']'),
       "the JSON is nested more than 64 levels deep"},
  };
  // Only the first 60 characters are streamed on failure, which keeps the long wide and tall texts
  // readable.
  for (const auto& c : cases) {
    const CustomGridRead read = parseCustomGrid(c.kind, c.text);
    EXPECT_FALSE(read.grid.has_value()) << c.text.substr(0, 60);
    EXPECT_EQ(read.problem, c.problem) << c.text.substr(0, 60);
  }
}

// parseCsvGrid accepts all three texts, and buildLayout then runs with lamp count 0. The first two
// are refused at build time: two rows of three empty cells, and a lamp past 1024. The third shows
// a byte-order mark, quotes and surrounding spaces removed.
TEST(CustomImport, AGridWithNoLampOrANumberPastTheLimitIsRefused) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {",,\n,,\n", "refused: the grid places no lamp"},
      {"1,1025\n", "refused: lamp 1025 is past the largest lamp count 1024 (row 1, column 2)"},
      {"\xEF\xBB\xBF\"1\", 2 \n", "1 2"},  // a byte-order mark, quotes and spaces
  };
  for (const auto& c : cases) {
    CustomGridRead read = parseCsvGrid(c.text);
    // This asserts that parsing succeeds, so any refusal expected here must come from buildLayout.
    ASSERT_TRUE(read.grid) << read.problem;
    EXPECT_EQ(gridText(buildLayout(CustomPlan{0, *read.grid})), c.expected);
  }
}

// The size limit holds even for content that would parse: kMaxCustomFileBytes + 1 commas are
// refused by size alone. The kind comes from the name, so valid CSV in a .txt file is refused.
// customFileKind matches "LEDMAP.JSON" in capitals inside a folder.
TEST(CustomImport, FilesAreBoundedBeforeTheyAreRead) {
  TempDir dir;
  dir.write("big.csv", std::string(kMaxCustomFileBytes + 1, ','));
  dir.write("grid.txt", "1,2\n");
  EXPECT_EQ(importCustomLayout(dir.file("big.csv")).problem, "the file is larger than 1024 KiB");
  EXPECT_EQ(importCustomLayout(dir.file("grid.txt")).problem, "not a custom grid file (.csv, .xmodel or ledmap .json)");
  // A missing file only has to be refused; its wording is not pinned down.
  EXPECT_FALSE(importCustomLayout(dir.file("missing.csv")).ok());
  EXPECT_EQ(customFileKind("A/LEDMAP.JSON"), CustomFileKind::LedMap);
}

}  // namespace
}  // namespace hl::test
