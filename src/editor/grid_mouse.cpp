#include "editor/grid_mouse.h"

#include "editor/captions.h"
#include "editor/grid_hit.h"

namespace hl {

GridArea gridAreaAt(const Project& project, TPoint cell) {
  // The grid never has more rows or columns than the store.
  if (cell.x < kFirstFrameColumn || cell.y < kTimeValueRow ||
      !Project::cellInStore(project.currentZone, cell.y, cell.x))
    return GridArea::None;
  if (cell.y == kTimeValueRow) return GridArea::TimeValue;
  if (cell.y == kTimeUnitRow) return GridArea::TimeUnit;
  return GridArea::Channel;
}

ChannelMouseUp channelMouseUp(EditorState& editor, TPoint cell, TMouseButton button, bool drag) {
  if (drag || button == TMouseButton::mbRight) {
    if (!drag) editor.anchorCell = cell;
    return ChannelMouseUp::Menu;
  }
  return button == TMouseButton::mbLeft ? ChannelMouseUp::Click : ChannelMouseUp::None;
}

CellClick clickChannelCell(Project& project, EditorState& editor, TPoint cell) {
  const int zone = project.currentZone;
  const bool levels = project.isSingleColourZone(zone);
  const CellColor value = project.cell(zone, cell.y, cell.x);
  if (value != 0) {
    if (!levels) {
      editor.paintColour = value;
      editor.fillColour = value;
    }
    project.setCell(zone, cell.y, cell.x, 0);
    return {CellClick::Kind::PickedUp, value};
  }
  if (levels) return {CellClick::Kind::LevelWanted};
  if (editor.paintColour == 0) return {CellClick::Kind::ColourWanted};
  paintCell(project, editor, cell);
  return {CellClick::Kind::Painted, editor.paintColour};
}

void paintCell(Project& project, const EditorState& editor, TPoint cell) {
  project.setCell(project.currentZone, cell.y, cell.x, editor.paintColour);
}

void storeLevel(Project& project, TPoint cell, CellColor level) {
  project.setCell(project.currentZone, cell.y, cell.x, level);
}

bool isLevelCell(const Project& project, TPoint cell) {
  const int zone = project.currentZone;
  return project.isSingleColourZone(zone) && isFrameCell(cell) && Project::cellInStore(zone, cell.y, cell.x);
}

TimeValueList timeValueList(const Project& project, int column) {
  TimeValueList list;
  list.defaultTimes = project.frameTime(project.currentZone, column).unit == TimeUnit::Default;
  if (list.defaultTimes) {
    for (int i = 1; i <= kDefaultTimeCount; ++i) list.items.push_back(std::to_string(i));
  } else {
    for (int i = 1000; i >= 1; --i) list.items.push_back(std::to_string(i));
  }
  return list;
}

std::vector<std::string> timeUnitItems() {
  std::vector<std::string> items;
  for (std::int32_t unit = TimeUnit::Default; unit <= TimeUnit::Minutes; ++unit)
    items.push_back(frameTimeUnitText(unit));
  return items;
}

}  // namespace hl
