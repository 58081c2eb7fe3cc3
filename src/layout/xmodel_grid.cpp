// .xmodel custom grids: the attributes of the root element <custommodel>,
// read with expat. Parsing stops at the root's start tag; a document type
// declaration (which could define entities) is refused.
#include <expat.h>

#include <algorithm>
#include <map>

#include "layout/custom_import.h"
#include "layout/grid_text.h"

namespace hl {
namespace {

// The state that readRoot and both handlers share through expat's user data. The handlers need the
// parser to stop it, and a non-empty problem means the file is refused.
struct RootAttributes {
  XML_Parser parser = nullptr;
  bool sawRoot = false;
  std::string rootName, grid, compressed, problem;
};

// Attributes come as name and value pairs ending in a null entry. Stopping right away means only
// the root's start tag is ever handled.
void onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& root = *static_cast<RootAttributes*>(data);
  root.sawRoot = true;
  root.rootName = name;
  for (int i = 0; attributes[i]; i += 2) {
    const std::string_view key = attributes[i];
    if (key == "CustomModel") root.grid = attributes[i + 1];
    if (key == "CustomModelCompressed") root.compressed = attributes[i + 1];
  }
  XML_StopParser(root.parser, XML_FALSE);
}

// A document type comes before the root, so stopping here ends parsing before any of its
// declarations are taken in.
void onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  auto& root = *static_cast<RootAttributes*>(data);
  root.problem = "the file declares a document type; an .xmodel has none";
  XML_StopParser(root.parser, XML_FALSE);
}

RootAttributes readRoot(std::string_view text) {
  RootAttributes root;
  root.parser = XML_ParserCreate(nullptr);
  if (!root.parser) {
    root.problem = "no memory for the XML parser";
    return root;
  }
  XML_SetUserData(root.parser, &root);
  XML_SetStartElementHandler(root.parser, onStart);
  XML_SetStartDoctypeDeclHandler(root.parser, onDoctype);
  // The whole text is given in one call, marked final.
  const auto status = XML_Parse(root.parser, text.data(), static_cast<int>(text.size()), XML_TRUE);
  // A handler's XML_StopParser also makes XML_Parse return an error, so only an error that came
  // before any root and without a doctype refusal counts as invalid XML.
  if (status == XML_STATUS_ERROR && root.problem.empty() && !root.sawRoot)
    root.problem = std::string("not valid XML: ") + XML_ErrorString(XML_GetErrorCode(root.parser)) + " at line " +
                   std::to_string(XML_GetCurrentLineNumber(root.parser));
  XML_ParserFree(root.parser);
  root.parser = nullptr;
  return root;
}

CustomGridRead refusedGrid(std::string problem) { return {std::nullopt, std::move(problem)}; }

// "lamp,row,column[,layer];..." entries; layer 0 only.
CustomGridRead parseCompressed(std::string_view text) {
  // Ordered by (row, column): it finds two lamps in one cell and later fills the cells in row
  // order.
  std::map<std::pair<int, int>, int> lampAt;  // (row, column) -> lamp
  int width = 0, height = 0;
  for (std::string_view entry : splitPieces(text, ";")) {
    const auto fields = splitPieces(entry, ",");
    if (fields.empty()) continue;
    std::vector<int> numbers;
    for (const auto field : fields) {
      const auto number = cellNumber(field);
      // A blank field counts as bad, like a non-number; clearing numbers makes the size check
      // below refuse the entry.
      if (!number || field.find_first_not_of(" \t") == std::string_view::npos) {
        numbers.clear();
        break;
      }
      numbers.push_back(*number);
    }
    // For example "5,2" has too few numbers and "0,1,1" names lamp 0: both refuse the whole grid.
    if (numbers.size() < 3 || numbers.size() > 4 || numbers[0] < 1)
      return refusedGrid("'" + std::string(entry.substr(0, 30)) + "' is not a lamp,row,column entry");
    // Entries on other layers are skipped, not refused.
    if (numbers.size() == 4 && numbers[3] != 0) continue;
    const int lamp = numbers[0], row = numbers[1], column = numbers[2];
    if (row >= kMaxGridSide || column >= kMaxGridSide)
      return refusedGrid("lamp " + std::to_string(lamp) + " lies outside the largest grid of " +
                         std::to_string(kMaxGridSide) + " x " + std::to_string(kMaxGridSide) + " cells");
    // The lamp placed first keeps the cell; the second refuses the grid and names both lamps.
    if (auto [at, fresh] = lampAt.emplace(std::pair{row, column}, lamp); !fresh)
      return refusedGrid("lamps " + std::to_string(at->second) + " and " + std::to_string(lamp) + " share a cell " +
                         cellPlace(column, row));
    // The grid spans the largest row and column plus one. Entries at (row 2, column 4) and (0, 0)
    // give a grid 5 wide and 3 high, with 0 in every cell that has no lamp.
    width = std::max(width, column + 1);
    height = std::max(height, row + 1);
  }
  if (lampAt.empty()) return refusedGrid("the file holds no grid");
  CustomGrid grid{width, height, std::vector<int>(static_cast<std::size_t>(width * height), 0)};
  for (const auto& [place, lamp] : lampAt)
    grid.cells[static_cast<std::size_t>(place.first * width + place.second)] = lamp;
  return {std::move(grid), {}};
}

}  // namespace

CustomGridRead parseXModelGrid(std::string_view text) {
  const RootAttributes root = readRoot(text);
  if (!root.problem.empty()) return refusedGrid(root.problem);
  if (root.rootName != "custommodel")
    return refusedGrid("the root element is <" + root.rootName.substr(0, 40) + ">, not <custommodel>");
  // When both attributes are present, the compressed one is read and CustomModel is ignored.
  if (!root.compressed.empty()) return parseCompressed(root.compressed);
  if (root.grid.empty()) return refusedGrid("the <custommodel> has neither CustomModel nor CustomModelCompressed");
  // Only the text before the first '|' is read; with no '|', find gives npos and substr takes the
  // whole string.
  const std::string_view firstLayer = std::string_view(root.grid).substr(0, root.grid.find('|'));
  return parseGridText(firstLayer, ";", ',');
}

}  // namespace hl
