// The block commands of the grid's menu, the custom fill box and the clear
// buttons. Each changes the zone shown and repaints the cells it changed.
#include <string>

#include "app/form2.h"
#include "app/grid_edit.h"
#include "editor/block_commands.h"
#include "editor/brightness.h"
#include "editor/grid_hit.h"

namespace hl {
namespace {

int lampCountOf(const TForm2& f) { return StrToInt(f.ComboBox4->text()); }

ZoneExtent currentZoneExtent(const TForm2& f) {
  return zoneExtentOf(lampCountOf(f), f.StringGrid1->rowCount(), frameColumns(f.project));
}

// The dragged block: the cells now under the points of the last mouse-down
// and mouse-up on the grid.
void runBlockCommand(TForm2& f, BlockAction action, CellColor fillValue = 0) {
  const GridEdit edit{f};
  const TPoint start = cellAtScreenPoint(*f.StringGrid1, f.dragStartPoint);
  const TPoint end = cellAtScreenPoint(*f.StringGrid1, f.dragEndPoint);
  copyBlock(f.project, f.editor.zone, start, end, action, fillValue, f.editor.copyBuffer);
}

}  // namespace

void TForm2::N3Click(TObject*) { runBlockCommand(*this, BlockAction::Copy); }

void TForm2::N6Click(TObject*) { runBlockCommand(*this, BlockAction::Cut); }

void TForm2::N4Click(TObject*) {
  // Levels come from the brightness editor, colours from the fill colour.
  const bool single = project.isSingleColourZone(editor.zone);
  runBlockCommand(*this, BlockAction::Fill, single ? brightnessFromText(HYEdit->text()) : editor.fillColour);
}

void TForm2::N5Click(TObject*) {
  const GridEdit edit{*this};
  pasteBlock(project, editor.zone, editor.anchorCell, editor.copyBuffer);
}

void TForm2::N1Click(TObject*) {
  const GridEdit edit{*this};
  insertFrameColumn(project, editor.zone, editor.anchorCell.x, currentZoneExtent(*this));
}

void TForm2::N2Click(TObject*) {
  const GridEdit edit{*this};
  deleteFrameColumn(project, editor.zone, editor.anchorCell.x, currentZoneExtent(*this));
}

void TForm2::N10Click(TObject*) {
  // From the anchor's channel and frame to the last channel and frame.
  Edit1->setText(std::to_string(channelOfRow(editor.anchorCell.y)));
  Edit3->setText(std::to_string(frameOfColumn(editor.anchorCell.x)));
  Edit2->setText(std::to_string(lampCountOf(*this)));
  Edit4->setText(std::to_string(project.maxFrames));
  GroupBox6->setLeft(344);
  GroupBox6->setTop(216);
  GroupBox6->show();
}

void TForm2::Button8Click(TObject*) {
  const GridEdit edit{*this};
  // Typed numbers near the int limit must not overflow on their way to rows.
  const long long firstRow = rowOfChannel<long long>(StrToInt(Edit1->text()));
  const long long lastRow = rowOfChannel<long long>(StrToInt(Edit2->text()));
  const long long firstColumn = columnOfFrame<long long>(StrToInt(Edit3->text()));
  const long long lastColumn = columnOfFrame<long long>(StrToInt(Edit4->text()));
  fillRectangle(project, editor.zone, firstRow, lastRow, firstColumn, lastColumn, currentZoneExtent(*this),
                editor.toolColour);
  GroupBox6->hide();
}

void TForm2::Button9Click(TObject*) { GroupBox6->hide(); }

void TForm2::BitBtn10Click(TObject*) {
  const EditStep step{history};
  project.clearZone(editor.zone);
  StringGrid1->repaint();
}

}  // namespace hl
