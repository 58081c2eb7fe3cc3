// The matrix: bands along the wiring, each wired from its own start corner.
#include "layout/layout_builder.h"

namespace hl {
namespace {

struct Cell {
  int column = 0;
  int row = 0;
};

// Lamp k of a band of columns x rows wired as the spec says, at its cell in
// the band.
Cell cellInBand(const MatrixSpec& spec, int columns, int rows, int k) {
  const bool alongRows = spec.wiring == Wiring::Rows;
  const int lineLength = alongRows ? columns : rows;
  const int line = k / lineLength;
  int step = k % lineLength;
  if (spec.serpentine && line % 2 == 1) step = lineLength - 1 - step;
  Cell cell = alongRows ? Cell{step, line} : Cell{line, step};
  if (spec.start == Corner::TopRight || spec.start == Corner::BottomRight) cell.column = columns - 1 - cell.column;
  if (spec.start == Corner::BottomLeft || spec.start == Corner::BottomRight) cell.row = rows - 1 - cell.row;
  return cell;
}

std::string stringsProblem(const MatrixSpec& spec) {
  if (auto problem = rangeProblem("the string count", spec.strings, 1, kMaxGridSide); !problem.empty()) return problem;
  const bool alongRows = spec.wiring == Wiring::Rows;
  const int lines = alongRows ? spec.height : spec.width;
  if (lines % spec.strings == 0) return {};
  return "the matrix's " + std::to_string(lines) + (alongRows ? " rows" : " columns") + " do not split into " +
         std::to_string(spec.strings) + " equal strings";
}

}  // namespace

LayoutResult LayoutBuilder::matrix(const MatrixSpec& spec) {
  for (auto problem : {rangeProblem("the matrix's width", spec.width, 1, kMaxGridSide),
                       rangeProblem("the matrix's height", spec.height, 1, kMaxGridSide), stringsProblem(spec)})
    if (!problem.empty()) return refused(problem);
  const int lamps = spec.width * spec.height;
  if (lamps > kMaxLayoutLamps)
    return refused("the matrix has " + std::to_string(lamps) + " lamps, more than " +
                   std::to_string(kMaxLayoutLamps));

  const bool alongRows = spec.wiring == Wiring::Rows;
  const int bandColumns = alongRows ? spec.width : spec.width / spec.strings;
  const int bandRows = alongRows ? spec.height / spec.strings : spec.height;
  const int perBand = bandColumns * bandRows;
  Layout layout = make(spec, lamps, spec.width, spec.height);
  for (int lamp = 0; lamp < lamps; ++lamp) {
    const int band = lamp / perBand;
    const Cell cell = cellInBand(spec, bandColumns, bandRows, lamp % perBand);
    const int column = cell.column + (alongRows ? 0 : band * bandColumns);
    const int row = cell.row + (alongRows ? band * bandRows : 0);
    place(layout, lamp, column, row);
  }
  return {std::move(layout), {}};
}

}  // namespace hl
