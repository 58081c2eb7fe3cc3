#pragma once
// The grid's visible selection as the mouse makes it: a press starts a drag
// and drops the last outline, a release keeps a block, an anchor or nothing.
// Each paints again the cells along the outlines that went or came.
#include <optional>

#include "editor/grid_selection.h"

namespace hl {

class TForm2;

// A button went down at the screen point.
void selectionMouseDown(TForm2& f, TPoint screen);
void selectionMouseUp(TForm2& f, SelectionKind kept);
// The pointer moved over the grid with the buttons in shift.
void selectionMouseMove(TForm2& f, TPoint screen, TShiftState shift);

}  // namespace hl
