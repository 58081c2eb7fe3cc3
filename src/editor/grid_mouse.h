#pragma once
// Mouse editing on the pattern grid, over the project and the editor state:
// what a mouse-up on a cell of the zone shown starts, and what a click on a
// channel cell changes. The window passes in the cell, the button and its
// editors' values, and shows the result in its controls.
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "model/project.h"
#include "platform/types.h"

namespace hl {

// The area of the grid a mouse-up lands in.
enum class GridArea {
  None,       // the frame numbers, a fixed column, or outside the store: no edit
  TimeValue,  // the time value of the cell's frame
  TimeUnit,   // the time unit of the cell's frame
  Channel,    // a channel cell of a frame
};
GridArea gridAreaAt(int zone, TPoint cell);

// What a mouse-up on a channel cell does.
enum class ChannelMouseUp {
  Menu,   // the block menu opens at the pointer
  Click,  // a left click: clickChannelCell
  None,   // another button without a drag
};

// A drag (the mouse went down over another cell) or a right click opens the
// block menu; a right click without a drag anchors the menu's commands at
// the cell.
ChannelMouseUp channelMouseUp(EditorState& editor, TPoint cell, TMouseButton button, bool drag);

// What a left click on a channel cell of the zone shown did, or needs.
struct CellClick {
  enum class Kind {
    PickedUp,      // a lit cell was erased; value is what it held, and in a
                   // full-colour zone now the paint and fill colour
    LevelWanted,   // an empty level cell: storeLevel with the level editor's number
    ColourWanted,  // an empty colour cell and no paint colour yet: choose one, then paintCell
    Painted,       // an empty colour cell took the paint colour
  };
  Kind kind;
  CellColor value = 0;
};
CellClick clickChannelCell(Project& project, EditorState& editor, TPoint cell);

// The paint colour into a cell of the zone shown.
void paintCell(Project& project, const EditorState& editor, TPoint cell);

// A brightness level into a cell of the zone shown.
void storeLevel(Project& project, int zone, TPoint cell, CellColor level);

// The level editor still belongs to cell: a frame cell of a single-colour
// zone shown, inside the store.
bool isLevelCell(const Project& project, int zone, TPoint cell);

// The frame time value list over a frame's time value: the numbers of the
// zone's default times while the frame uses one, else 1000 down to 1.
struct TimeValueList {
  std::vector<std::string> items;
  bool defaultTimes = false;
};
TimeValueList timeValueList(const Project& project, int zone, int column);

// The frame time unit list: the unit texts in TimeUnit code order.
std::vector<std::string> timeUnitItems();

}  // namespace hl
