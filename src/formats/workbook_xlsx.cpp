/*
 * Reads an .xlsx workbook's first sheet within a cell window, streaming each zip entry through an
 * XML reader instead of unpacking it whole. findEntries follows relationships from the package
 * root to the workbook part, then to its first sheet, styles and theme. readFills combines the
 * theme and styles into per-format fills. SheetReader records column, row and cell formats as they
 * stream past, and finish applies them in the order cell over row over column. readEntry is the
 * one path by which every entry is read, and it turns unpacking and parsing limits into
 * WorkbookProblem values.
 */
#include "formats/workbook_xlsx.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/workbook_palette.h"
#include "formats/workbook_xlsx_styles.h"
#include "formats/workbook_xml.h"
#include "formats/workbook_zip.h"

namespace hl {
namespace {

constexpr long long kMaxSheetRows = 1048576;
constexpr long long kMaxSheetColumns = 16384;

struct EntryRead {
  std::optional<WorkbookProblem> problem;
  bool missing = false;
};

// Unpacks and parses one entry piece by piece into reader, bounded in bytes
// and elements. A missing entry is reported by missing only; why a reader
// stopped is the reader's to tell.
EntryRead readEntry(const ZipPackage& package, const std::string& name, std::size_t limit, XmlElementReader& reader,
                  std::size_t maxElements = SIZE_MAX) {
  XmlStream xml(reader, maxElements);
  XmlStream::Status status = XmlStream::Status::Reading;
  // Returning false from the piece callback stops the unpacking as soon as the parser leaves
  // Reading, whether through a limit, bad XML or a reader that refused.
  const auto unpacked = package.stream(name, limit, [&](std::span<const char> piece) {
    status = xml.feed(piece, false);
    return status == XmlStream::Status::Reading;
  });
  switch (unpacked) {
    case ZipPackage::EntryStatus::Missing:
      return {std::nullopt, true};
    case ZipPackage::EntryStatus::TooLarge:
      return {WorkbookProblem{WorkbookProblemKind::TooLarge, name}};
    case ZipPackage::EntryStatus::Damaged:
      return {WorkbookProblem{WorkbookProblemKind::Damaged, name + " cannot be unpacked"}};
    case ZipPackage::EntryStatus::Ok:
      // Only a fully unpacked entry gets the final feed, so the parser can report a document left
      // unclosed.
      status = xml.feed({}, true);
      break;
    // The reader stopped the unpacking itself, so status already holds why.
    case ZipPackage::EntryStatus::Stopped:
      break;
  }
  if (status == XmlStream::Status::Malformed)
    return {WorkbookProblem{WorkbookProblemKind::Damaged, name + ": " + xml.error()}};
  if (status == XmlStream::Status::TooLarge) return {WorkbookProblem{WorkbookProblemKind::TooLarge, name}};
  return {};
}

// "xl/workbook.xml" gives "xl/"; a name without a slash gives "", the package root.
std::string folderOf(const std::string& entry) {
  const auto slash = entry.rfind('/');
  return slash == std::string::npos ? std::string() : entry.substr(0, slash + 1);
}

std::string relationshipsOf(const std::string& entry) {
  const auto slash = entry.rfind('/');
  const std::string file = slash == std::string::npos ? entry : entry.substr(slash + 1);
  // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; "workbook.xml" gives
  // "_rels/workbook.xml.rels".
  return folderOf(entry) + "_rels/" + file + ".rels";
}

bool typeEndsWith(const XmlAttributes& relationship, std::string_view suffix) {
  const std::string_view type = relationship.value("Type");
  // Only the end of Type is compared, so any URI that ends in the suffix matches.
  return type.size() >= suffix.size() && type.substr(type.size() - suffix.size()) == suffix;
}

// The targets (resolved) of the first relationship each match accepts.
class RelationshipsReader : public XmlElementReader {
 public:
  using Match = std::function<bool(const XmlAttributes&)>;
  // targets_ holds one slot per match, empty until that match first accepts a relationship.
  RelationshipsReader(std::string base, std::vector<Match> matches)
      : base_(std::move(base)), matches_(std::move(matches)), targets_(matches_.size()) {}
  bool start(std::string_view name, int depth, const XmlAttributes& attributes) override {
    // Depth 1 is the Relationships root, so its direct Relationship children are at depth 2.
    if (depth != 2 || name != "Relationship") return true;
    for (std::size_t i = 0; i < matches_.size(); ++i)
      if (!targets_[i] && matches_[i](attributes))
        targets_[i] = resolveEntryName(base_, std::string(attributes.value("Target")));
    return true;
  }
  // "" where nothing matched.
  std::string target(std::size_t match) const { return targets_[match].value_or(std::string()); }

