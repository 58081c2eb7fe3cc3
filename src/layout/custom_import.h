#pragma once
// Custom grids imported from other tools' files:
//  - CSV (.csv): the grid itself; cells separated by ",", rows by line ends,
//    a blank cell is empty, a number is a 1-based lamp.
//  - .xmodel: XML with the root <custommodel>. Its attribute CustomModel
//    holds the grid as text, cells separated by ",", rows by ";", layers by
//    "|" (the first layer is used); or CustomModelCompressed holds
//    "lamp,row,column[,layer];..." entries with the lamp counted from 1 and
//    row, column and layer from 0 (layer 0 is used), the grid as large as
//    the largest row and column named. The compressed form wins when both
//    are present.
//  - ledmap.json (.json): {"map":[...],"width":W,"height":H}, for each cell
//    in row order the 0-based lamp index or -1 for a gap; without width and
//    height, the map is one row.
// Files larger than kMaxCustomFileBytes and grids wider or taller than
// kMaxGridSide are refused before their cells are read into memory.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "layout/layout.h"

namespace hl {

inline constexpr std::uint64_t kMaxCustomFileBytes = 1 << 20;

enum class CustomFileKind { Csv, XModel, LedMap, Unknown };

// By the file name's ending: .csv, .xmodel or .json (case does not matter).
CustomFileKind customFileKind(const std::string& path);

struct CustomGridRead {
  std::optional<CustomGrid> grid;
  std::string problem;  // "" when grid holds the cells
};

// Each format's text, of at most kMaxCustomFileBytes (the readers bound a
// file's rows and cells, not the text's length: parseCustomGrid does).
CustomGridRead parseCsvGrid(std::string_view text);
CustomGridRead parseXModelGrid(std::string_view text);
CustomGridRead parseLedMapGrid(std::string_view text);
// The text of a file of kind; a longer text than kMaxCustomFileBytes is refused.
CustomGridRead parseCustomGrid(CustomFileKind kind, std::string_view text);

// Reads the file, parses it by its kind and builds a custom layout of lamps
// lamps (0: as many as the highest lamp named). The problem names what is
// wrong (not the path).
LayoutResult importCustomLayout(const std::string& path, int lamps = 0);

}  // namespace hl
