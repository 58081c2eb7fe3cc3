// The workbook readers on workbooks made by a spreadsheet application, on
// packages put together here, and on damaged and foreign files.
#include "formats/workbook_reader.h"

#include <gtest/gtest.h>

#include "formats/workbook_palette.h"
#include "formats/workbook_xlsx.h"
#include "formats/workbook_xlsx_styles.h"
#include "support/repeated_sheet_workbook.h"
#include "support/temp_dir.h"
#include "support/workbook_files.h"

namespace hl {
namespace {

using test::fileBytes;
using test::spreadsheetFixture;

// Red sits in the low byte, so rgb(255, 0, 0) is 0x0000FF, the packing the stream test also checks
// as red.
constexpr CellColor rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }
// Wide enough to include the fixtures' far cell at row 50, column 50.
constexpr CellWindow kWide{60, 60};

// A read problem becomes a test failure and an empty sheet is returned, so the callers' checks
// fail cell by cell instead of stopping.
WorkbookSheet readFixture(const std::string& name, CellWindow window = kWide) {
  WorkbookRead read = readWorkbook(fileBytes(spreadsheetFixture(name)), window);
  if (read.problem) ADD_FAILURE() << name << ": " << describeWorkbookProblemEnglish(*read.problem);
  // std::move hands over the sheet held in the result instead of copying it.
  return read.sheet ? std::move(*read.sheet) : WorkbookSheet(CellWindow{});
}

TEST(WorkbookReader, StandardColoursOfBothFormats) {
  struct Case {
    long long row, column;
    int colorIndex;
    CellColor colour;
  };
  // The same cells are checked in both fixtures; kNoColorIndex with colour 0 marks a cell without
  // fill.
  const Case cases[] = {
      {1, 1, 3, rgb(255, 0, 0)},     {1, 2, 6, rgb(255, 255, 0)}, {1, 3, 7, rgb(255, 0, 255)},
      {1, 4, 45, rgb(255, 153, 0)},  {1, 6, 4, rgb(0, 255, 0)},   {1, 7, 5, rgb(0, 0, 255)},
      {1, 8, 9, rgb(128, 0, 0)},     {2, 2, 8, rgb(0, 255, 255)}, {50, 50, 5, rgb(0, 0, 255)},
      {1, 5, kNoColorIndex, 0},      {3, 1, kNoColorIndex, 0},    {2, 1, kNoColorIndex, 0},
  };
  // Both file formats must agree with this one table, cell by cell.
  for (const char* name : {"standard_colours.xls", "standard_colours.xlsx"}) {
    const WorkbookSheet sheet = readFixture(name);
    for (const Case& c : cases) {
      const CellFill fill = sheet.fill(c.row, c.column);
      EXPECT_EQ(fill.colorIndex, c.colorIndex) << name << " row " << c.row << " column " << c.column;
      EXPECT_EQ(fill.colour, c.colour) << name << " row " << c.row << " column " << c.column;
    }
  }
}

TEST(WorkbookReader, ColoursOutsideTheStandardPaletteArriveExactly) {
  // One colour per column in row 1, none of them in the standard palette.
  const CellColor expected[] = {rgb(0x12, 0x34, 0x56), rgb(0xC8, 0x64, 0x32), rgb(0x0A, 0x0B, 0x0C)};
  for (const char* name : {"custom_palette.xls", "custom_palette.xlsx"}) {
    const WorkbookSheet sheet = readFixture(name);
    for (int column = 1; column <= 3; ++column) {
      const CellFill fill = sheet.fill(1, column);
      EXPECT_EQ(fill.colour, expected[column - 1]) << name << " column " << column;
      // The colour arrives exact, while the index still lands among the 56 standard entries.
      EXPECT_TRUE(fill.colorIndex >= 1 && fill.colorIndex <= 56) << name;
    }
    // A standard colour next to the custom ones is still read as plain red.
    EXPECT_EQ(sheet.fill(2, 1).colour, rgb(255, 0, 0)) << name;
  }
}

TEST(WorkbookReader, KeepsOnlyTheWindow) {
  for (const char* name : {"wide_300_columns.xls", "wide_300_columns.xlsx"}) {
    const WorkbookSheet sheet = readFixture(name, CellWindow{1, 250});
    EXPECT_EQ(sheet.fill(1, 250).colour, rgb(255, 0, 0)) << name;
    EXPECT_FALSE(sheet.fill(1, 251).filled()) << name << ": column 251 lies outside the window";
    // This window starts elsewhere, yet fill still takes sheet coordinates, so column 251 is read
    // here.
    const WorkbookSheet shifted = readFixture(name, CellWindow{1, 6, 1, 249});
    EXPECT_EQ(shifted.fill(1, 250).colour, rgb(255, 0, 0)) << name;
    EXPECT_EQ(shifted.fill(1, 251).colour, rgb(255, 255, 0)) << name;
    EXPECT_FALSE(shifted.fill(1, 248).filled()) << name;
  }
}

// The minimal entries of an .xlsx whose first sheet has cells A1..D1 in the
// formats 1..4 of styles, with the given theme entry (none when empty).
std::vector<std::pair<std::string, std::string>> packageEntries(const std::string& fills, const std::string& theme,
                                                              const std::string& indexedColours = "") {
  // The default SpreadsheetML namespace, declared on each root element built below.
  const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  // The sheet target is relative to the workbook part while the styles target is absolute from the
  // package root, so the reader must resolve both forms.
  std::string rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Type=\"" + rel + "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                     "<Relationship Id=\"rId2\" Type=\"" + rel + "styles\" Target=\"/xl/styles.xml\"/>";
  // The theme relationship exists only when a theme is given, and so does its entry, added at the
  // end.
  if (!theme.empty()) rels += "<Relationship Id=\"rId3\" Type=\"" + rel + "theme\" Target=\"theme/theme1.xml\"/>";
  rels += "</Relationships>";
  std::vector<std::pair<std::string, std::string>> entries = {
      {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                      "<Relationship Id=\"rId1\" Type=\"" + rel + "officeDocument\" Target=\"xl/workbook.xml\"/>"
                      "</Relationships>"},
      {"xl/workbook.xml", "<workbook " + ns + " xmlns:r=\"" + rel.substr(0, rel.size() - 1) +
                              "\"><sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels", rels},
      {"xl/styles.xml", "<styleSheet " + ns + ">" + indexedColours + "<fills>" + fills +
                            "</fills><cellXfs><xf fillId=\"0\"/><xf fillId=\"1\"/><xf fillId=\"2\"/><xf fillId=\"3\"/>"
                            "<xf fillId=\"4\"/></cellXfs></styleSheet>"},
      {"xl/worksheets/sheet1.xml", "<worksheet " + ns + "><sheetData><row r=\"1\"><c r=\"A1\" s=\"1\"/>"
                                   "<c r=\"B1\" s=\"2\"/><c r=\"C1\" s=\"3\"/><c s=\"4\"/></row></sheetData></worksheet>"},
  };
  if (!theme.empty()) entries.push_back({"xl/theme/theme1.xml", theme});
  return entries;
}

// A solid fill whose foreground takes the given attributes, such as theme="4" or rgb="FF102030".
std::string solid(const std::string& colour) {
  return "<fill><patternFill patternType=\"solid\"><fgColor " + colour + "/></patternFill></fill>";
}

// Writes the entries as a zip in a temporary folder and reads the bytes back through readWorkbook,
// as a user's file would be.
WorkbookRead readEntries(const std::vector<std::pair<std::string, std::string>>& entries, CellWindow window = kWide) {
  test::TempDir dir;
  test::writeZip(dir.file("book.xlsx"), entries);
  return readWorkbook(fileBytes(dir.file("book.xlsx")), window);
}

TEST(WorkbookReader, ThemeIndexedAndRgbFillsOfAnXlsx) {
  const std::string theme =
      "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:themeElements><a:clrScheme>"
      "<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1><a:lt1><a:srgbClr val=\"FFFFFF\"/></a:lt1>"
      "<a:dk2><a:srgbClr val=\"1F497D\"/></a:dk2><a:lt2><a:srgbClr val=\"EEECE1\"/></a:lt2>"
      "<a:accent1><a:srgbClr val=\"204080\"/></a:accent1></a:clrScheme></a:themeElements></a:theme>";
  // Fills 0 to 4 are: none, theme 4, theme 4 tinted by 0.5, indexed 10, and an explicit ARGB
  // colour.
  const std::string fills = "<fill><patternFill patternType=\"none\"/></fill>" + solid("theme=\"4\"") +
                            solid("theme=\"4\" tint=\"0.5\"") + solid("indexed=\"10\"") + solid("rgb=\"FF102030\"");
  // With no indexed colour list given, the standard palette applies.
  const WorkbookRead read = readEntries(packageEntries(fills, theme));
  ASSERT_TRUE(read.sheet) << describeWorkbookProblemEnglish(*read.problem);
  // Theme index 4 resolves to accent1. For the tint, 0x204080 has lightness (0x80 + 0x20) / 2 /
  // 255 ≈ 0.31, and halfway to white gives 0.31 + 0.69 × 0.5 ≈ 0.66, which 0x7396DC has: (0xDC +
  // 0x73) / 2 / 255 ≈ 0.66.
  EXPECT_EQ(read.sheet->fill(1, 1).colour, rgb(0x20, 0x40, 0x80)) << "accent 1 of the workbook's theme";
  // Lightness 0.31 taken halfway to white, hue and saturation kept.
  EXPECT_EQ(read.sheet->fill(1, 2).colour, rgb(0x73, 0x96, 0xDC)) << "accent 1 lightened by half";
  // Indexed 10 is read as standard colour index 3.
  EXPECT_EQ(read.sheet->fill(1, 3).colorIndex, 3);
  EXPECT_EQ(read.sheet->fill(1, 3).colour, rgb(255, 0, 0));
  // The alpha byte FF is dropped from the ARGB value, leaving 0x102030.
  EXPECT_EQ(read.sheet->fill(1, 4).colour, rgb(0x10, 0x20, 0x30)) << "a cell without a reference follows C1";
  EXPECT_EQ(read.sheet->fill(1, 4).colorIndex, 56) << "the nearest standard colour, dark grey";
}

TEST(WorkbookReader, AnXlsxWithItsOwnPaletteUsesIt) {
  // 64 indexed colours, all black except entry 10.
  std::string colours = "<colors><indexedColors>";
  for (int i = 0; i < 64; ++i) colours += i == 10 ? "<rgbColor rgb=\"FF0A0B0C\"/>" : "<rgbColor rgb=\"FF000000\"/>";
  colours += "</indexedColors></colors>";
  // Only fill 1, used by A1, matters here; the bare fills keep the list at five.
  const std::string fills = "<fill/>" + solid("indexed=\"10\"") + "<fill/><fill/><fill/>";
  const WorkbookRead read = readEntries(packageEntries(fills, "", colours));
  ASSERT_TRUE(read.sheet);
  // The index stays 3, as with the standard palette, while the colour comes from the package's own
  // entry 10.
  EXPECT_EQ(read.sheet->fill(1, 1).colorIndex, 3);
  EXPECT_EQ(read.sheet->fill(1, 1).colour, rgb(10, 11, 12));
}

TEST(WorkbookReader, RowAndColumnFormatsOfAnXlsx) {
  // Fill 1 is red and fill 3 is blue, the two formats the replaced sheet uses.
  const std::string fills = "<fill/>" + solid("rgb=\"FFFF0000\"") + "<fill/>" + solid("rgb=\"FF0000FF\"") + "<fill/>";
  auto entries = packageEntries(fills, "");
  // The replaced sheet gives columns B and C format 1, row 2 format 3, and B2 no s attribute, so
  // B2 gets format 0 with no fill. It also has no namespace and must still be read.
  for (auto& [name, content] : entries)
    if (name == "xl/worksheets/sheet1.xml")
      content = "<worksheet><cols><col min=\"2\" max=\"3\" style=\"1\"/></cols><sheetData>"
                "<row r=\"2\" s=\"3\" customFormat=\"1\"><c r=\"B2\"/></row></sheetData></worksheet>";
  const WorkbookRead read = readEntries(entries);
  ASSERT_TRUE(read.sheet) << describeWorkbookProblemEnglish(*read.problem);
  const struct {
    long long row, column;
    CellColor colour;
    const char* what;
  } cases[] = {{1, 2, rgb(255, 0, 0), "column B"},        {5, 3, rgb(255, 0, 0), "column C"},
               {1, 4, 0, "column D has no format"},        {2, 1, rgb(0, 0, 255), "row 2"},
               {2, 3, rgb(0, 0, 255), "row before column"}, {2, 2, 0, "B2's own format"}};
  // The expected order is a cell's own format, then its row's, then its column's.
  for (const auto& c : cases) EXPECT_EQ(read.sheet->fill(c.row, c.column).colour, c.colour) << c.what;
}

// Keeping more than the size leaves the bytes unchanged.
std::vector<std::uint8_t> truncated(std::vector<std::uint8_t> bytes, std::size_t keep) {
  bytes.resize(std::min(bytes.size(), keep));
  return bytes;
}

// Inverts one byte; at() throws if the offset lies past the end.
std::vector<std::uint8_t> flipped(std::vector<std::uint8_t> bytes, std::size_t at) {
  bytes.at(at) ^= 0xFF;
  return bytes;
}

// The top byte is widened to 32 bits before shifting, since a byte promoted to int and shifted by
// 24 could pass the sign bit.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

// The compound file with one sector's chain entry set to value.
std::vector<std::uint8_t> withChainEntry(std::vector<std::uint8_t> bytes, std::uint32_t sector, std::uint32_t value) {
  // The sector size is 2 to the power of the 16-bit value at offset 30, so 9 gives 512 bytes. Only
  // sectors whose entry falls in the first allocation-table sector can be reached this way.
  const std::size_t sectorSize = std::size_t(1) << (bytes[30] | bytes[31] << 8);
  const std::size_t fatSector = le32(bytes, 76);  // the first sector of the allocation table
  // Sectors are counted after the 512-byte header. With 512-byte sectors and the table in sector
  // 0, the entry of sector 1 sits at 512 + 0 + 4 = 516.
  const std::size_t at = 512 + fatSector * sectorSize + sector * 4;
  for (int i = 0; i < 4; ++i) bytes.at(at + std::size_t(i)) = std::uint8_t(value >> (8 * i));
  return bytes;
}

TEST(WorkbookReader, RefusesDamagedAndForeignFiles) {
  const auto xls = fileBytes(spreadsheetFixture("standard_colours.xls"));
  const auto xlsx = fileBytes(spreadsheetFixture("standard_colours.xlsx"));
  // Plain text carries neither the compound-file nor the zip signature.
  const std::string text = "just some text\n";
  // The root directory's first sector: its chain is the first one followed.
  const std::uint32_t directory = le32(xls, 48);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    WorkbookProblemKind kind;
  };
  // Pointing the directory's chain entry at its own sector makes a loop, and the other value
  // points far past the file's end.
  const Case cases[] = {
      {"empty file", {}, WorkbookProblemKind::NotAWorkbook},
      {"text file", {text.begin(), text.end()}, WorkbookProblemKind::NotAWorkbook},
      {"compound file cut short", truncated(xls, 1500), WorkbookProblemKind::Damaged},
      {"compound file header only", truncated(xls, 512), WorkbookProblemKind::Damaged},
      {"sector chain that loops", withChainEntry(xls, directory, directory), WorkbookProblemKind::Damaged},
      {"sector chain that leaves the file", withChainEntry(xls, directory, 0x00FFFFF0), WorkbookProblemKind::Damaged},
      {"zip cut short", truncated(xlsx, xlsx.size() / 2), WorkbookProblemKind::Damaged},
      {"zip with a damaged entry", flipped(xlsx, 200), WorkbookProblemKind::Damaged},
      {"zip without a workbook", {}, WorkbookProblemKind::NotAWorkbook},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = c.bytes;
    // This case needs a written zip, so its empty bytes are replaced here.
    if (std::string(c.what) == "zip without a workbook") {
      test::TempDir dir;
      // The zip holds only a text entry and none of the workbook parts.
      test::writeZip(dir.file("a.zip"), {{"readme.txt", "hello"}});
      bytes = fileBytes(dir.file("a.zip"));
    }
    const WorkbookRead read = readWorkbook(bytes, kWide);
    // Every refusal must give a problem and no sheet.
    ASSERT_TRUE(read.problem) << c.what;
    EXPECT_FALSE(read.sheet) << c.what;
    EXPECT_EQ(read.problem->kind, c.kind) << c.what << ": " << describeWorkbookProblemEnglish(*read.problem);
  }
}

