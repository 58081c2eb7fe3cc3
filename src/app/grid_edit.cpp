#include "app/grid_edit.h"

#include <algorithm>

#include "app/form2.h"

namespace hl {
namespace {

void extend(std::optional<TGridRect>& block, const TGridRect& more) {
  if (!block) {
    block = more;
    return;
  }
  block->left = std::min(block->left, more.left);
  block->top = std::min(block->top, more.top);
  block->right = std::max(block->right, more.right);
  block->bottom = std::max(block->bottom, more.bottom);
}

}  // namespace

void ShownChanges::cells(int zone, int row0, int row1, int column0, int column1) {
  if (zone == zone_) extend(cells_, {column0, row0, column1, row1});
}

void ShownChanges::frameTimes(int zone, int column0, int column1) {
  if (zone == zone_) extend(timeHeadings_, {column0, kTimeValueRow, column1, kTimeUnitRow});
}

void ShownChanges::invalidateOn(TStringGrid& grid) const {
  // Only frame cells show cells of the store: the headings above and the
  // captions left of them keep their look whatever a cell holds.
  if (cells_) {
    TGridRect frameCells = *cells_;
    frameCells.left = std::max(frameCells.left, kFirstFrameColumn);
    frameCells.top = std::max(frameCells.top, kFirstChannelRow);
    if (frameCells.left <= frameCells.right && frameCells.top <= frameCells.bottom) grid.invalidateCells(frameCells);
  }
  if (timeHeadings_) {
    TGridRect headings = *timeHeadings_;
    headings.left = std::max(headings.left, kFirstFrameColumn);
    if (headings.left <= headings.right) grid.invalidateCells(headings);
  }
}

GridRepaintScope::GridRepaintScope(Project& project, TStringGrid& grid)
    : project_(project), grid_(grid), next_(project.changeListener()), changes_(project.currentZone) {
  project_.setChangeListener(this);
}

GridRepaintScope::~GridRepaintScope() {
  project_.setChangeListener(next_);
  // A zone switched on the way was painted whole by the switch.
  try {
    changes_.invalidateOn(grid_);
  } catch (...) {
    // Without room to note the cells, the whole view is painted again.
    grid_.takePendingRepaint();
    try {
      grid_.invalidate();
    } catch (...) {
    }
  }
}

void GridRepaintScope::cellsChanging(int zone, int row0, int row1, int column0, int column1) {
  if (next_) next_->cellsChanging(zone, row0, row1, column0, column1);
  changes_.cells(zone, row0, row1, column0, column1);
}

void GridRepaintScope::cellsShifting(int zone, int row0, int row1, int column0, int column1, bool right) {
  if (next_) next_->cellsShifting(zone, row0, row1, column0, column1, right);
  changes_.cells(zone, row0, row1, column0, column1);
}

void GridRepaintScope::frameTimesChanging(int zone, int column0, int column1) {
  if (next_) next_->frameTimesChanging(zone, column0, column1);
  changes_.frameTimes(zone, column0, column1);
}

GridEdit::GridEdit(TForm2& form) : step_(form.history), repaint_(form.project, *form.StringGrid1) {}

}  // namespace hl
