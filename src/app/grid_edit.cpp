/*
 * Collects which grid cells an edit touched and repaints only those. GridRepaintScope puts itself
 * in front of the project's change listener while it lives. It passes each change on to the
 * listener that was there before, and records the cells and frame times of the shown zone in
 * ShownChanges as bounding blocks. When it is destroyed it puts the old listener back and asks the
 * grid to repaint the recorded blocks. GridEdit opens the undo step before the scope, so the scope
 * ends first and the step closes last.
 */
#include "app/grid_edit.h"

#include <algorithm>

#include "app/form2.h"
#include "editor/grid_map.h"

namespace hl {
namespace {

// The first block is copied as it is. Each later one widens the bounds: {2,3,4,5} extended by
// {1,6,3,7} gives {1,3,4,7}.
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

// Changes to any zone other than the one the grid shows are ignored. A block's corners are the
// columns of frame0 and frame1 and the rows of lamp0 and lamp1.
void ShownChanges::cells(int zone, int lamp0, int lamp1, int frame0, int frame1) {
  if (zone == zone_)
    extend(cells_, {columnOfFrameIndex(frame0), rowOfLamp(lamp0), columnOfFrameIndex(frame1), rowOfLamp(lamp1)});
}

void ShownChanges::frameTimes(int zone, int frame0, int frame1) {
  if (zone != zone_) return;
  extend(timeHeadings_, {columnOfFrameIndex(frame0), kTimeValueRow, columnOfFrameIndex(frame1), kTimeUnitRow});
  // With a track shown, the header row is marked from frame0's column to the last grid column,
  // because every later frame's start moves.
  if (followStarts_) extend(timeHeadings_, {columnOfFrameIndex(frame0), 0, kGridColumnLimit - 1, 0});
}

void ShownChanges::invalidateOn(TStringGrid& grid) const {
  if (cells_) grid.invalidateCells(*cells_);
  if (timeHeadings_) grid.invalidateCells(*timeHeadings_);
}

GridRepaintScope::GridRepaintScope(Project& project, TStringGrid& grid, int zone, bool followStarts)
    : project_(project), grid_(grid), next_(project.changeListener()), changes_(zone, followStarts) {
  project_.setChangeListener(this);
}
GridRepaintScope::~GridRepaintScope() {
  // The old listener is restored before any repaint is asked for, and nothing thrown escapes the
  // destructor.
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

void GridRepaintScope::cellsChanging(int zone, int lamp0, int lamp1, int frame0, int frame1) {
  // The earlier listener hears each change before this scope records it.
  if (next_) next_->cellsChanging(zone, lamp0, lamp1, frame0, frame1);
  changes_.cells(zone, lamp0, lamp1, frame0, frame1);
}

void GridRepaintScope::cellsShifting(int zone, int lamp0, int lamp1, int frame0, int frame1, bool right) {
  if (next_) next_->cellsShifting(zone, lamp0, lamp1, frame0, frame1, right);
  changes_.cells(zone, lamp0, lamp1, frame0, frame1);
}

void GridRepaintScope::frameTimesChanging(int zone, int frame0, int frame1) {
  if (next_) next_->frameTimesChanging(zone, frame0, frame1);
  changes_.frameTimes(zone, frame0, frame1);
}

// step_ is declared first, so repaint_ is destroyed first. followStarts is set when the zone has
// an entry in zoneTracks.
GridEdit::GridEdit(TForm2& form)
    : step_(form.history),
      repaint_(form.project, *form.StringGrid1, form.editor.zone, form.zoneTracks.count(form.editor.zone) > 0) {}

}  // namespace hl
