/*
 * Keeps the grid's selection between mouse events and turns it into the block to outline.
 * beginDrag drops the kept selection and starts tracking. trackDrag follows the pointer and
 * reports when the cell under it changes, and endDrag stores what stays outlined. outlinedBlock
 * recomputes the cells from the stored screen points on every call, so after scrolling the outline
 * covers whatever cells now lie under those points. drawBlockOutline is called once per cell while
 * the grid paints.
 */
#include "editor/grid_selection.h"

#include <algorithm>

#include "editor/grid_hit.h"

namespace hl {
namespace {

// A drag counts as held while any of the three buttons is down.
constexpr int kHeldButtons = ssLeft | ssRight | ssMiddle;

void strip(TCanvas& canvas, TColor colour, const TRect& r) {
  canvas.brushStyle = TBrushStyle::bsSolid;
  canvas.brushColor = colour;
  canvas.fillRect(r);
}

}  // namespace

std::optional<CellBlock> blockBetween(TPoint a, TPoint b) {
  // cellAtScreenPoint reports -1 for points outside the cells, which yields no block.
  if (a.x < 0 || a.y < 0 || b.x < 0 || b.y < 0) return std::nullopt;
  return CellBlock{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

std::optional<CellBlock> outlinedBlock(const GridSelection& selection, const TStringGrid& grid, TPoint dragStart,
                                       TPoint dragEnd, TPoint anchorCell) {
  if (selection.dragging) {
    const TPoint from = cellAtScreenPoint(grid, dragStart);
    const TPoint to = cellAtScreenPoint(grid, selection.dragPoint);
    if (from == to) return std::nullopt;  // a click, so far
    return blockBetween(from, to);
  }
  switch (selection.kind) {
    case SelectionKind::Block: return blockBetween(cellAtScreenPoint(grid, dragStart), cellAtScreenPoint(grid, dragEnd));
    // The anchor outlines as a one-cell block.
    case SelectionKind::Anchor: return blockBetween(anchorCell, anchorCell);
    case SelectionKind::None: break;
  }
  return std::nullopt;
}

void beginDrag(GridSelection& selection, TPoint screen) {
  selection.kind = SelectionKind::None;
  selection.dragging = true;
  selection.dragPoint = screen;
}

bool trackDrag(GridSelection& selection, const TStringGrid& grid, TPoint dragStart, TPoint screen, TShiftState shift) {
  if (!selection.dragging) return false;
  // A release the grid never heard of (outside the window, under a box) ends the drag.
  if (!(shift & kHeldButtons)) {
    selection.dragging = false;
    // A repaint is needed only if the drag had already spanned more than one cell, since only then
    // was an outline shown.
    return cellAtScreenPoint(grid, selection.dragPoint) != cellAtScreenPoint(grid, dragStart);
  }
  // Cells are compared rather than points, so moves within one cell cause no repaint. The stored
  // point is still updated.
  const bool moved = cellAtScreenPoint(grid, screen) != cellAtScreenPoint(grid, selection.dragPoint);
  selection.dragPoint = screen;
  return moved;
}

// This must follow beginDrag, which cleared the kind, or the earlier selection would remain.
void endDrag(GridSelection& selection, SelectionKind kept) {
  selection.dragging = false;
  selection.kind = kept;
}

// Each strip is one pixel wide. At a left edge, column r.left turns white and r.left + 1 black, so
// the outline stays visible on light and dark cells.
void drawBlockOutline(TCanvas& canvas, const CellBlock& block, int column, int row, const TRect& rect) {
  if (!block.contains(column, row)) return;
  const TRect& r = rect;
  const bool left = column == block.firstColumn, right = column == block.lastColumn;
  const bool top = row == block.firstRow, bottom = row == block.lastRow;
  // The black lines first: where two edges meet, the white ones cross over them.
  if (left) strip(canvas, clBlack, {r.left + 1, r.top, r.left + 2, r.bottom});
  if (right) strip(canvas, clBlack, {r.right - 2, r.top, r.right - 1, r.bottom});
  if (top) strip(canvas, clBlack, {r.left, r.top + 1, r.right, r.top + 2});
  if (bottom) strip(canvas, clBlack, {r.left, r.bottom - 2, r.right, r.bottom - 1});
  if (left) strip(canvas, clWhite, {r.left, r.top, r.left + 1, r.bottom});
  if (right) strip(canvas, clWhite, {r.right - 1, r.top, r.right, r.bottom});
  if (top) strip(canvas, clWhite, {r.left, r.top, r.right, r.top + 1});
  if (bottom) strip(canvas, clWhite, {r.left, r.bottom - 1, r.right, r.bottom});
}

}  // namespace hl
