// ledmap.json custom grids: {"map":[...],"width":W,"height":H}, 0-based
// lamp indexes in row order, -1 for a gap.
#include "layout/custom_import.h"
#include "layout/grid_text.h"
#include "layout/json_text.h"

namespace hl {
namespace {

// A read that carries no grid, only the problem.
CustomGridRead refusedGrid(std::string problem) { return {std::nullopt, std::move(problem)}; }

// The map's shape: its own width and height, or one row.
std::string mapShape(const Json& document, std::size_t cells, CustomGrid& grid) {
  // Width and height must come together. With neither, the map is a single row, capped at
  // kMaxGridSide cells because that is the widest grid allowed. Returns "" once grid's shape is
  // set.
  const bool hasWidth = document.contains("width"), hasHeight = document.contains("height");
  if (hasWidth != hasHeight) return "the map gives " + std::string(hasWidth ? "a width" : "a height") + " without a " +
                                    (hasWidth ? "height" : "width");
  if (!hasWidth) {
    if (cells > static_cast<std::size_t>(kMaxGridSide))
      return "a map without width and height is one row of at most " + std::to_string(kMaxGridSide) + " cells";
    grid.width = static_cast<int>(cells);
    grid.height = 1;
    return {};
  }
  const auto& width = document["width"];
  const auto& height = document["height"];
  if (!width.is_number_integer() || !height.is_number_integer())
    return "the map's width and height must be whole numbers";
  const long long w = width.get<long long>(), h = height.get<long long>();
  if (w < 1 || h < 1 || w > kMaxGridSide || h > kMaxGridSide)
    return "the map's width and height must be 1 to " + std::to_string(kMaxGridSide);
  // With each side at most 256, w * h is at most 65536 and cannot overflow; width 4 and height 3
  // need exactly 12 entries.
  if (static_cast<std::size_t>(w * h) != cells)
    return "the map holds " + std::to_string(cells) + " cells, not width x height = " + std::to_string(w * h);
  grid.width = static_cast<int>(w);
  grid.height = static_cast<int>(h);
  return {};
}

}  // namespace

// Converts ledmap's 0-based indexes, with -1 for a gap, to CustomGrid's 1-based numbers with 0 for
// a gap; 0 becomes 1.
CustomGridRead parseLedMapGrid(std::string_view text) {
  JsonRead json = parseJsonText(text);
  if (!json.problem.empty()) return refusedGrid(json.problem);
  const Json& document = json.value;
  if (!document.is_object() || !document.contains("map") || !document["map"].is_array())
    return refusedGrid("a ledmap.json is an object with a \"map\" array");
  const auto& map = document["map"];
  if (map.empty()) return refusedGrid("the map is empty");
  CustomGrid grid;
  if (auto problem = mapShape(document, map.size(), grid); !problem.empty()) return refusedGrid(problem);
  grid.cells.reserve(map.size());
  for (const auto& entry : map) {
    // The count of cells already stored gives this entry's row-order position, from which
    // cellPlace names its column and row for the message.
    const int index = static_cast<int>(grid.cells.size());
    const std::string place = cellPlace(index % grid.width, index / grid.width);
    if (!entry.is_number_integer()) return refusedGrid("map entry " + entry.dump() + " is not a lamp index " + place);
    const long long lamp = entry.get<long long>();
    // The upper bound keeps lamp + 1 inside int.
    if (lamp < -1 || lamp >= 1'000'000'000)
      return refusedGrid("map entry " + std::to_string(lamp) + " is not a lamp index " + place);
    grid.cells.push_back(static_cast<int>(lamp + 1));  // -1, a gap, becomes 0
  }
  return {std::move(grid), {}};
}

}  // namespace hl
