/*
 * Decides what a mouse-up on the pattern grid starts and applies left clicks on channel cells.
 * gridAreaAt classifies the cell and channelMouseUp chooses between the block menu and a click.
 * clickChannelCell then erases a lit cell, paints, or reports that the window must supply a level
 * or colour. The window follows up with storeLevel or paintCell. All writes go through
 * setGridCell, which ignores header cells.
 */
#include "editor/grid_mouse.h"

#include "editor/captions.h"
#include "editor/grid_hit.h"

namespace hl {

// Row 0 (frame numbers) and columns 0..1 fall below the lower bounds and give None.
GridArea gridAreaAt(int zone, TPoint cell) {
  // The grid never has more rows or columns than the store.
  if (!Project::isZone(zone) || cell.x < kFirstFrameColumn || cell.y < kTimeValueRow || cell.x >= kGridColumnLimit ||
      cell.y >= kGridRowLimit)
    return GridArea::None;
  // The time value and unit rows are tested before anything else, so only rows from
  // kFirstChannelRow on count as Channel.
  if (cell.y == kTimeValueRow) return GridArea::TimeValue;
  if (cell.y == kTimeUnitRow) return GridArea::TimeUnit;
  return GridArea::Channel;
}

ChannelMouseUp channelMouseUp(EditorState& editor, TPoint cell, TMouseButton button, bool drag) {
  // The drag is tested first, so a left drag also opens the menu. The anchor moves only on a plain
  // right click.
  if (drag || button == TMouseButton::mbRight) {
    if (!drag) editor.anchorCell = cell;
    return ChannelMouseUp::Menu;
  }
  return button == TMouseButton::mbLeft ? ChannelMouseUp::Click : ChannelMouseUp::None;
}

CellClick clickChannelCell(Project& project, EditorState& editor, TPoint cell) {
  const int zone = editor.zone;
  const bool levels = project.isSingleColourZone(zone);
  const CellColor value = gridCell(project, zone, cell.y, cell.x);
  // A cell value of 0 means unlit. A lit cell is erased in either kind of zone.
  if (value != 0) {
    // In a level zone the value is a brightness, so the paint and fill colours are left alone.
    if (!levels) {
      editor.paintColour = value;
      editor.fillColour = value;
    }
    setGridCell(project, zone, cell.y, cell.x, 0);
    return {CellClick::Kind::PickedUp, value};
  }
  if (levels) return {CellClick::Kind::LevelWanted};
  // A paint colour of 0 would only erase, so the window is asked to choose one first.
  if (editor.paintColour == 0) return {CellClick::Kind::ColourWanted};
  paintCell(project, editor, cell);
  return {CellClick::Kind::Painted, editor.paintColour};
}

void paintCell(Project& project, const EditorState& editor, TPoint cell) {
  setGridCell(project, editor.zone, cell.y, cell.x, editor.paintColour);
}

void storeLevel(Project& project, int zone, TPoint cell, CellColor level) {
  setGridCell(project, zone, cell.y, cell.x, level);
}

bool isLevelCell(const Project& project, int zone, TPoint cell) {
  return project.isSingleColourZone(zone) && isLampRow(cell.y) && isFrameColumn(cell.x);
}

TimeValueList timeValueList(const Project& project, int zone, int column) {
  TimeValueList list;
  // A header column reads kResetFrameTime here, whose unit decides which list is offered.
  list.defaultTimes = gridFrameTime(project, zone, column).unit == TimeUnit::Default;
  if (list.defaultTimes) {
    for (int i = 1; i <= kDefaultTimeCount; ++i) list.items.push_back(std::to_string(i));
  } else {
    for (int i = 1000; i >= 1; --i) list.items.push_back(std::to_string(i));
  }
  return list;
}

std::vector<std::string> timeUnitItems() {
  std::vector<std::string> items;
  // Every integer code from Default to Minutes, in order, gets its text.
  for (std::int32_t unit = TimeUnit::Default; unit <= TimeUnit::Minutes; ++unit)
    items.push_back(frameTimeUnitText(unit));
  return items;
}

}  // namespace hl
