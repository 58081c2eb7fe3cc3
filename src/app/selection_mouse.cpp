#include "app/selection_mouse.h"

#include "app/form2.h"

namespace hl {
namespace {

std::optional<CellBlock> outlined(const TForm2& f) {
  return outlinedBlock(f.editor.selection, *f.StringGrid1, f.dragStartPoint, f.dragEndPoint, f.editor.anchorCell);
}

}  // namespace

void selectionMouseDown(TForm2& f) {
  const bool shown = outlined(f).has_value();
  beginDrag(f.editor.selection, f.dragStartPoint);
  if (shown) f.StringGrid1->repaint();
}

void selectionMouseUp(TForm2& f, SelectionKind kept) {
  const auto before = outlined(f);
  endDrag(f.editor.selection, kept);
  if (outlined(f) != before) f.StringGrid1->repaint();
}

}  // namespace hl