 private:
  std::string base_;
  std::vector<Match> matches_;
  std::vector<std::optional<std::string>> targets_;
};

// The workbook entry's root and its first sheet.
class WorkbookReader : public XmlElementReader {
 public:
  bool start(std::string_view name, int depth, const XmlAttributes& attributes) override {
    // Only the root element decides whether this is a workbook.
    if (depth == 1) isWorkbook_ = name == "workbook";
    sheets_.start(name, depth);
    // Only the first sheet that sheets_ reports as held is kept; later sheets are ignored.
    if (sheets_.holdsChild(depth) && name == "sheet" && !firstSheet_) firstSheet_ = std::string(attributes.value("id"));
    return true;
  }
  bool end(std::string_view, int depth) override {
    sheets_.end(depth);
    return true;
  }
  bool isWorkbook() const { return isWorkbook_; }
  // The relationship id of the first sheet, if there is one.
  const std::optional<std::string>& firstSheet() const { return firstSheet_; }

 private:
  bool isWorkbook_ = false;
  XmlFirstChildren sheets_{"sheets"};
  std::optional<std::string> firstSheet_;
};

struct WorkbookEntries {
  std::string sheet, styles, theme;
};

std::optional<WorkbookProblem> findEntries(const ZipPackage& package, WorkbookEntries& entries) {
  // The package root's relationships name the main document, which must be the workbook part.
  RelationshipsReader root("", {[](const XmlAttributes& r) { return typeEndsWith(r, "/officeDocument"); }});
  const EntryRead rootRead = readEntry(package, "_rels/.rels", kMaxEntryXmlBytes, root);
  // Without the root relationships the zip is not taken for an Office package at all, rather than
  // for a damaged one.
  if (rootRead.missing) return WorkbookProblem{WorkbookProblemKind::NotAWorkbook, "not an Office Open XML package"};
  if (rootRead.problem) return rootRead.problem;
  const std::string book = root.target(0);
  WorkbookReader workbook;
  EntryRead bookRead;
  if (!book.empty()) bookRead = readEntry(package, book, kMaxEntryXmlBytes, workbook);
  // A missing part, a parse problem and a root other than workbook all end here; a parse problem
  // is reported as it is, the rest as no workbook part.
  if (book.empty() || bookRead.missing || bookRead.problem || !workbook.isWorkbook())
    return bookRead.problem ? bookRead.problem : WorkbookProblem{WorkbookProblemKind::NotAWorkbook, "no workbook part"};
  if (!workbook.firstSheet()) return WorkbookProblem{WorkbookProblemKind::NoSheet, {}};
  const std::string id = *workbook.firstSheet();

  // Slot 0 finds the first sheet by its relationship id, slots 1 and 2 the styles and theme parts,
  // all resolved against the workbook's folder.
  RelationshipsReader rels(folderOf(book), {[&](const XmlAttributes& r) { return r.value("Id") == id; },
                                            [](const XmlAttributes& r) { return typeEndsWith(r, "/styles"); },
                                            [](const XmlAttributes& r) { return typeEndsWith(r, "/theme"); }});
  const EntryRead relsRead = readEntry(package, relationshipsOf(book), kMaxEntryXmlBytes, rels);
  if (relsRead.problem) return relsRead.problem;
  if (relsRead.missing) return WorkbookProblem{WorkbookProblemKind::Damaged, "the workbook's relationships are missing"};
  entries = {rels.target(0), rels.target(1), rels.target(2)};
  // Styles and theme may lack parts, but the sheet may not.
  if (entries.sheet.empty()) return WorkbookProblem{WorkbookProblemKind::Damaged, "the first sheet has no part"};
  return std::nullopt;
}

std::optional<WorkbookProblem> readTheme(const ZipPackage& package, const std::string& name, ThemeColours& theme) {
  // The defaults are set before any return, so the theme is usable when there is no theme part,
  // when the part is missing, and after a problem.
  theme = defaultThemeColours();
  if (name.empty()) return std::nullopt;
  ThemeReader reader;
  const EntryRead read = readEntry(package, name, kMaxEntryXmlBytes, reader);
  // A missing theme part is tolerated and keeps the defaults, unlike a missing styles part in
  // readFills.
  if (read.problem || read.missing) return read.problem;
  const auto colours = reader.colours();
  if (!colours) return WorkbookProblem{WorkbookProblemKind::Damaged, name + " is not a theme"};
  theme = *colours;
  return std::nullopt;
}

// The cell formats' fills; a workbook without styles has none.
std::optional<WorkbookProblem> readFills(const ZipPackage& package, const WorkbookEntries& entries,
                                         CellFormatFills& fills) {
  ThemeColours theme;
  if (auto problem = readTheme(package, entries.theme, theme)) return problem;
  // The standard palette is set first so a workbook without styles still has a palette and no
  // format fills.
  fills.palette = standardWorkbookPalette();
  if (entries.styles.empty()) return std::nullopt;
  CellFormatFillsReader reader(theme);
  const EntryRead read = readEntry(package, entries.styles, kMaxStylesXmlBytes, reader);
  if (read.problem) return read.problem;
  if (read.missing) return WorkbookProblem{WorkbookProblemKind::Damaged, entries.styles + " is missing"};
  if (reader.tooMany())
    return WorkbookProblem{WorkbookProblemKind::TooLarge, entries.styles + ": too many cell formats"};
  const auto resolvedFills = reader.fills();
  if (!resolvedFills) return WorkbookProblem{WorkbookProblemKind::Damaged, entries.styles + " is not a style sheet"};
  fills = *resolvedFills;
  return std::nullopt;
}

// An absent attribute gives fallback; empty text, a non-digit or more than nine digits gives -1,
// so "12" is 12 while "-3" and "1234567890" are both -1. Nine digits keep the value well inside
// long long.
long long numberOf(const char* text, long long fallback) {
  if (!text) return fallback;
  const std::string_view digits = text;
  long long value = 0;
  if (digits.empty() || digits.size() > 9) return -1;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Reads the sheet's cells as they stream past, keeping those inside the
// window. Whole columns, then whole rows, then cells each override the one
// before, wherever they stand in the entry; so the cells' own fills wait
// until the end of the entry, when the line formats are known.
class SheetReader : public XmlElementReader {
 public:
  // ownFills_ has one slot per window cell, rows times columns, all empty until a cell inside the
  // window names a format.
  SheetReader(const CellFormatFills& fills, WorkbookSheet& sheet)
      : fills_(fills), sheet_(sheet),
        ownFills_(std::size_t(sheet.window().rows) * std::size_t(sheet.window().columns)) {}

  bool start(std::string_view name, int depth, const XmlAttributes& attributes) override {
    // Refusing at the root stops the entry early, so a part of another kind is never scanned
    // through.
    if (depth == 1 && name != "worksheet") return refuse("the first sheet is not a worksheet");
    columns_.start(name, depth);
    rows_.start(name, depth);
    if (columns_.holdsChild(depth) && name == "col") return readColumn(attributes);
    if (rows_.holdsChild(depth) && name == "row") return readRow(attributes);
    if (inRow_ && depth == 4 && name == "c") return readCell(attributes);
    return true;
  }

  bool end(std::string_view, int depth) override {
    // Rows sit at depth 3 under worksheet and sheetData, so closing one ends the cells that belong
    // to it.
    if (depth == 3) inRow_ = false;
    columns_.end(depth);
    rows_.end(depth);
    return true;
  }

  // Sets the kept cells' fills once the whole entry has been read.
  void finish() {
    // Line formats go in first so the cells' own fills, set after them, win.
    sheet_.applyLineFormats();
    const CellWindow& window = sheet_.window();
    for (int r = 0; r < window.rows; ++r)
      for (int c = 0; c < window.columns; ++c)
        if (const auto& fill = ownFills_[std::size_t(r) * std::size_t(window.columns) + std::size_t(c)])
          sheet_.setFill(window.firstRow + r, window.firstColumn + c, *fill);
  }

  std::optional<WorkbookProblem> problem;

 private:
  bool refuse(std::string detail) {
    problem = WorkbookProblem{WorkbookProblemKind::Damaged, std::move(detail)};
    return false;
  }

  std::optional<CellFill> formatFill(const char* style) const {
    const long long format = numberOf(style, 0);
    const auto count = static_cast<long long>(fills_.byFormat.size());
    // A missing style counts as format 0, which gives the default CellFill even when there are no
    // formats at all; any other index must be below the count: with three formats "2" is found and
    // "3" is refused.
    if (format < 0 || (format > 0 && format >= count)) return std::nullopt;
    return format < count ? fills_.byFormat[std::size_t(format)] : CellFill{};
  }

  bool readColumn(const XmlAttributes& column) {
    const char* style = column.find("style");
    // A column without a style changes nothing and needs no min or max.
    if (!style) return true;
    const long long first = numberOf(column.find("min"), -1), last = numberOf(column.find("max"), -1);
    const auto fill = formatFill(style);
    // min and max are 1-based inclusive and must lie within 1..16384, with min at most max.
    if (first < 1 || last < first || last > kMaxSheetColumns || !fill) return refuse("bad column format");
    sheet_.setColumnFormat(first, last, *fill);
    return true;
  }

  bool readRow(const XmlAttributes& row) {
    // A row without r takes the number after the previous row, starting from 1.
    row_ = numberOf(row.find("r"), row_ + 1);
    if (row_ < 1 || row_ > kMaxSheetRows) return refuse("bad row number");
    inRow_ = true;
    column_ = 0;
    const std::string_view custom = row.value("customFormat");
    // A row's s is honoured only when customFormat is "1" or "true".
    if (custom != "1" && custom != "true") return true;
    const auto fill = formatFill(row.find("s"));
    if (!fill) return refuse("bad row format");
    sheet_.setRowFormat(row_, *fill);
    return true;
  }

  bool readCell(const XmlAttributes& cell) {
    // A referenced cell must lie in the current row, and its column becomes the base for later
    // cells without r.
    if (const char* ref = cell.find("r")) {
      const auto at = cellReference(ref);
      if (!at || at->first != row_) return refuse("bad cell reference");
      column_ = at->second;
    } else if (++column_ > kMaxSheetColumns) {
      return refuse("bad cell reference");
    }
    const auto fill = formatFill(cell.find("s"));
    if (!fill) return refuse("a cell names a format that does not exist");
    const CellWindow& window = sheet_.window();
    // Cells outside the window are still checked but not kept; with a window whose first row is 5,
    // first column 2 and 10 columns, the cell at row 7, column 4 lands in slot 2 * 10 + 2 = 22.
    if (window.holds(row_, column_))
      ownFills_[std::size_t(row_ - window.firstRow) * std::size_t(window.columns) +
                std::size_t(column_ - window.firstColumn)] = *fill;
    return true;
  }

  const CellFormatFills& fills_;
  WorkbookSheet& sheet_;
  std::vector<std::optional<CellFill>> ownFills_;  // the window's cells, row by row
  XmlFirstChildren columns_{"cols"}, rows_{"sheetData"};
  bool inRow_ = false;
  long long row_ = 0, column_ = 0;
};

}  // namespace

bool looksLikeZip(std::span<const std::uint8_t> file) {
  // These are the bytes "PK" followed by 3 and 4, which begin a zip local file header.
  return file.size() >= 4 && file[0] == 'P' && file[1] == 'K' && file[2] == 3 && file[3] == 4;
}

std::optional<std::pair<long long, long long>> cellReference(std::string_view text) {
  std::size_t i = 0;
  long long column = 0, row = 0;
  // At most three upper-case letters, read as a base-26 number with A as 1: "AB12" gives column 1
  // * 26 + 2 = 28 and row 12, and "XFD" gives 16384. Lower-case letters end the loop at once, so
  // "a1" is refused.
  for (; i < text.size() && text[i] >= 'A' && text[i] <= 'Z' && i < 3; ++i) column = column * 26 + (text[i] - 'A' + 1);
  // At least one letter and one digit are needed, with at most seven digits, so the row cannot
  // overflow before the range check.
  if (i == 0 || i == text.size() || text.size() - i > 7) return std::nullopt;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    row = row * 10 + (text[i] - '0');
  }
  // Row 0, row 1048577 and column "XFE" (16385) all fall outside the sheet and are refused.
  if (row < 1 || row > kMaxSheetRows || column > kMaxSheetColumns) return std::nullopt;
  return std::pair{row, column};
}

WorkbookRead readXlsxWorkbook(std::span<const std::uint8_t> file, CellWindow window) {
  if (!looksLikeZip(file)) return workbookProblem(WorkbookProblemKind::NotAWorkbook, {});
  std::string zipProblem;
  const auto package = ZipPackage::open(file, zipProblem);
  if (!package) return workbookProblem(WorkbookProblemKind::Damaged, zipProblem);
  WorkbookEntries entries;
  // Each step needs the one before: entries name the parts, fills are needed before any cell is
  // resolved.
  if (auto problem = findEntries(*package, entries)) return {std::nullopt, problem};
  CellFormatFills fills;
  if (auto problem = readFills(*package, entries, fills)) return {std::nullopt, problem};
  WorkbookSheet sheet(window);
  sheet.palette = fills.palette;
  SheetReader reader(fills, sheet);
  // The sheet is bounded in elements as well as bytes, since a small compressed entry can expand
  // into a great many cells.
  const EntryRead read = readEntry(*package, entries.sheet, kMaxSheetXmlBytes, reader, kMaxSheetXmlElements);
  if (read.problem) return {std::nullopt, read.problem};
  if (read.missing) return workbookProblem(WorkbookProblemKind::Damaged, entries.sheet + " is missing");
  // Problems the reader refused with are checked only after the zip and XML outcomes, which come
  // first.
  if (reader.problem) return {std::nullopt, reader.problem};
  // finish runs only on a sheet read without problems, so fills are never applied from a partial
  // read.
  reader.finish();
  return {std::move(sheet), std::nullopt};
}

}  // namespace hl
