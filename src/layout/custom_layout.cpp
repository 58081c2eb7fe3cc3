// The custom grid: each numbered cell places that lamp; the checks name the
// first offending cell by its row and column, counted from 1.
#include <algorithm>

#include "layout/layout_builder.h"

namespace hl {
namespace {

std::string where(int column, int row) {
  return "(row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ")";
}

// The sides are checked before the cell count, so the product below is never formed from a zero,
// negative or oversized side. For example, width 3 and height 2 need exactly 6 cells.
std::string gridShapeProblem(const CustomGrid& grid) {
  for (auto problem : {rangeProblem("the grid's width", grid.width, 1, kMaxGridSide),
                       rangeProblem("the grid's height", grid.height, 1, kMaxGridSide)})
    if (!problem.empty()) return problem;
  if (grid.cells.size() != static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height))
    return "the grid's cells do not fill its " + std::to_string(grid.width) + " x " + std::to_string(grid.height) +
           " cells";
  return {};
}

// The lamp count: the plan's, or the highest lamp named.
int chainLength(const CustomPlan& plan) {
  if (plan.lamps > 0) return plan.lamps;
  const auto highest = std::max_element(plan.grid.cells.begin(), plan.grid.cells.end());
  // gridShapeProblem has already ensured at least one cell. A grid whose highest value is negative
  // or 0 gives 0 here, and the loop then refuses it or finds no lamp.
  return highest == plan.grid.cells.end() ? 0 : std::max(0, *highest);
}

}  // namespace

LayoutResult LayoutBuilder::custom(const CustomPlan& plan) {
  const CustomGrid& grid = plan.grid;
  if (auto problem = gridShapeProblem(grid); !problem.empty()) return refused(problem);
  if (auto problem = rangeProblem("the lamp count", plan.lamps, 0, kMaxLayoutLamps); !problem.empty())
    return refused(problem);
  // For the grid [[1,0,2],[0,3,0]] with lamps 0, chainLength gives 3, so limit is kMaxLayoutLamps
  // and the layout holds 3 lamps. A highest lamp above kMaxLayoutLamps is capped by the min below
  // and refused when its cell is reached.
  const int lamps = chainLength(plan);
  const int limit = plan.lamps > 0 ? plan.lamps : kMaxLayoutLamps;
  const std::string countName = plan.lamps > 0 ? "the lamp count" : "the largest lamp count";

  Layout layout = make(plan, std::min(lamps, limit), grid.width, grid.height);
  // The vector has limit + 1 entries, so any lamp 1..limit indexes it directly. Index 0 is never
  // used.
  std::vector<bool> seen(static_cast<std::size_t>(limit) + 1, false);
  bool anyPlaced = false;
  for (int row = 0; row < grid.height; ++row) {
    for (int column = 0; column < grid.width; ++column) {
      const int lamp = grid.at(column, row);
      if (lamp == 0) continue;
      if (lamp < 0)
        return refused("lamp number " + std::to_string(lamp) + " is not a lamp " + where(column, row));
      if (lamp > limit)
        return refused("lamp " + std::to_string(lamp) + " is past " + countName + " " + std::to_string(limit) + " " +
                       where(column, row));
      if (seen[static_cast<std::size_t>(lamp)])
        return refused("lamp " + std::to_string(lamp) + " appears twice " + where(column, row));
      seen[static_cast<std::size_t>(lamp)] = true;
      // Converts the 1-based cell value to the 0-based chain index, which stays below the size
      // given to make. In the example above, lamp 2 at column 2, row 0 becomes index 1 at (2, 0).
      place(layout, lamp - 1, column, row);
      anyPlaced = true;
    }
  }
  // Lamps in the chain that no cell names keep no position. For example, lamps 5 with cells naming
  // 1 and 3 places only indexes 0 and 2.
  if (!anyPlaced) return refused("the grid places no lamp");
  return {std::move(layout), {}};
}

}  // namespace hl
