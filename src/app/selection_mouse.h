#pragma once
// The grid's visible selection as the mouse makes it: a press starts a drag
// and drops the last outline, a release keeps a block, an anchor or nothing.
// Each repaints the grid when the outline changes.
#include "editor/grid_selection.h"

namespace hl {

class TForm2;

void selectionMouseDown(TForm2& f);
void selectionMouseUp(TForm2& f, SelectionKind kept);

}  // namespace hl