std::string repeated(const std::string& piece, std::size_t count) {
  std::string text;
  // Reserving once lets large counts such as kMaxCellFormats + 1 pieces be appended without
  // repeated growth.
  text.reserve(piece.size() * count);
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

TEST(WorkbookReader, RefusesBrokenPackageEntries) {
  const std::string fills = "<fill/>" + solid("rgb=\"FFFF0000\"") + "<fill/><fill/><fill/>";
  // Builds the valid package with one entry's content replaced; a name not present changes
  // nothing.
  auto entries = [&](const std::string& name, const std::string& content) {
    auto p = packageEntries(fills, "");
    for (auto& [n, c] : p)
      if (n == name) c = content;
    return p;
  };
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> entries;
    WorkbookProblemKind kind;
  };
  // Each case breaks one rule: unclosed elements, style 9 beyond the five formats, a cell A2
  // inside row 1, an empty sheet list, a styles root that is not styleSheet, a document type
  // declaration, and one element past the limit in cellXfs or in fills.
  const Case cases[] = {
      {"sheet that is not XML", entries("xl/worksheets/sheet1.xml", "<worksheet><sheetData><row>"), WorkbookProblemKind::Damaged},
      {"cell of a format that does not exist",
       entries("xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" s=\"9\"/></row></sheetData></worksheet>"),
       WorkbookProblemKind::Damaged},
      {"cell reference outside its row",
       entries("xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\"><c r=\"A2\"/></row></sheetData></worksheet>"),
       WorkbookProblemKind::Damaged},
      {"workbook without sheets", entries("xl/workbook.xml", "<workbook><sheets/></workbook>"), WorkbookProblemKind::NoSheet},
      {"styles that are no style sheet", entries("xl/styles.xml", "<other/>"), WorkbookProblemKind::Damaged},
      {"sheet with a document type declaration",
       entries("xl/worksheets/sheet1.xml", "<!DOCTYPE worksheet [<!ENTITY a \"aaaa\">]><worksheet>&a;</worksheet>"),
       WorkbookProblemKind::Damaged},
      {"more cell formats than a style sheet may hold",
       entries("xl/styles.xml", "<styleSheet><cellXfs>" + repeated("<xf/>", kMaxCellFormats + 1) + "</cellXfs></styleSheet>"),
       WorkbookProblemKind::TooLarge},
      {"more fills than a style sheet may hold",
       entries("xl/styles.xml", "<styleSheet><fills>" + repeated("<fill/>", kMaxCellFormats + 1) + "</fills></styleSheet>"),
       WorkbookProblemKind::TooLarge},
  };
  for (const Case& c : cases) {
    // Every case goes through a freshly written zip, so the failure comes from the package reader
    // itself.
    const WorkbookRead read = readEntries(c.entries);
    ASSERT_TRUE(read.problem) << c.what;
    EXPECT_EQ(read.problem->kind, c.kind) << c.what << ": " << describeWorkbookProblemEnglish(*read.problem);
  }
}

TEST(WorkbookReader, RefusesASheetEntryLargerThanAllowedBeforeUnpackingIt) {
  test::TempDir dir;
  // The sheet is built from its opening tag, kMaxSheetXmlBytes spaces and its closing tag, so its
  // text is larger than the limit by the tags' length.
  test::writeRepeatedSheetWorkbook(dir.file("book.xlsx"), {"<worksheet>", " ", kMaxSheetXmlBytes, "</worksheet>"});
  const WorkbookRead read = readWorkbook(fileBytes(dir.file("book.xlsx")), kWide);
  ASSERT_TRUE(read.problem);
  // The refusal must be TooLarge rather than Damaged, reported from the entry's size.
  EXPECT_EQ(read.problem->kind, WorkbookProblemKind::TooLarge) << describeWorkbookProblemEnglish(*read.problem);
}

}  // namespace
}  // namespace hl
