// Mouse editing on the pattern grid: the handlers pass the cell, the button
// and the editors' values to the editor's grid mouse rules, then place,
// open or fill the editors, the time lists and the block menu. Also dragging
// the floating boxes.
#include <algorithm>
#include <string>
#include <vector>

#include "app/colour_choice.h"
#include "app/form2.h"
#include "app/grid_edit.h"
#include "app/selection_mouse.h"
#include "editor/brightness.h"
#include "editor/grid_hit.h"
#include "editor/grid_mouse.h"

namespace hl {
namespace {

// The frame time value editor's width: room for five digits (the largest
// value a frame holds) beside its list button, however narrow the cell.
constexpr int kTimeValueEditorWidth = 72;

// Puts an editor of the window over a grid cell, one pixel lower, one pixel
// taller and extraWidth wider than the cell, and at least minWidth wide.
void placeOverCell(const TControl& window, const TStringGrid& grid, TControl& editor, const TRect& cell,
                   int extraWidth, int minWidth = 0) {
  const TPoint corner = window.screenToClient(grid.clientToScreen({cell.left, cell.top}));
  editor.setBounds(corner.x, corner.y + 1, std::max(cell.width() + extraWidth, minWidth), cell.height() + 1);
}

// An editor opened over a cell shows its whole text selected and takes the
// keyboard, so that what the user types replaces the old value.
void openForTyping(TTextBox& editor) {
  editor.show();
  editor.selectAll();
  editor.setFocus();
}

}  // namespace

void TForm2::StringGrid1MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  selectionMouseDown(*this, StringGrid1->clientToScreen({X, Y}));
}

void TForm2::StringGrid1MouseUp(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  const GridEdit edit{*this};
  clickedCell = StringGrid1->mouseToCell(X, Y);
  const TRect cell = StringGrid1->cellRect(clickedCell.x, clickedCell.y);
  TimeComb->hide();
  TimeComb2->hide();
  selectionMouseUp(*this, SelectionKind::None);
  switch (gridAreaAt(editor.zone, clickedCell)) {
    case GridArea::TimeValue: {
      const TimeValueList list = timeValueList(project, editor.zone, clickedCell.x);
      TimeComb2->setItems(list.items);
      // It opens on the frame's value, selected, for typing over.
      TimeComb2->setText(std::to_string(gridFrameTime(project, editor.zone, clickedCell.x).value));
      placeOverCell(*this, *StringGrid1, *TimeComb2, cell, list.defaultTimes ? 1 : 20, kTimeValueEditorWidth);
      openForTyping(*TimeComb2);
      TimeComb2->setDroppedDown(true);
      break;
    }
    case GridArea::TimeUnit:
      TimeComb->setItems(timeUnitItems());
      placeOverCell(*this, *StringGrid1, *TimeComb, cell, 1);
      openForTyping(*TimeComb);
      TimeComb->setDroppedDown(true);
      break;
    case GridArea::Channel:
      channelCellMouseUp(Button, StringGrid1->clientToScreen({X, Y}), cell);
      break;
    case GridArea::None:
      break;
  }
}

void TForm2::channelCellMouseUp(TMouseButton button, TPoint pointer, const TRect& cell) {
  dragEndPoint = pointer;
  const bool drag = cellAtScreenPoint(*StringGrid1, dragStartPoint) != cellAtScreenPoint(*StringGrid1, dragEndPoint);
  // The block menu after a drag: fill instead of the column commands.
  N1->setEnabled(!drag);
  N2->setEnabled(!drag);
  N4->setEnabled(drag);
  switch (channelMouseUp(editor, clickedCell, button, drag)) {
    case ChannelMouseUp::Menu:
      selectionMouseUp(*this, drag ? SelectionKind::Block : SelectionKind::Anchor);
      RightMenu->popup(pointer.x, pointer.y);
      return;
    case ChannelMouseUp::Click:
      leftClickChannelCell(cell);
      break;
    case ChannelMouseUp::None:
      break;
  }
}

void TForm2::leftClickChannelCell(const TRect& cell) {
  const CellClick click = clickChannelCell(project, editor, clickedCell);
  switch (click.kind) {
    case CellClick::Kind::PickedUp:
      // A level goes into the brightness editor, a colour to the swatch.
      if (project.isSingleColourZone(editor.zone)) {
        HYEdit->setText(std::to_string(click.value));
        HYEdit->hide();
      } else {
        showPaintColour(*this, click.value);
      }
      return;
    case CellClick::Kind::LevelWanted:
      // The cell takes the editor's number at once; the editor opens over it
      // for a different number.
      placeOverCell(*this, *StringGrid1, *HYEdit, cell, 1);
      storeLevel(project, editor.zone, clickedCell, brightnessFromText(HYEdit->text()));
      openForTyping(*HYEdit);
      break;
    case CellClick::Kind::ColourWanted:
      if (const auto colour = askColour(*this)) {
        usePaintAndFillColour(*this, *colour);
        paintCell(project, editor, clickedCell);
      }
      break;
    case CellClick::Kind::Painted:
      break;
  }
  // The custom copy box pastes at the last cell painted.
  if (GroupBox9->visible()) {
    Label41->setCaption(std::to_string(clickedCell.y));
    Label42->setCaption(std::to_string(clickedCell.x));
  }
}

// The brightness editor's number goes into the cell it was opened for, as
// long as that cell is still a level cell of the zone shown.
void TForm2::commitLevelEditor() {
  if (!HYEdit->visible() || !isLevelCell(project, editor.zone, clickedCell)) return;
  // An emptied editor stores nothing.
  if (!HYEdit->text().empty()) storeLevel(project, editor.zone, clickedCell, brightnessFromText(HYEdit->text()));
  closeLevelEditor();
}

// Escape leaves the cell as it is.
void TForm2::cancelLevelEditor() {
  if (!HYEdit->visible() || !isLevelCell(project, editor.zone, clickedCell)) return;
  HYEdit->setText("");
  closeLevelEditor();
}

// The editor goes and the keyboard returns to the grid. An emptied editor
// shows the cell's number again.
void TForm2::closeLevelEditor() {
  if (HYEdit->text().empty())
    HYEdit->setText(std::to_string(gridCell(project, editor.zone, clickedCell.y, clickedCell.x)));
  HYEdit->hide();
  StringGrid1->setFocus();
}

void TForm2::HYEditKeyPress(TObject*, char& Key) {
  const GridEdit edit{*this};
  if (Key == VK_RETURN || Key == VK_ESCAPE) {
    const bool commit = Key == VK_RETURN;
    Key = 0;
    if (commit) commitLevelEditor();
    else cancelLevelEditor();
    return;
  }
  const bool digit = Key >= '0' && Key <= '9';
  if (!digit && Key != VK_BACK) Key = 0;
}

void TForm2::HYEditMouseLeave(TObject*) {
  const GridEdit edit{*this};
  commitLevelEditor();
}

void TForm2::GroupBox9MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  editor.boxDragging = true;
  boxGrabPoint = {X, Y};
}

void TForm2::GroupBox9MouseMove(TObject* Sender, TShiftState, int X, int Y) {
  auto* box = dynamic_cast<TControl*>(Sender);
  if (!editor.boxDragging || !box) return;
  // The grab point stays under the pointer.
  box->setBounds(box->left() + X - boxGrabPoint.x, box->top() + Y - boxGrabPoint.y, box->width(), box->height());
}

void TForm2::GroupBox9MouseUp(TObject*, TMouseButton, TShiftState, int, int) { editor.boxDragging = false; }

}  // namespace hl
