// The generator boxes of the grid's menu: gradient, brightness ramp,
// running bar and custom copy. Each reads its boxes, then calls the
// generator of the editor layer; a box that is not a number stops the
// command before anything is written.
#include <algorithm>
#include <string>

#include "app/app_texts.h"
#include "app/form2.h"
#include "app/grid_edit.h"
#include "editor/generators.h"
#include "editor/grid_map.h"

namespace hl {
namespace {

long long numberIn(const TTextBox& box) { return StrToInt(box.text()); }
long long numberIn(const TLabel& label) { return StrToInt(label.caption()); }
// A channel or frame number as the boxes show it (from 1) as a lamp or frame
// index (from 0).
long long indexIn(const TTextBox& box) { return numberIn(box) - 1; }
long long indexIn(const TLabel& label) { return numberIn(label) - 1; }

void openGradientBox(TForm2& f, GradientAxis axis) {
  f.Edit12->setText(std::to_string(frameOfColumn(f.editor.anchorCell.x)));
  f.Label35->setCaption(std::to_string(channelOfRow(f.editor.anchorCell.y)));
  f.gradientAxis = axis;
  f.GroupBox8->show();
}

// The gradient's colours as lines across the small picture, one a step, as
// far as the picture reaches.
void drawGradientStrip(TForm2& f, const GradientRequest& r) {
  const long long lines = std::min<long long>(r.steps, f.IMG->height());
  for (int y = 0; y < lines; ++y) {
    const CellColor colour = gradientColour(r.start, r.end, r.steps, y);
    for (int x = 0; x < f.IMG->width(); ++x) f.IMG->setPixel(x, y, colour);
  }
}

}  // namespace

void TForm2::N8Click(TObject*) {
  const GridEdit edit{*this};
  if (!project.isSingleColourZone(editor.zone)) {
    openGradientBox(*this, GradientAxis::AlongChannel);
    return;
  }
  const std::vector<int> levels = brightnessRamp(StrToInt(ComboBox1->text()), ComboBox3->text());
  writeBrightnessRamp(project, editor.zone, lampOfRow(clickedCell.y), frameIndexOfColumn(clickedCell.x), levels);
}

void TForm2::N12Click(TObject*) { openGradientBox(*this, GradientAxis::AlongFrame); }

void TForm2::Button12Click(TObject*) {
  const GridEdit edit{*this};
  GradientRequest r;
  r.start = Edit16->color();
  r.end = Edit15->color();
  r.steps = numberIn(*Edit13);
  r.lamp = indexIn(*Label35);
  r.frame = indexIn(*Edit12);
  r.axis = gradientAxis;
  if (r.steps < 1) {
    showInfo(app_text::kGradientNeedsFrames);
    return;
  }
  writeGradient(project, editor.zone, r);
  drawGradientStrip(*this, r);
  GroupBox8->hide();
}

void TForm2::Button13Click(TObject*) { GroupBox8->hide(); }

void TForm2::NewWindow1Click(TObject*) {
  Edit7->setText(std::to_string(frameOfColumn(editor.anchorCell.x)));
  Edit9->setText(std::to_string(channelOfRow(editor.anchorCell.y)));
  Edit8->setText(std::to_string(project.maxFrames));
  Edit10->setText(ComboBox4->text());
  GroupBox7->setLeft(344);
  GroupBox7->setTop(216);
  GroupBox7->show();
}

void TForm2::Button7Click(TObject*) {
  const GridEdit edit{*this};
  RunningBarRequest r;
  r.firstFrame = indexIn(*Edit7);
  r.firstLamp = indexIn(*Edit9);
  r.lastFrame = indexIn(*Edit8);
  r.lastLamp = indexIn(*Edit10);
  r.rightToLeft = RadioButton5->checked();
  r.colour = editor.toolColour;
  writeRunningBar(project, editor.zone, r);
  GroupBox7->hide();
}

void TForm2::Button10Click(TObject*) { GroupBox7->hide(); }

void TForm2::N11Click(TObject*) {
  Edit14->setText(std::to_string(frameOfColumn(editor.anchorCell.x)));
  Edit18->setText(std::to_string(channelOfRow(editor.anchorCell.y)));
  Edit17->setText("100");
  Label41->setCaption("0");
  Label42->setCaption("0");
  Button18->setEnabled(false);
  Button16->setEnabled(true);
  GroupBox9->show();
}

void TForm2::Button16Click(TObject*) {
  const GridEdit edit{*this};
  const long long lamp = indexIn(*Edit18);
  const long long first = indexIn(*Edit14);
  const long long last = indexIn(*Edit17);
  copyChannelFrames(project, editor.zone, lamp, first, last, customCopy);
  Button16->setEnabled(false);
  Button18->setEnabled(true);
}

void TForm2::Button18Click(TObject*) {
  const GridEdit edit{*this};
  // Every box is read before anything is written.
  const long long row = numberIn(*Label41);
  const long long column = numberIn(*Label42);
  const long long count = numberIn(*Edit17) - numberIn(*Edit14) + 1;
  const bool advance = CheckBox5->checked();
  const long long frameStep = advance ? numberIn(*Edit19) : 0;
  const long long channelStep = advance ? numberIn(*Edit20) : 0;
  const long long written =
      pasteChannelFrames(project, editor.zone, row - kFirstChannelRow, column - kFirstFrameColumn, count, customCopy);
  // The target moves on only from a paste that wrote: presses before a
  // target cell is chosen leave it unchosen.
  if (advance && written > 0) {
    Label41->setCaption(std::to_string(row + channelStep));
    Label42->setCaption(std::to_string(column + frameStep));
  }
}

void TForm2::Button17Click(TObject*) { GroupBox9->hide(); }

void TForm2::CheckBox5Click(TObject*) {
  Edit19->setEnabled(CheckBox5->checked());
  Edit20->setEnabled(CheckBox5->checked());
}

void TForm2::CheckBox6Click(TObject*) {
  if (CheckBox6->checked()) CheckBox6->setChecked(false);
  Button18->setEnabled(false);
  Button16->setEnabled(true);
}

}  // namespace hl
