// The workbook stream of a 97-2003 workbook, built record by record.
#include "formats/workbook_biff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace hl {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes little-endian: put16(b, 0x1234) appends 0x34 then 0x12, and bits above 16 are dropped.
void put16(Bytes& b, unsigned v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}
// Writes the low half first, so put32(b, 0x12345678) appends 78 56 34 12.
void put32(Bytes& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// A record is its 16-bit type, its 16-bit data length, then the data.
Bytes record(unsigned type, const Bytes& data) {
  Bytes r;
  put16(r, type);
  put16(r, unsigned(data.size()));
  r.insert(r.end(), data.begin(), data.end());
  return r;
}

// Writes version and kind, zero-padded to 16 data bytes; stream() uses kind 0x0005 for the globals
// and 0x0010 for the sheet.
Bytes bof(unsigned version, unsigned kind) {
  Bytes d;
  put16(d, version);
  put16(d, kind);
  d.resize(16, 0);
  return record(0x0809, d);
}

// A cell format with the given pattern and pattern / background colours.
Bytes xf(unsigned pattern, unsigned foreground, unsigned background) {
  // The fill fields follow 14 zero bytes: the pattern sits in the top six bits of a 32-bit word,
  // then the foreground in bits 0–6 and the background in bits 7–13 of a 16-bit word. xf(1, 10,
  // 65) writes 0x04000000 and 0x208A.
  Bytes d(14, 0);
  put32(d, pattern << 26);
  put16(d, foreground | background << 7);
  return record(0x00E0, d);
}

// Rows and columns count from zero here; blank(0, 0, 1) is read back as fill(1, 1).
Bytes blank(unsigned row, unsigned column, unsigned format) {
  Bytes d;
  put16(d, row);
  put16(d, column);
  put16(d, format);
  return record(0x0201, d);
}

// One format per column from first onward, closed by the last column's number; mulBlank(1, 0, {1,
// 0, 2}) ends with 2.
Bytes mulBlank(unsigned row, unsigned first, const std::vector<unsigned>& formats) {
  Bytes d;
  put16(d, row);
  put16(d, first);
  for (unsigned f : formats) put16(d, f);
  put16(d, first + unsigned(formats.size()) - 1);
  return record(0x00BE, d);
}

// A count of 56, then four bytes per colour. Only entry 2 is set, the entry behind palette index
// 10 and colour index 3.
Bytes palette(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Bytes d;
  put16(d, 56);
  for (int i = 0; i < 56; ++i) d.insert(d.end(), {std::uint8_t(i == 2 ? r : 0), std::uint8_t(i == 2 ? g : 0),
                                                  std::uint8_t(i == 2 ? b : 0), 0});
  return record(0x0092, d);
}

Bytes eof() { return record(0x000A, {}); }

// With sheetEnds false the sheet's end record is left out. A nonzero sheetOffsetShift makes the
// globals point away from where the sheet really starts.
struct StreamPieces {
  Bytes globalsExtra;  // after the cell formats
  Bytes cells;
  bool sheetEnds = true;
  long sheetOffsetShift = 0;
};

// Globals with cell formats 0 (no fill), 1 (solid, palette index 10 = colour
// index 3), 2 (hatched on palette index 13 = colour index 6), 3 (solid,
// automatic colour), then one sheet holding the cells.
Bytes stream(const StreamPieces& p) {
  Bytes globals = bof(0x0600, 0x0005);
  // Formats 0 to 3 in the order described above; the tests refer to them by these positions.
  for (const Bytes& x : {xf(0, 0, 0), xf(1, 10, 65), xf(3, 8, 13), xf(1, 64, 65)}) globals.insert(globals.end(), x.begin(), x.end());
  globals.insert(globals.end(), p.globalsExtra.begin(), p.globalsExtra.end());
  // The sheet entry's position field can only be filled once the globals' full size is known, so
  // its start is remembered here.
  const std::size_t sheetEntryAt = globals.size();
  Bytes entry(8, 0);
  // This is the header of an 8-byte entry whose first four data bytes hold the sheet's offset
  // within the stream.
  globals.insert(globals.end(), {0x85, 0x00, 8, 0});
  globals.insert(globals.end(), entry.begin(), entry.end());
  const Bytes end = eof();
  globals.insert(globals.end(), end.begin(), end.end());
  // The sheet begins right after the globals' end record; adding the shift here lets a test
  // misplace it.
  const std::uint32_t sheetAt = std::uint32_t(long(globals.size()) + p.sheetOffsetShift);
  // Writes the offset little-endian just past the entry's 4-byte header.
  for (int i = 0; i < 4; ++i) globals[sheetEntryAt + 4 + std::size_t(i)] = std::uint8_t(sheetAt >> (8 * i));
  Bytes sheet = bof(0x0600, 0x0010);
  sheet.insert(sheet.end(), p.cells.begin(), p.cells.end());
  if (p.sheetEnds) {
    sheet.insert(sheet.end(), end.begin(), end.end());
  }
  globals.insert(globals.end(), sheet.begin(), sheet.end());
  return globals;
}

Bytes cat(std::initializer_list<Bytes> pieces) {
  Bytes all;
  for (const Bytes& p : pieces) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Cells beyond this window, such as blank(20, 20, 1), are not kept, yet their formats are still
// checked, as RefusesBrokenStreams shows.
constexpr CellWindow kWindow{10, 10};

TEST(WorkbookStream, FillsOfCellsThroughTheirFormats) {
  // Row 1 holds formats 1, 2 and 3; row 2 holds the run 1, 0, 2.
  const Bytes bytes = stream({{}, cat({blank(0, 0, 1), blank(0, 1, 2), blank(0, 2, 3), mulBlank(1, 0, {1, 0, 2}),
                                       blank(20, 20, 1)})});
  const WorkbookRead read = readBiffWorkbookStream(bytes, kWindow);
  ASSERT_TRUE(read.sheet) << describeWorkbookProblemEnglish(*read.problem);
  const WorkbookSheet& s = *read.sheet;
  EXPECT_EQ(s.fill(1, 1).colorIndex, 3);
  EXPECT_EQ(s.fill(1, 1).colour, 0x0000FFu) << "red";
  EXPECT_EQ(s.fill(1, 2).colorIndex, 6) << "a hatched fill shows its background";
  EXPECT_FALSE(s.fill(1, 3).filled()) << "automatic colour";
  EXPECT_EQ(s.fill(2, 1).colorIndex, 3);
  EXPECT_FALSE(s.fill(2, 2).filled());
  EXPECT_EQ(s.fill(2, 3).colorIndex, 6);
}

Bytes columnFormat(unsigned first, unsigned last, unsigned format) {
  Bytes d;
  // First and last column, then a width, the format and an options field, padded to 12 data bytes.
  for (unsigned v : {first, last, 2000u, format, 0u}) put16(d, v);
  d.resize(12, 0);
  return record(0x007D, d);
}

Bytes rowFormat(unsigned row, unsigned format) {
  Bytes d;
  // The last of the eight fields carries the row's format.
  for (unsigned v : {row, 0u, 256u, 255u, 0u, 0u, 0x180u, format}) put16(d, v);
  return record(0x0208, d);
}

TEST(WorkbookStream, RowFormatsOverColumnFormatsUnderCellFormats) {
  // Columns B and C get format 2, row 4 gets format 1, and A4 gets its own format 0.
  const Bytes bytes = stream({{}, cat({columnFormat(1, 2, 2), rowFormat(3, 1), blank(3, 0, 0)})});
  const WorkbookRead read = readBiffWorkbookStream(bytes, kWindow);
  ASSERT_TRUE(read.sheet) << describeWorkbookProblemEnglish(*read.problem);
  const WorkbookSheet& s = *read.sheet;
  EXPECT_FALSE(s.fill(1, 1).filled()) << "column A has no format";
  EXPECT_EQ(s.fill(1, 2).colorIndex, 6) << "column B's format";
  EXPECT_EQ(s.fill(10, 3).colorIndex, 6) << "column C's format";
  EXPECT_EQ(s.fill(4, 2).colorIndex, 3) << "row 4's format comes first";
  EXPECT_EQ(s.fill(4, 9).colorIndex, 3);
  EXPECT_FALSE(s.fill(4, 1).filled()) << "A4's own format comes before its row's";
}

TEST(WorkbookStream, OwnPaletteReplacesTheStandardOne) {
  // The palette sits in the globals, after the cell formats.
  const WorkbookRead read = readBiffWorkbookStream(stream({palette(1, 2, 3), blank(0, 0, 1)}), kWindow);
  ASSERT_TRUE(read.sheet);
  EXPECT_EQ(read.sheet->fill(1, 1).colorIndex, 3);
  EXPECT_EQ(read.sheet->fill(1, 1).colour, 0x030201u);
}

// Writers pad the stream, with zeros, to a whole block; a cut record after
// the sheet's end is not in the sheet either.
TEST(WorkbookStream, BytesAfterTheSheetsEndAreNotRecords) {
  const Bytes sheet = stream({{}, blank(0, 0, 1)});
  // The header of a cell record that claims 0x30 = 48 data bytes, followed by only one byte.
  const Bytes cutRecord = {0x01, 0x02, 0x30, 0x00, 0x05};
  // Tries zero padding of 1 to 4 bytes and of 4097 bytes, padding up to the next 4096-byte
  // boundary, and the cut record.
  for (const Bytes& after : {Bytes(1, 0), Bytes(2, 0), Bytes(3, 0), Bytes(4, 0), Bytes(4097, 0),
                             Bytes(4096 - sheet.size() % 4096, 0), cutRecord}) {
    const WorkbookRead read = readBiffWorkbookStream(cat({sheet, after}), kWindow);
    ASSERT_TRUE(read.sheet) << after.size() << " bytes after: " << describeWorkbookProblemEnglish(*read.problem);
    EXPECT_EQ(read.sheet->fill(1, 1).colorIndex, 3) << after.size() << " bytes after";
  }
}

TEST(WorkbookStream, RefusesBrokenStreams) {
  const Bytes good = stream({{}, blank(0, 0, 1)});
  // Dropping two bytes leaves the sheet's end record with half its header.
  Bytes cut = good;
  cut.resize(cut.size() - 2);
  struct Case {
    const char* what;
    Bytes bytes;
    WorkbookProblemKind kind;
  };
  // The broken run of blanks starts at column 0 with two formats, so it should end at column 1 but
  // says 7. Format 9 lies beyond the four defined, and a shift of 3 points into the sheet's first
  // record.
  const Case cases[] = {
      {"empty", {}, WorkbookProblemKind::Damaged},
      {"record past the end", cut, WorkbookProblemKind::Damaged},
      {"older version", cat({bof(0x0500, 0x0005), eof()}), WorkbookProblemKind::UnsupportedVersion},
      {"no beginning", cat({eof(), eof()}), WorkbookProblemKind::Damaged},
      {"password", stream({record(0x002F, Bytes(6, 0)), {}}), WorkbookProblemKind::Encrypted},
      {"format that does not exist", stream({{}, blank(0, 0, 9)}), WorkbookProblemKind::Damaged},
      {"format of a cell outside the window that does not exist", stream({{}, blank(500, 0, 9)}),
       WorkbookProblemKind::Damaged},
      {"row of blanks whose ends disagree", stream({{}, record(0x00BE, {0, 0, 0, 0, 1, 0, 1, 0, 7, 0})}),
       WorkbookProblemKind::Damaged},
      {"short cell record", stream({{}, record(0x0201, {0, 0})}), WorkbookProblemKind::Damaged},
      {"short palette", stream({record(0x0092, {56, 0, 1, 2}), {}}), WorkbookProblemKind::Damaged},
      {"sheet that does not end", stream({{}, blank(0, 0, 1), false}), WorkbookProblemKind::Damaged},
      {"sheet not where the workbook says", stream({{}, blank(0, 0, 1), true, 3}), WorkbookProblemKind::Damaged},
      {"no sheet", cat({bof(0x0600, 0x0005), eof()}), WorkbookProblemKind::NoSheet},
      {"column format that does not exist", stream({{}, columnFormat(0, 3, 40)}), WorkbookProblemKind::Damaged},
      {"row format that does not exist", stream({{}, rowFormat(0, 40)}), WorkbookProblemKind::Damaged},
  };
  // Each case must fail with the expected kind; the description only serves the failure message.
  for (const Case& c : cases) {
    const WorkbookRead read = readBiffWorkbookStream(c.bytes, kWindow);
    ASSERT_TRUE(read.problem) << c.what;
    EXPECT_EQ(read.problem->kind, c.kind) << c.what << ": " << describeWorkbookProblemEnglish(*read.problem);
  }
}

}  // namespace
}  // namespace hl
