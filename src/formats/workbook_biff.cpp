#include "formats/workbook_biff.h"

#include <string>
#include <vector>

#include "formats/workbook_palette.h"

namespace hl {
namespace {

enum RecordType : std::uint16_t {
  kFormula = 0x0006,
  kEof = 0x000A,
  kFilePass = 0x002F,
  kBoundSheet = 0x0085,
  kPalette = 0x0092,
  kMulRk = 0x00BD,
  kMulBlank = 0x00BE,
  kRString = 0x00D6,
  kXf = 0x00E0,
  kLabelSst = 0x00FD,
  kColInfo = 0x007D,
  kRow = 0x0208,
  kBlank = 0x0201,
  kNumber = 0x0203,
  kLabel = 0x0204,
  kBoolErr = 0x0205,
  kRk = 0x027E,
  kBof = 0x0809,
};

constexpr std::uint16_t kBiff8 = 0x0600;
constexpr std::uint16_t kGlobalsSubstream = 0x0005;
constexpr std::size_t kMaxRecordData = 8224;
constexpr std::size_t kXfBytes = 20;
constexpr int kSolidPattern = 1;
constexpr int kFirstPaletteIndex = 8;  // indexes 0..7 are fixed, 8..63 the palette
constexpr int kAutomaticColour = 64;

struct Record {
  std::uint16_t type;
  std::span<const std::uint8_t> data;
  std::size_t offset;  // of the record header in the stream
};

std::uint16_t u16(std::span<const std::uint8_t> d, std::size_t at) { return std::uint16_t(d[at] | d[at + 1] << 8); }
std::uint32_t u32(std::span<const std::uint8_t> d, std::size_t at) {
  return std::uint32_t(u16(d, at)) | std::uint32_t(u16(d, at + 2)) << 16;
}

// Every record of the stream, each checked to lie inside it; nullopt when
// one does not.
std::optional<std::vector<Record>> splitRecords(std::span<const std::uint8_t> stream) {
  std::vector<Record> records;
  std::size_t at = 0;
  while (at < stream.size()) {
    if (stream.size() - at < 4) return std::nullopt;
    const std::size_t length = u16(stream, at + 2);
    if (length > kMaxRecordData || stream.size() - at - 4 < length) return std::nullopt;
    records.push_back({u16(stream, at), stream.subspan(at + 4, length), at});
    at += 4 + length;
  }
  return records;
}

// The fixed colours of indexes 0..7.
CellColor fixedColour(int index) { return standardWorkbookPalette()[std::size_t(index)]; }

CellFill fillOfIndex(int index, const WorkbookPalette& palette) {
  if (index < kFirstPaletteIndex) return {index + 1, fixedColour(index)};
  if (index >= kAutomaticColour) return {};
  return {index - kFirstPaletteIndex + 1, palette[std::size_t(index - kFirstPaletteIndex)]};
}

// The fill an extended format shows: a solid fill its pattern colour, any
// other pattern its background; no pattern and automatic colours none.
CellFill fillOfXf(std::span<const std::uint8_t> xf, const WorkbookPalette& palette) {
  const int pattern = int(u32(xf, 14) >> 26 & 0x3F);
  if (pattern == 0) return {};
  const std::uint16_t colours = u16(xf, 18);
  const int foreground = colours & 0x7F, background = colours >> 7 & 0x7F;
  return fillOfIndex(pattern == kSolidPattern ? foreground : background, palette);
}

struct Globals {
  std::vector<std::span<const std::uint8_t>> xfs;
  WorkbookPalette palette = standardWorkbookPalette();
  std::optional<std::uint32_t> firstSheetOffset;
  std::size_t end = 0;  // index of the record after the globals' EOF
};

std::optional<WorkbookProblem> checkBof(const Record& record) {
  if (record.type != kBof) {
    if ((record.type & 0xFF) == 0x09) return WorkbookProblem{WorkbookProblemKind::UnsupportedVersion, "an older format"};
    return WorkbookProblem{WorkbookProblemKind::Damaged, "no beginning-of-file record"};
  }
  if (record.data.size() < 4) return WorkbookProblem{WorkbookProblemKind::Damaged, "short beginning-of-file record"};
  if (u16(record.data, 0) != kBiff8) return WorkbookProblem{WorkbookProblemKind::UnsupportedVersion, "an older format"};
  return std::nullopt;
}

std::optional<WorkbookProblem> readGlobals(const std::vector<Record>& records, Globals& globals) {
  if (records.empty()) return WorkbookProblem{WorkbookProblemKind::Damaged, "empty workbook stream"};
  if (auto problem = checkBof(records.front())) return problem;
  if (u16(records.front().data, 2) != kGlobalsSubstream)
    return WorkbookProblem{WorkbookProblemKind::Damaged, "the stream does not begin with the workbook globals"};
  bool paletteSeen = false;
  for (std::size_t i = 1; i < records.size(); ++i) {
    const Record& r = records[i];
    switch (r.type) {
      case kEof:
        globals.end = i + 1;
        return std::nullopt;
      case kFilePass:
        return WorkbookProblem{WorkbookProblemKind::Encrypted, {}};
      case kXf:
        if (r.data.size() < kXfBytes) return WorkbookProblem{WorkbookProblemKind::Damaged, "short cell format"};
        globals.xfs.push_back(r.data);
        break;
      case kPalette: {
        if (paletteSeen) break;
        paletteSeen = true;
        const std::size_t count = r.data.size() >= 2 ? u16(r.data, 0) : 0;
        if (count == 0 || count > kWorkbookPaletteSize || r.data.size() != 2 + 4 * count)
          return WorkbookProblem{WorkbookProblemKind::Damaged, "bad palette"};
        for (std::size_t c = 0; c < count; ++c) {
          const auto* p = &r.data[2 + 4 * c];
          globals.palette[c] = CellColor(p[0]) | CellColor(p[1]) << 8 | CellColor(p[2]) << 16;
        }
        break;
      }
      case kBoundSheet:
        if (r.data.size() < 8) return WorkbookProblem{WorkbookProblemKind::Damaged, "short sheet entry"};
        if (!globals.firstSheetOffset) globals.firstSheetOffset = u32(r.data, 0);
        break;
      case kBof:
        return WorkbookProblem{WorkbookProblemKind::Damaged, "the workbook globals do not end"};
      default:
        break;
    }
  }
  return WorkbookProblem{WorkbookProblemKind::Damaged, "the workbook globals do not end"};
}

// Calls keep(row, column, xf) for each cell of a cell record (0-based row and
// column); false when the record is malformed.
template <class Keep>
bool forEachCell(const Record& r, Keep keep) {
  const auto& d = r.data;
  switch (r.type) {
    case kBlank: case kNumber: case kLabel: case kBoolErr: case kRk: case kLabelSst: case kFormula: case kRString:
      if (d.size() < 6) return false;
      return keep(u16(d, 0), u16(d, 2), u16(d, 4));
    case kMulBlank: case kMulRk: {
      const std::size_t step = r.type == kMulBlank ? 2 : 6;
      if (d.size() < 6 || (d.size() - 6) % step != 0) return false;
      const std::size_t count = (d.size() - 6) / step;
      const std::size_t first = u16(d, 2), last = u16(d, d.size() - 2);
      if (count == 0 || last < first || last - first + 1 != count) return false;
      for (std::size_t c = 0; c < count; ++c)
        if (!keep(u16(d, 0), std::uint16_t(first + c), u16(d, 4 + c * step))) return false;
      return true;
    }
    default:
      return true;
  }
}

// The index of the sheet's end record, counting charts embedded in the
// sheet, which have their own beginning and end.
std::optional<std::size_t> sheetEnd(const std::vector<Record>& records, std::size_t first) {
  int depth = 0;
  for (std::size_t i = first; i < records.size(); ++i) {
    if (records[i].type == kBof) ++depth;
    if (records[i].type == kEof && --depth == 0) return i;
  }
  return std::nullopt;
}

bool applyLineFormats(std::span<const Record> records, const Globals& globals, WorkbookSheet& sheet) {
  const auto fillOf = [&](std::size_t xf) { return fillOfXf(globals.xfs[xf], globals.palette); };
  for (const Record& r : records) {
    if (r.type != kColInfo) continue;
    if (r.data.size() < 10 || u16(r.data, 6) >= globals.xfs.size()) return false;
    sheet.setColumnFormat(u16(r.data, 0) + 1, u16(r.data, 2) + 1, fillOf(u16(r.data, 6)));
  }
  for (const Record& r : records) {
    if (r.type != kRow) continue;
    if (r.data.size() < 16) return false;
    constexpr std::uint16_t kRowHasFormat = 0x80;
    if (!(u16(r.data, 12) & kRowHasFormat)) continue;
    const std::size_t xf = u16(r.data, 14) & 0x0FFF;
    if (xf >= globals.xfs.size()) return false;
    sheet.setRowFormat(u16(r.data, 0) + 1, fillOf(xf));
  }
  sheet.applyLineFormats();
  return true;
}

}  // namespace

WorkbookRead readBiffWorkbookStream(std::span<const std::uint8_t> stream, CellWindow window) {
  const auto records = splitRecords(stream);
  if (!records) return workbookProblem(WorkbookProblemKind::Damaged, "a record runs past the end of the stream");
  Globals globals;
  if (auto problem = readGlobals(*records, globals)) return {std::nullopt, problem};
  if (!globals.firstSheetOffset) return workbookProblem(WorkbookProblemKind::NoSheet, {});

  std::size_t first = globals.end;
  while (first < records->size() && (*records)[first].offset != *globals.firstSheetOffset) ++first;
  if (first == records->size())
    return workbookProblem(WorkbookProblemKind::Damaged, "the first sheet is not where the workbook says");
  if (auto problem = checkBof((*records)[first])) return {std::nullopt, problem};

  const auto end = sheetEnd(*records, first);
  if (!end) return workbookProblem(WorkbookProblemKind::Damaged, "the first sheet does not end");
  const std::span<const Record> sheetRecords(records->data() + first, *end - first);

  WorkbookSheet sheet(window);
  sheet.palette = globals.palette;
  // Whole columns, then whole rows, then cells: each overrides the one before.
  if (!applyLineFormats(sheetRecords, globals, sheet))
    return workbookProblem(WorkbookProblemKind::Damaged, "bad row or column format");
  for (const Record& r : sheetRecords) {
    const bool ok = forEachCell(r, [&](std::uint16_t row, std::uint16_t column, std::uint16_t xf) {
      if (xf >= globals.xfs.size()) return false;
      if (window.holds(row + 1, column + 1)) sheet.setFill(row + 1, column + 1, fillOfXf(globals.xfs[xf], globals.palette));
      return true;
    });
    if (!ok) return workbookProblem(WorkbookProblemKind::Damaged, "bad cell record");
  }
  return {std::move(sheet), std::nullopt};
}

}  // namespace hl
