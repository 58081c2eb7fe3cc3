// The matrix: bands along the wiring, each wired from its own start corner.
#include "layout/layout_builder.h"

namespace hl {
namespace {

// A position inside one band, before the band's offset is added.
struct Cell {
  int column = 0;
  int row = 0;
};

// Lamp k of a band of columns x rows wired as the plan says, at its cell in
// the band.
Cell cellInBand(const MatrixPlan& plan, int columns, int rows, int k) {
  const bool alongRows = plan.wiring == Wiring::Rows;
  const int lineLength = alongRows ? columns : rows;
  const int line = k / lineLength;
  int step = k % lineLength;
  if (plan.serpentine && line % 2 == 1) step = lineLength - 1 - step;
  Cell cell = alongRows ? Cell{step, line} : Cell{line, step};
  if (plan.start == Corner::TopRight || plan.start == Corner::BottomRight) cell.column = columns - 1 - cell.column;
  if (plan.start == Corner::BottomLeft || plan.start == Corner::BottomRight) cell.row = rows - 1 - cell.row;
  return cell;
}

// The count must be 1 to kMaxGridSide and must divide the lines that the bands cut; rows wiring
// with height 10 and 3 strings is refused.
std::string stringsProblem(const MatrixPlan& plan) {
  if (auto problem = rangeProblem("the string count", plan.strings, 1, kMaxGridSide); !problem.empty()) return problem;
  const bool alongRows = plan.wiring == Wiring::Rows;
  const int lines = alongRows ? plan.height : plan.width;
  if (lines % plan.strings == 0) return {};
  return "the matrix's " + std::to_string(lines) + (alongRows ? " rows" : " columns") + " do not split into " +
         std::to_string(plan.strings) + " equal strings";
}

}  // namespace

LayoutResult LayoutBuilder::matrix(const MatrixPlan& plan) {
  for (auto problem : {rangeProblem("the matrix's width", plan.width, 1, kMaxGridSide),
                       rangeProblem("the matrix's height", plan.height, 1, kMaxGridSide), stringsProblem(plan)})
    if (!problem.empty()) return refused(problem);
  // Width and height are each at most 256, so the product cannot overflow int.
  const int lamps = plan.width * plan.height;
  if (lamps > kMaxLayoutLamps)
    return refused("the matrix has " + std::to_string(lamps) + " lamps, more than " +
                   std::to_string(kMaxLayoutLamps));

  const bool alongRows = plan.wiring == Wiring::Rows;
  // Example: width 8, height 6, rows wiring, 2 strings gives 8x3 bands and perBand 24. Lamp 30 is
  // band 1, k 6: cell (6, 0), and the row offset of 3 places it at (6, 3).
  const int bandColumns = alongRows ? plan.width : plan.width / plan.strings;
  const int bandRows = alongRows ? plan.height / plan.strings : plan.height;
  const int perBand = bandColumns * bandRows;
  Layout layout = make(plan, lamps, plan.width, plan.height);
  for (int lamp = 0; lamp < lamps; ++lamp) {
    const int band = lamp / perBand;
    const Cell cell = cellInBand(plan, bandColumns, bandRows, lamp % perBand);
    const int column = cell.column + (alongRows ? 0 : band * bandColumns);
    const int row = cell.row + (alongRows ? band * bandRows : 0);
    place(layout, lamp, column, row);
  }
  return {std::move(layout), {}};
}

}  // namespace hl
