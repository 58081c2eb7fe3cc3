#pragma once
// The selection the pattern grid shows: the block a drag spans, outlined
// while the pointer moves and kept until the next click, or the anchor cell
// of a right click. The block commands act on the cells now under the drag
// points, so the outline is found from those points at each paint too.
#include <optional>

#include "platform/canvas.h"
#include "platform/grid.h"

namespace hl {

enum class SelectionKind { None, Block, Anchor };

struct GridSelection {
  SelectionKind kind = SelectionKind::None;
  bool dragging = false;  // a mouse button went down on the grid and is held
  TPoint dragPoint;       // screen point of the pointer during the drag
};

// Cells from first to last column and row, both included.
struct CellBlock {
  int firstColumn, lastColumn, firstRow, lastRow;
  bool contains(int column, int row) const {
    return column >= firstColumn && column <= lastColumn && row >= firstRow && row <= lastRow;
  }
  friend bool operator==(const CellBlock&, const CellBlock&) = default;
};

// The block spanned by two cells; nothing when either lies outside the cells.
std::optional<CellBlock> blockBetween(TPoint a, TPoint b);

// What the grid outlines now. During a drag: the block from the mouse-down
// point to the pointer, once it spans more than one cell. After it: the
// block of the drag points, or the anchor cell.
std::optional<CellBlock> outlinedBlock(const GridSelection& selection, const TStringGrid& grid, TPoint dragStart,
                                       TPoint dragEnd, TPoint anchorCell);

// A button went down on the grid: the last selection goes, a drag may begin.
void beginDrag(GridSelection& selection, TPoint screen);
// The pointer moved with buttons held (shift) or not; true when the
// outline changed and the grid must be painted again.
bool trackDrag(GridSelection& selection, const TStringGrid& grid, TPoint dragStart, TPoint screen, TShiftState shift);
// The button came up: what stays outlined until the next click.
void endDrag(GridSelection& selection, SelectionKind kept);

// Paints the stretches of the block's outline that run along the edges of cell
// (column, row), inside the cell, so that neighbouring cells painted later
// keep them: white at the edge, black within, seen on any colour.
void drawBlockOutline(TCanvas& canvas, const CellBlock& block, int column, int row, const TRect& rect);

}  // namespace hl
