#include "formats/workbook_biff.h"

#include <optional>
#include <string>
#include <variant>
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

// Reads the records of a stream one after another, each checked to lie
// inside it. Nothing is indexed, so a stream costs no memory beyond itself,
// and bytes after the last record read (a writer's padding) are never looked
// at.
class RecordCursor {
 public:
  explicit RecordCursor(std::span<const std::uint8_t> stream) : stream_(stream) {}

  // The next record; nullopt at the end of the stream or at a record that
  // runs past it, which makes the cursor broken.
  std::optional<Record> next() {
    if (at_ >= stream_.size()) return std::nullopt;
    const std::size_t length = stream_.size() - at_ >= 4 ? u16(stream_, at_ + 2) : 0;
    if (stream_.size() - at_ < 4 || length > kMaxRecordData || stream_.size() - at_ - 4 < length) {
      broken_ = true;
      return std::nullopt;
    }
    const Record record{u16(stream_, at_), stream_.subspan(at_ + 4, length), at_};
    at_ += 4 + length;
    return record;
  }
  bool broken() const { return broken_; }
  std::size_t offset() const { return at_; }

 private:
  std::span<const std::uint8_t> stream_;
  std::size_t at_ = 0;
  bool broken_ = false;
};

// Why the records stopped before what was looked for (named by otherwise).
WorkbookProblem recordsEnded(const RecordCursor& cursor, const char* otherwise) {
  return {WorkbookProblemKind::Damaged, cursor.broken() ? "a record runs past the end of the stream" : otherwise};
}

// Calls visit for each record of records already checked whole; false as
// soon as a call is.
template <class Visit>
bool forEachRecord(std::span<const std::uint8_t> records, Visit visit) {
  RecordCursor cursor(records);
  while (const auto record = cursor.next())
    if (!visit(*record)) return false;
  return true;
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

// Reads the globals up to their end record, where the cursor is left.
std::optional<WorkbookProblem> readGlobals(RecordCursor& cursor, Globals& globals) {
  const auto first = cursor.next();
  if (!first) return recordsEnded(cursor, "empty workbook stream");
  if (auto problem = checkBof(*first)) return problem;
  if (u16(first->data, 2) != kGlobalsSubstream)
    return WorkbookProblem{WorkbookProblemKind::Damaged, "the stream does not begin with the workbook globals"};
  bool paletteSeen = false;
  while (const auto record = cursor.next()) {
    const Record& r = *record;
    switch (r.type) {
      case kEof:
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
  return recordsEnded(cursor, "the workbook globals do not end");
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

// The records of the first sheet, from its beginning to its end record,
// counting charts embedded in the sheet, which have their own beginning and
// end. The cursor stands after the globals.
std::variant<std::span<const std::uint8_t>, WorkbookProblem> firstSheet(std::span<const std::uint8_t> stream,
                                                                        RecordCursor& cursor, std::uint32_t offset) {
  std::optional<Record> bof;
  while ((bof = cursor.next()) && bof->offset < offset) {
  }
  if (!bof || bof->offset != offset) return recordsEnded(cursor, "the first sheet is not where the workbook says");
  if (auto problem = checkBof(*bof)) return *problem;
  for (int depth = 1; depth > 0;) {
    const auto r = cursor.next();
    if (!r) return recordsEnded(cursor, "the first sheet does not end");
    if (r->type == kBof) ++depth;
    if (r->type == kEof) --depth;
  }
  return stream.subspan(offset, cursor.offset() - offset);
}

bool applyLineFormats(std::span<const std::uint8_t> records, const Globals& globals, WorkbookSheet& sheet) {
  const auto fillOf = [&](std::size_t xf) { return fillOfXf(globals.xfs[xf], globals.palette); };
  const bool columnsOk = forEachRecord(records, [&](const Record& r) {
    if (r.type != kColInfo) return true;
    if (r.data.size() < 10 || u16(r.data, 6) >= globals.xfs.size()) return false;
    sheet.setColumnFormat(u16(r.data, 0) + 1, u16(r.data, 2) + 1, fillOf(u16(r.data, 6)));
    return true;
  });
  const bool rowsOk = columnsOk && forEachRecord(records, [&](const Record& r) {
    if (r.type != kRow) return true;
    if (r.data.size() < 16) return false;
    constexpr std::uint16_t kRowHasFormat = 0x80;
    if (!(u16(r.data, 12) & kRowHasFormat)) return true;
    const std::size_t xf = u16(r.data, 14) & 0x0FFF;
    if (xf >= globals.xfs.size()) return false;
    sheet.setRowFormat(u16(r.data, 0) + 1, fillOf(xf));
    return true;
  });
  if (!rowsOk) return false;
  sheet.applyLineFormats();
  return true;
}

}  // namespace

WorkbookRead readBiffWorkbookStream(std::span<const std::uint8_t> stream, CellWindow window) {
  RecordCursor cursor(stream);
  Globals globals;
  if (auto problem = readGlobals(cursor, globals)) return {std::nullopt, problem};
  if (!globals.firstSheetOffset) return workbookProblem(WorkbookProblemKind::NoSheet, {});
  const auto found = firstSheet(stream, cursor, *globals.firstSheetOffset);
  if (const auto* problem = std::get_if<WorkbookProblem>(&found)) return {std::nullopt, *problem};
  const auto sheetRecords = std::get<std::span<const std::uint8_t>>(found);

  WorkbookSheet sheet(window);
  sheet.palette = globals.palette;
  // Whole columns, then whole rows, then cells: each overrides the one before.
  if (!applyLineFormats(sheetRecords, globals, sheet))
    return workbookProblem(WorkbookProblemKind::Damaged, "bad row or column format");
  const bool cellsOk = forEachRecord(sheetRecords, [&](const Record& r) {
    return forEachCell(r, [&](std::uint16_t row, std::uint16_t column, std::uint16_t xf) {
      if (xf >= globals.xfs.size()) return false;
      if (window.holds(row + 1, column + 1)) sheet.setFill(row + 1, column + 1, fillOfXf(globals.xfs[xf], globals.palette));
      return true;
    });
  });
  if (!cellsOk) return workbookProblem(WorkbookProblemKind::Damaged, "bad cell record");
  return {std::move(sheet), std::nullopt};
}

}  // namespace hl
