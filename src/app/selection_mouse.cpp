/*
 * Wraps each mouse step on the grid's selection so that only the outline's edge cells are painted
 * again. Each entry point takes the outline first, applies the change, then compares the outline
 * before with the one after.
 */
#include "app/selection_mouse.h"

#include "app/form2.h"

namespace hl {
namespace {

std::optional<CellBlock> outlined(const TForm2& f) {
  return outlinedBlock(f.editor.selection, *f.StringGrid1, f.dragStartPoint, f.dragEndPoint, f.editor.anchorCell);
}

// The outline lies inside the cells along the block's edges: those are
// painted again, not the cells within.
void invalidateOutline(TStringGrid& grid, const std::optional<CellBlock>& block) {
  if (!block) return;
  const CellBlock& b = *block;
  // For columns 2 to 5 and rows 3 to 7, this repaints rows 3 and 7 across columns 2 to 5, and
  // columns 2 and 5 across rows 3 to 7.
  grid.invalidateCells({b.firstColumn, b.firstRow, b.lastColumn, b.firstRow});
  grid.invalidateCells({b.firstColumn, b.lastRow, b.lastColumn, b.lastRow});
  grid.invalidateCells({b.firstColumn, b.firstRow, b.firstColumn, b.lastRow});
  grid.invalidateCells({b.lastColumn, b.firstRow, b.lastColumn, b.lastRow});
}

void repaintOutlines(TForm2& f, const std::optional<CellBlock>& before) {
  const auto after = outlined(f);
  // An unchanged outline repaints nothing.
  if (after == before) return;
  invalidateOutline(*f.StringGrid1, before);
  invalidateOutline(*f.StringGrid1, after);
}

}  // namespace

void selectionMouseDown(TForm2& f, TPoint screen) {
  const auto before = outlined(f);
  f.dragStartPoint = screen;
  beginDrag(f.editor.selection, screen);
  repaintOutlines(f, before);
}

void selectionMouseUp(TForm2& f, SelectionKind kept) {
  const auto before = outlined(f);
  endDrag(f.editor.selection, kept);
  repaintOutlines(f, before);
}

void selectionMouseMove(TForm2& f, TPoint screen, TShiftState shift) {
  const auto before = outlined(f);
  // When trackDrag reports no change, nothing is repainted.
  if (trackDrag(f.editor.selection, *f.StringGrid1, f.dragStartPoint, screen, shift)) repaintOutlines(f, before);
}

}  // namespace hl
