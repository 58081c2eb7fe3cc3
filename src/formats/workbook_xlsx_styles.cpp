#include "formats/workbook_xlsx_styles.h"

#include <cstdlib>
#include <string_view>

#include "formats/workbook_palette.h"
#include "formats/workbook_xml.h"

namespace hl {
namespace {

constexpr int kFirstPaletteIndex = 8;  // indexed colours 0..7 are fixed, 8..63 the palette
constexpr int kAutomaticColour = 64;

constexpr std::string_view kSchemeOrder[12] = {"lt1", "dk1",     "lt2",     "dk2",     "accent1", "accent2",
                                               "accent3", "accent4", "accent5", "accent6", "hlink", "folHlink"};

// A non-negative integer attribute, or -1.
long long indexAttribute(pugi::xml_attribute a) {
  if (!a) return -1;
  const char* text = a.value();
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  return end != text && *end == '\0' && value >= 0 ? value : -1;
}

std::optional<CellColor> schemeColour(pugi::xml_node entry) {
  if (pugi::xml_node srgb = childNamed(entry, "srgbClr")) return colourFromRgbHex(attributeNamed(srgb, "val").value());
  if (pugi::xml_node sys = childNamed(entry, "sysClr")) return colourFromRgbHex(attributeNamed(sys, "lastClr").value());
  return std::nullopt;
}

// The fill a colour element gives, or no fill for automatic and unknown ones.
CellFill fillOfColour(pugi::xml_node colour, const WorkbookPalette& palette, const ThemeColours& theme) {
  if (!colour) return {};
  std::optional<CellColor> exact;
  if (pugi::xml_attribute rgb = attributeNamed(colour, "rgb")) {
    exact = colourFromRgbHex(rgb.value());
  } else if (const long long indexed = indexAttribute(attributeNamed(colour, "indexed")); indexed >= 0) {
    if (indexed < kFirstPaletteIndex) return {int(indexed) + 1, standardWorkbookPalette()[std::size_t(indexed)]};
    if (indexed >= kAutomaticColour) return {};
    return {int(indexed) - kFirstPaletteIndex + 1, palette[std::size_t(indexed - kFirstPaletteIndex)]};
  } else if (const long long slot = indexAttribute(attributeNamed(colour, "theme")); slot >= 0) {
    if (slot < static_cast<long long>(theme.size()))
      exact = tintedColour(theme[std::size_t(slot)], attributeNamed(colour, "tint").as_double(0));
  }
  if (!exact) return {};
  return {nearestColorIndex(palette, *exact), *exact};
}

CellFill fillOf(pugi::xml_node fill, const WorkbookPalette& palette, const ThemeColours& theme) {
  const pugi::xml_node pattern = childNamed(fill, "patternFill");
  if (!pattern) return {};  // gradients and empty fills count as none
  const std::string_view type = attributeNamed(pattern, "patternType").value();
  if (type.empty() || type == "none") return {};
  return fillOfColour(childNamed(pattern, type == "solid" ? "fgColor" : "bgColor"), palette, theme);
}

WorkbookPalette paletteOf(pugi::xml_node styleSheet) {
  WorkbookPalette palette = standardWorkbookPalette();
  const pugi::xml_node indexed = childNamed(childNamed(styleSheet, "colors"), "indexedColors");
  int index = 0;
  for (pugi::xml_node entry : indexed.children()) {
    if (entry.type() != pugi::node_element || localName(entry.name()) != "rgbColor") continue;
    if (index >= kFirstPaletteIndex && index - kFirstPaletteIndex < kWorkbookPaletteSize)
      if (const auto colour = colourFromRgbHex(attributeNamed(entry, "rgb").value()))
        palette[std::size_t(index - kFirstPaletteIndex)] = *colour;
    ++index;
  }
  return palette;
}

}  // namespace

ThemeColours defaultThemeColours() {
  const char* hex[12] = {"FFFFFF", "000000", "EEECE1", "1F497D", "4F81BD", "C0504D",
                         "9BBB59", "8064A2", "4BACC6", "F79646", "0000FF", "800080"};
  ThemeColours colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = *colourFromRgbHex(hex[i]);
  return colours;
}

std::optional<ThemeColours> readThemeColours(const pugi::xml_document& theme) {
  const pugi::xml_node root = theme.document_element();
  if (localName(root.name()) != "theme") return std::nullopt;
  ThemeColours colours = defaultThemeColours();
  const pugi::xml_node scheme = childNamed(childNamed(root, "themeElements"), "clrScheme");
  for (std::size_t i = 0; i < colours.size(); ++i)
    if (const auto colour = schemeColour(childNamed(scheme, kSchemeOrder[i]))) colours[i] = *colour;
  return colours;
}

std::optional<CellFormatFills> readCellFormatFills(const pugi::xml_document& styles, const ThemeColours& theme) {
  const pugi::xml_node root = styles.document_element();
  if (localName(root.name()) != "styleSheet") return std::nullopt;
  CellFormatFills result;
  result.palette = paletteOf(root);
  std::vector<CellFill> fills;
  for (pugi::xml_node fill : childNamed(root, "fills").children())
    if (fill.type() == pugi::node_element && localName(fill.name()) == "fill")
      fills.push_back(fillOf(fill, result.palette, theme));
  for (pugi::xml_node xf : childNamed(root, "cellXfs").children()) {
    if (xf.type() != pugi::node_element || localName(xf.name()) != "xf") continue;
    const long long fillId = indexAttribute(attributeNamed(xf, "fillId"));
    result.byFormat.push_back(fillId >= 0 && fillId < static_cast<long long>(fills.size()) ? fills[std::size_t(fillId)] : CellFill{});
  }
  return result;
}

}  // namespace hl
