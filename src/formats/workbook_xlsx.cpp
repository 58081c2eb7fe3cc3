#include "formats/workbook_xlsx.h"

#include <string>
#include <string_view>

#include "formats/workbook_palette.h"
#include "formats/workbook_xlsx_styles.h"
#include "formats/workbook_xml.h"
#include "formats/workbook_zip.h"

namespace hl {
namespace {

constexpr long long kMaxSheetRows = 1048576;
constexpr long long kMaxSheetColumns = 16384;

struct Loaded {
  pugi::xml_document document;
  std::optional<WorkbookProblem> problem;
  bool missing = false;
};

// Reads and parses one part; a missing part is reported by missing only.
void loadPart(const ZipPackage& package, const std::string& name, std::size_t limit, Loaded& out) {
  ZipPackage::Part part = package.read(name, limit);
  switch (part.status) {
    case ZipPackage::PartStatus::Missing:
      out.missing = true;
      return;
    case ZipPackage::PartStatus::TooLarge:
      out.problem = WorkbookProblem{WorkbookProblemKind::TooLarge, name};
      return;
    case ZipPackage::PartStatus::Damaged:
      out.problem = WorkbookProblem{WorkbookProblemKind::Damaged, name + " cannot be unpacked"};
      return;
    case ZipPackage::PartStatus::Ok:
      break;
  }
  const pugi::xml_parse_result parsed = out.document.load_buffer(part.bytes.data(), part.bytes.size());
  if (!parsed) out.problem = WorkbookProblem{WorkbookProblemKind::Damaged, name + ": " + parsed.description()};
}

std::string folderOf(const std::string& part) {
  const auto slash = part.rfind('/');
  return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

std::string relationshipsOf(const std::string& part) {
  const auto slash = part.rfind('/');
  const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
  return folderOf(part) + "_rels/" + file + ".rels";
}

bool typeEndsWith(pugi::xml_node relationship, std::string_view suffix) {
  const std::string_view type = attributeNamed(relationship, "Type").value();
  return type.size() >= suffix.size() && type.substr(type.size() - suffix.size()) == suffix;
}

// The target (resolved) of the first relationship that matches, or "".
template <class Match>
std::string targetOf(const pugi::xml_document& rels, const std::string& base, Match match) {
  for (pugi::xml_node r : rels.document_element().children())
    if (r.type() == pugi::node_element && localName(r.name()) == "Relationship" && match(r))
      return resolvePartName(base, attributeNamed(r, "Target").value());
  return {};
}

struct WorkbookParts {
  std::string sheet, styles, theme;
};

std::optional<WorkbookProblem> findParts(const ZipPackage& package, WorkbookParts& parts) {
  Loaded root;
  loadPart(package, "_rels/.rels", kMaxPartXmlBytes, root);
  if (root.missing) return WorkbookProblem{WorkbookProblemKind::NotAWorkbook, "not an Office Open XML package"};
  if (root.problem) return root.problem;
  const std::string book = targetOf(root.document, "", [](pugi::xml_node r) { return typeEndsWith(r, "/officeDocument"); });
  Loaded workbook;
  if (!book.empty()) loadPart(package, book, kMaxPartXmlBytes, workbook);
  if (book.empty() || workbook.missing || localName(workbook.document.document_element().name()) != "workbook")
    return workbook.problem ? workbook.problem : WorkbookProblem{WorkbookProblemKind::NotAWorkbook, "no workbook part"};
  if (workbook.problem) return workbook.problem;
  const pugi::xml_node first = childNamed(childNamed(workbook.document.document_element(), "sheets"), "sheet");
  if (!first) return WorkbookProblem{WorkbookProblemKind::NoSheet, {}};
  const std::string id = attributeNamed(first, "id").value();

  Loaded rels;
  loadPart(package, relationshipsOf(book), kMaxPartXmlBytes, rels);
  if (rels.problem) return rels.problem;
  if (rels.missing) return WorkbookProblem{WorkbookProblemKind::Damaged, "the workbook's relationships are missing"};
  const std::string base = folderOf(book);
  parts.sheet = targetOf(rels.document, base, [&](pugi::xml_node r) { return id == attributeNamed(r, "Id").value(); });
  parts.styles = targetOf(rels.document, base, [](pugi::xml_node r) { return typeEndsWith(r, "/styles"); });
  parts.theme = targetOf(rels.document, base, [](pugi::xml_node r) { return typeEndsWith(r, "/theme"); });
  if (parts.sheet.empty()) return WorkbookProblem{WorkbookProblemKind::Damaged, "the first sheet has no part"};
  return std::nullopt;
}

// The cell formats' fills; a workbook without styles has none.
std::optional<WorkbookProblem> readFills(const ZipPackage& package, const WorkbookParts& parts, CellFormatFills& fills) {
  ThemeColours theme = defaultThemeColours();
  if (!parts.theme.empty()) {
    Loaded part;
    loadPart(package, parts.theme, kMaxPartXmlBytes, part);
    if (part.problem) return part.problem;
    if (!part.missing) {
      const auto colours = readThemeColours(part.document);
      if (!colours) return WorkbookProblem{WorkbookProblemKind::Damaged, parts.theme + " is not a theme"};
      theme = *colours;
    }
  }
  fills.palette = standardWorkbookPalette();
  if (parts.styles.empty()) return std::nullopt;
  Loaded part;
  loadPart(package, parts.styles, kMaxPartXmlBytes, part);
  if (part.problem) return part.problem;
  if (part.missing) return WorkbookProblem{WorkbookProblemKind::Damaged, parts.styles + " is missing"};
  const auto read = readCellFormatFills(part.document, theme);
  if (!read) return WorkbookProblem{WorkbookProblemKind::Damaged, parts.styles + " is not a style sheet"};
  fills = *read;
  return std::nullopt;
}

long long numberOf(pugi::xml_attribute a, long long fallback) {
  if (!a) return fallback;
  const std::string_view text = a.value();
  long long value = 0;
  if (text.empty() || text.size() > 9) return -1;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<WorkbookProblem> readCells(const pugi::xml_document& sheetXml, const CellFormatFills& fills,
                                         WorkbookSheet& sheet) {
  const pugi::xml_node root = sheetXml.document_element();
  if (localName(root.name()) != "worksheet")
    return WorkbookProblem{WorkbookProblemKind::Damaged, "the first sheet is not a worksheet"};
  const auto formatFill = [&](pugi::xml_attribute style) -> std::optional<CellFill> {
    const long long format = numberOf(style, 0);
    if (format < 0 || (format > 0 && format >= static_cast<long long>(fills.byFormat.size()))) return std::nullopt;
    return format < static_cast<long long>(fills.byFormat.size()) ? fills.byFormat[std::size_t(format)] : CellFill{};
  };
  // Whole columns, then whole rows, then cells: each overrides the one before.
  for (pugi::xml_node col : childNamed(root, "cols").children()) {
    if (col.type() != pugi::node_element || localName(col.name()) != "col" || !attributeNamed(col, "style")) continue;
    const long long first = numberOf(attributeNamed(col, "min"), -1), last = numberOf(attributeNamed(col, "max"), -1);
    const auto fill = formatFill(attributeNamed(col, "style"));
    if (first < 1 || last < first || last > kMaxSheetColumns || !fill)
      return WorkbookProblem{WorkbookProblemKind::Damaged, "bad column format"};
    sheet.setColumnFormat(first, last, *fill);
  }
  long long formatRow = 0;
  for (pugi::xml_node rowNode : childNamed(root, "sheetData").children()) {
    if (rowNode.type() != pugi::node_element || localName(rowNode.name()) != "row") continue;
    formatRow = numberOf(attributeNamed(rowNode, "r"), formatRow + 1);
    if (formatRow < 1 || formatRow > kMaxSheetRows) return WorkbookProblem{WorkbookProblemKind::Damaged, "bad row number"};
    const std::string_view custom = attributeNamed(rowNode, "customFormat").value();
    if (custom != "1" && custom != "true") continue;
    const auto fill = formatFill(attributeNamed(rowNode, "s"));
    if (!fill) return WorkbookProblem{WorkbookProblemKind::Damaged, "bad row format"};
    sheet.setRowFormat(formatRow, *fill);
  }
  sheet.applyLineFormats();

  long long row = 0;
  for (pugi::xml_node rowNode : childNamed(root, "sheetData").children()) {
    if (rowNode.type() != pugi::node_element || localName(rowNode.name()) != "row") continue;
    row = numberOf(attributeNamed(rowNode, "r"), row + 1);
    if (row < 1 || row > kMaxSheetRows) return WorkbookProblem{WorkbookProblemKind::Damaged, "bad row number"};
    long long column = 0;
    for (pugi::xml_node cell : rowNode.children()) {
      if (cell.type() != pugi::node_element || localName(cell.name()) != "c") continue;
      if (pugi::xml_attribute ref = attributeNamed(cell, "r")) {
        const auto at = cellReference(ref.value());
        if (!at || at->first != row) return WorkbookProblem{WorkbookProblemKind::Damaged, "bad cell reference"};
        column = at->second;
      } else if (++column > kMaxSheetColumns) {
        return WorkbookProblem{WorkbookProblemKind::Damaged, "bad cell reference"};
      }
      const auto fill = formatFill(attributeNamed(cell, "s"));
      if (!fill) return WorkbookProblem{WorkbookProblemKind::Damaged, "a cell names a format that does not exist"};
      sheet.setFill(row, column, *fill);
    }
  }
  return std::nullopt;
}

}  // namespace

bool looksLikeZip(std::span<const std::uint8_t> file) {
  return file.size() >= 4 && file[0] == 'P' && file[1] == 'K' && file[2] == 3 && file[3] == 4;
}

std::optional<std::pair<long long, long long>> cellReference(std::string_view text) {
  std::size_t i = 0;
  long long column = 0, row = 0;
  for (; i < text.size() && text[i] >= 'A' && text[i] <= 'Z' && i < 3; ++i) column = column * 26 + (text[i] - 'A' + 1);
  if (i == 0 || i == text.size() || text.size() - i > 7) return std::nullopt;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    row = row * 10 + (text[i] - '0');
  }
  if (row < 1 || row > kMaxSheetRows || column > kMaxSheetColumns) return std::nullopt;
  return std::pair{row, column};
}

WorkbookRead readXlsxWorkbook(std::span<const std::uint8_t> file, CellWindow window) {
  if (!looksLikeZip(file)) return workbookProblem(WorkbookProblemKind::NotAWorkbook, {});
  std::string zipProblem;
  const auto package = ZipPackage::open(file, zipProblem);
  if (!package) return workbookProblem(WorkbookProblemKind::Damaged, zipProblem);
  WorkbookParts parts;
  if (auto problem = findParts(*package, parts)) return {std::nullopt, problem};
  CellFormatFills fills;
  if (auto problem = readFills(*package, parts, fills)) return {std::nullopt, problem};
  Loaded sheetXml;
  loadPart(*package, parts.sheet, kMaxSheetXmlBytes, sheetXml);
  if (sheetXml.problem) return {std::nullopt, sheetXml.problem};
  if (sheetXml.missing) return workbookProblem(WorkbookProblemKind::Damaged, parts.sheet + " is missing");
  WorkbookSheet sheet(window);
  sheet.palette = fills.palette;
  if (auto problem = readCells(sheetXml.document, fills, sheet)) return {std::nullopt, problem};
  return {std::move(sheet), std::nullopt};
}

}  // namespace hl
