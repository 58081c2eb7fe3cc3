/*
 * The theme and styles entries of an .xlsx package are read here as element streams, and each cell
 * format's fill becomes a palette index and the exact colour it shows. ThemeReader lays the
 * scheme's twelve colours over the defaults. CellFormatFillsReader keeps its own copy of the theme
 * colours, so a theme that is read must be passed to its constructor. It records each fill as
 * written, any palette override and each format's fillId. It resolves them only in fills(), after
 * the whole entry is read, because the indexed colours may follow the fills.
 */
#include "formats/workbook_xlsx_styles.h"

#include <cstdlib>
#include <string_view>

#include "formats/workbook_palette.h"
#include "formats/workbook_writer.h"

namespace hl {
namespace {

// Each exported colour takes one fill and one format, beside the two fills every workbook has, so
// a lower cap would set tooMany when an export is read back.
static_assert(kMaxCellFormats > kMaxWorkbookColours + 2, "an export's style sheet must read back");

// The palette offset: indexed 3 resolves to standard colour 3 with index 4, and indexed 10 to
// palette slot 2 with index 3.
constexpr int kFirstPaletteIndex = 8;  // indexed colours 0..7 are fixed, 8..63 the palette
// Indexed values from 64 up give an empty fill rather than a palette colour.
constexpr int kAutomaticColour = 64;

// Scheme entries are matched by element name, so their order in the theme entry does not matter;
// the position here is the slot a "theme" attribute names.
constexpr std::string_view kSchemeOrder[12] = {"lt1", "dk1",     "lt2",     "dk2",     "accent1", "accent2",
                                               "accent3", "accent4", "accent5", "accent6", "hlink", "folHlink"};

// A non-negative integer, or -1 (also without the text).
long long indexValue(const char* text) {
  // A missing attribute gives -1.
  if (!text) return -1;
  char* end = nullptr;
  // Text such as "", "12x" or "-3" gives -1. A number too large saturates to LLONG_MAX, which
  // every caller's range check turns into an empty fill.
  const long long value = std::strtoll(text, &end, 10);
  return end != text && *end == '\0' && value >= 0 ? value : -1;
}

// The fill a colour element gives: none for automatic and unknown colours.
CellFormatFillsReader::WrittenFill writtenColour(const XmlAttributes& colour, const ThemeColours& theme) {
  // rgb wins over indexed and theme; an unreadable rgb value leaves exact empty, so the fill shows
  // nothing.
  if (const char* rgb = colour.find("rgb")) return {-1, colourFromRgbHex(rgb)};
  if (const long long indexed = indexValue(colour.find("indexed")); indexed >= 0)
    return indexed < kAutomaticColour ? CellFormatFillsReader::WrittenFill{int(indexed), std::nullopt}
                                      : CellFormatFillsReader::WrittenFill{};
  const long long slot = indexValue(colour.find("theme"));
  if (slot < 0 || slot >= static_cast<long long>(theme.size())) return {};
  const char* tint = colour.find("tint");
  return {-1, tintedColour(theme[std::size_t(slot)], tint ? std::strtod(tint, nullptr) : 0)};
}

// The index is counted from 1, and an empty CellFill means no fill.
CellFill resolved(const CellFormatFillsReader::WrittenFill& fill, const WorkbookPalette& palette) {
  if (fill.indexed >= 0) {
    if (fill.indexed < kFirstPaletteIndex) return {fill.indexed + 1, standardWorkbookPalette()[std::size_t(fill.indexed)]};
    return {fill.indexed - kFirstPaletteIndex + 1, palette[std::size_t(fill.indexed - kFirstPaletteIndex)]};
  }
  // An exact colour keeps its own value but takes the nearest palette entry's index.
  if (!fill.exact) return {};
  return {nearestColorIndex(palette, *fill.exact), *fill.exact};
}

}  // namespace

ThemeColours defaultThemeColours() {
  const char* hex[12] = {"FFFFFF", "000000", "EEECE1", "1F497D", "4F81BD", "C0504D",
                         "9BBB59", "8064A2", "4BACC6", "F79646", "0000FF", "800080"};
  ThemeColours colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = *colourFromRgbHex(hex[i]);
  return colours;
}

bool ThemeReader::start(std::string_view name, int depth, const XmlAttributes& attributes) {
  // Any other root element stops the parse, so colours() gives nullopt.
  if (depth == 1 && !(isTheme_ = name == "theme")) return false;
  scheme_.start(name, depth);
  // A direct child of clrScheme, at depth 4.
  if (scheme_.holdsChild(depth)) {
    entry_ = -1;
    // A repeated entry name leaves entry_ at -1, so only the first entry of each name counts.
    for (int i = 0; i < int(std::size(kSchemeOrder)); ++i)
      if (name == kSchemeOrder[i] && !seen_[std::size_t(i)]) entry_ = i;
    if (entry_ >= 0) seen_[std::size_t(entry_)] = true;
    // Each entry starts without colours, so none carries over from the previous entry.
    rgb_.reset();
    system_.reset();
  } else if (depth == 5 && entry_ >= 0) {
    // The entry's first colour of each kind; a hexadecimal one comes first.
    if (name == "srgbClr" && !rgb_) rgb_ = colourFromRgbHex(attributes.value("val"));
    // The outer optional marks that an element was met even when its value is unreadable. Once an
    // srgbClr is met, it decides the entry.
    if (name == "sysClr" && !system_) system_ = colourFromRgbHex(attributes.value("lastClr"));
  }
  return true;
}

bool ThemeReader::end(std::string_view, int depth) {
  // A scheme entry closes. Without a usable colour, its slot keeps the default.
  if (depth == 4 && entry_ >= 0) {
    const std::optional<CellColor> colour = rgb_ ? *rgb_ : system_ ? *system_ : std::nullopt;
    if (colour) colours_[std::size_t(entry_)] = *colour;
    entry_ = -1;
  }
  scheme_.end(depth);
  return true;
}

std::optional<ThemeColours> ThemeReader::colours() const {
  if (!isTheme_) return std::nullopt;
  return colours_;
}

CellFormatFillsReader::CellFormatFillsReader(const ThemeColours& theme)
    : theme_(theme), palette_(standardWorkbookPalette()) {}

bool CellFormatFillsReader::start(std::string_view name, int depth, const XmlAttributes& attributes) {
  // Any other root element stops the parse, so fills() gives nullopt.
  if (depth == 1 && !(isStyleSheet_ = name == "styleSheet")) return false;
  indexedColours_.start(name, depth);
  fillList_.start(name, depth);
  formatList_.start(name, depth);
  if (indexedColours_.holdsChild(depth) && name == "rgbColor") {
    // Every rgbColor advances the count, even an unreadable one, so the first eight are skipped.
    // The tenth element (count 9) lands in palette slot 1.
    const int slot = paletteEntry_++ - kFirstPaletteIndex;
    if (slot >= 0 && slot < kWorkbookPaletteSize)
      if (const auto colour = colourFromRgbHex(attributes.value("rgb"))) palette_[std::size_t(slot)] = *colour;
  } else if (fillList_.holdsChild(depth)) {
    // Other children of fills are ignored.
    if (name != "fill") return true;
    // Returning false stops the stream, so nothing past the cap is read.
    if (fills_.size() >= kMaxCellFormats) return !(tooMany_ = true);
    // Every fill gets an entry, even one without a colour, so fillIds keep indexing the right
    // fill.
    fills_.emplace_back();
    inFill_ = true;
    patternSeen_ = colourSeen_ = false;
    patternColour_ = {};
  } else if (inFill_ && depth == 4 && name == "patternFill" && !patternSeen_) {
    // Gradients and empty fills count as none, as do patterns without a colour.
    patternSeen_ = inPattern_ = true;
    const std::string_view type = attributes.value("patternType");
    // A solid pattern shows its fgColor and any other pattern its bgColor; "none" or a missing
    // type leaves patternColour_ empty.
    if (!type.empty() && type != "none") patternColour_ = type == "solid" ? "fgColor" : "bgColor";
  } else if (inPattern_ && depth == 5 && !patternColour_.empty() && name == patternColour_ && !colourSeen_) {
    colourSeen_ = true;
    fills_.back() = writtenColour(attributes, theme_);
  } else if (formatList_.holdsChild(depth) && name == "xf") {
    if (formatFillIds_.size() >= kMaxCellFormats) return !(tooMany_ = true);
    // A missing or unreadable fillId is stored as -1 and resolves to no fill.
    formatFillIds_.push_back(indexValue(attributes.find("fillId")));
  }
  return true;
}

bool CellFormatFillsReader::end(std::string_view, int depth) {
  // Depth 3 also closes xf and rgbColor elements; clearing inFill_ there does no harm.
  if (depth == 3) inFill_ = false;
  if (depth == 4) inPattern_ = false;
  indexedColours_.end(depth);
  fillList_.end(depth);
  formatList_.end(depth);
  return true;
}

std::optional<CellFormatFills> CellFormatFillsReader::fills() const {
  if (!isStyleSheet_) return std::nullopt;
  CellFormatFills result;
  result.palette = palette_;
  std::vector<CellFill> fills;
  fills.reserve(fills_.size());
  for (const WrittenFill& fill : fills_) fills.push_back(resolved(fill, palette_));
  result.byFormat.reserve(formatFillIds_.size());
  for (const long long id : formatFillIds_)
    result.byFormat.push_back(id >= 0 && id < static_cast<long long>(fills.size()) ? fills[std::size_t(id)] : CellFill{});
  return result;
}

}  // namespace hl
