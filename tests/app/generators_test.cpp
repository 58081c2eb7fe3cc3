// The generator boxes through the window: what each writes, the numbers
// that stop it before writing, and the custom copy's own buffer.
#include <gtest/gtest.h>

#include <string>

#include "formats/pattern_image.h"
#include "editor/grid_map.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

using Kind = ScriptedDialogHost::Kind;
constexpr CellColor kRed = 0x0000FF, kGreen = 0x00FF00;

class Generators : public ::testing::Test, protected WindowFixture {
 protected:
  Generators() {
    f.ComboBox4->userSelect(7);  // 8 lamps
    f.editor.anchorCell = {2, 3};  // frame 1, channel 1
  }
  // Takes grid row and column of zone 0 directly: row 3 is channel 1 and column 2 is frame 1.
  CellColor cell(int row, int column) const { return gridCell(f.project, 0, row, column); }
  TForm2& f = start();
};

// Three steps from red 255 drop by 85 per frame: 255, 170, 85, and the next column stays 0. The
// strip preview shows the same values, and the box closes once the gradient is written.
TEST_F(Generators, GradientAlongAChannelAndItsStrip) {
  f.N8->userClick();
  EXPECT_TRUE(f.GroupBox8->visible());
  EXPECT_EQ(f.Edit12->text(), "1");
  EXPECT_EQ(f.Label35->caption(), "1");
  f.Edit16->setColor(kRed);
  f.Edit13->setText("3");
  f.Button12->userClick();
  EXPECT_EQ(cell(3, 2), 255);
  EXPECT_EQ(cell(3, 3), 170);
  EXPECT_EQ(cell(3, 4), 85);
  EXPECT_EQ(cell(3, 5), 0);
  EXPECT_EQ(f.IMG->pixel(0, 0), 255);
  EXPECT_EQ(f.IMG->pixel(21, 2), 85);
  EXPECT_FALSE(f.GroupBox8->visible());
}

// Down the frame, ten channels rise in steps of 255 / 10, rounded down: 255 × 3 / 10 = 76.5 gives
// 76.
TEST_F(Generators, GradientAlongAFrame) {
  f.N12->userClick();
  f.Edit15->setColor(kRed);
  f.Edit13->setText("10");
  f.Button12->userClick();
  const int reds[] = {0, 25, 51, 76, 102, 127, 153, 178, 204, 229};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(cell(3 + i, 2), reds[i]) << i;
}

TEST_F(Generators, GradientStepCounts) {
  const struct {
    const char* steps;
    std::size_t messages, errors;
    bool written;
  } cases[] = {{"0", 1, 0, false}, {"-4", 1, 0, false}, {"x", 0, 1, false}, {"2147483647", 0, 0, true}};
  for (const auto& c : cases) {
    f.project.clearZone(0);
    dialogs.clearShown();
    f.N8->userClick();
    f.Edit16->setColor(kRed);
    f.Edit15->setColor(kRed);
    f.Edit13->setText(c.steps);
    f.Button12->userClick();
    EXPECT_EQ(dialogs.shownOf(Kind::MessageBox).size(), c.messages) << c.steps;
    EXPECT_EQ(errorBoxes(), c.errors) << c.steps;
    EXPECT_EQ(cell(3, 2) != 0, c.written) << c.steps;
    EXPECT_EQ(f.GroupBox8->visible(), !c.written) << c.steps;
  }
  // The huge count stops at the last column the store has.
  EXPECT_EQ(cell(3, kGridColumnLimit - 1), kRed) << "the huge count runs to the store's last frame";
  EXPECT_EQ(f.IMG->pixel(0, 19), kRed);
}

TEST_F(Generators, BrightnessRampInASingleColourZone) {
  // The assert confirms that this model's shown zone is single-colour. The ramp then runs from 64
  // at column 5 to 255 at column 8, and column 9 stays 0.
  f.ComboBox6->userSelect(10);
  ASSERT_TRUE(f.project.isSingleColourZone(f.editor.zone));
  f.clickedCell = {5, 3};
  f.ComboBox1->userSelect(4);  // 64
  f.N8->userClick();
  const int zone = f.editor.zone;
  EXPECT_EQ(gridCell(f.project, zone, 3, 5), 64);
  EXPECT_EQ(gridCell(f.project, zone, 3, 8), 255);
  EXPECT_EQ(gridCell(f.project, zone, 3, 9), 0);
  EXPECT_FALSE(f.GroupBox8->visible());
}

TEST_F(Generators, RunningBarBothWays) {
  f.editor.toolColour = kGreen;
  f.NewWindow1->userClick();
  // The end frame defaults to the zone's frame columns less 2; the lamp box defaults to the 8
  // lamps.
  EXPECT_EQ(f.Edit8->text(), std::to_string(frameColumns(f.project) - 2));
  EXPECT_EQ(f.Edit10->text(), "8");
  EXPECT_EQ(f.GroupBox7->left(), 344);
  // From frame 10 the bar lights one channel per frame up to channel 4 at frame 13; frame 14 gets
  // nothing.
  f.Edit7->setText("10");
  f.Edit10->setText("4");
  f.Button7->userClick();
  EXPECT_EQ(cell(3, 11), kGreen);  // frame 10, channel 1
  EXPECT_EQ(cell(4, 11), 0);
  EXPECT_EQ(cell(6, 14), kGreen);  // frame 13, channel 4
  EXPECT_EQ(cell(3, 15), 0);       // frame 14: nothing
  EXPECT_FALSE(f.GroupBox7->visible());

  f.project.clearZone(0);
  f.NewWindow1->userClick();
  f.Edit7->setText("2");
  f.Edit8->setText("14");
  f.Edit10->setText("4");
  // The other direction, frames 2 to 14: frame 10 lights channels 1 to 4 and frame 13 lights only
  // channel 1.
  f.RadioButton5->userClick();
  f.Button7->userClick();
  EXPECT_EQ(cell(6, 11), kGreen);  // frame 10 lights 1..4
  EXPECT_EQ(cell(3, 14), kGreen);  // frame 13 lights 1
  EXPECT_EQ(cell(3, 15), 0);
  EXPECT_EQ(cell(3, 10), 0);
}

class CustomCopyBox : public Generators {
 protected:
  CustomCopyBox() {
    // Channel 2 (row 4) holds its own frame number in frames 1 to 10000, so a pasted value tells
    // which frame it came from. The 3×2 block buffer must stay untouched by the custom copy.
    for (int frame = 1; frame <= 10000; ++frame) setGridCell(f.project, 0, 4, frame + 1, frame);
    f.editor.anchorCell = {2, 4};  // channel 2, frame 1
    f.editor.copyBuffer.reset(3, 2);
    f.N11->userClick();
  }
  // Sets the target labels directly instead of clicking a cell.
  void target(int row, int column) {
    f.Label41->setCaption(std::to_string(row));
    f.Label42->setCaption(std::to_string(column));
  }
};

TEST_F(CustomCopyBox, OpensAtTheAnchor) {
  EXPECT_EQ(f.Edit14->text(), "1");
  EXPECT_EQ(f.Edit18->text(), "2");
  EXPECT_EQ(f.Edit17->text(), "100");
  EXPECT_EQ(f.Label41->caption(), "0");
  EXPECT_FALSE(f.Button18->enabled());
  EXPECT_TRUE(f.GroupBox9->visible());
}

TEST_F(CustomCopyBox, LoopPasteRepeatsTheFramesAlongTheRow) {
  f.Button16->userClick();
  EXPECT_FALSE(f.Button16->enabled());
  EXPECT_TRUE(f.Button18->enabled());
  EXPECT_EQ(f.editor.anchorCell.x, 2) << "the copy leaves the anchor";
  EXPECT_EQ(f.editor.anchorCell.y, 4);
  EXPECT_EQ(f.editor.copyBuffer.copyWidth(), 2) << "the block copy is another buffer";
  // Looping with step 100, two presses paste frames 1–100 into columns 2–101 and then 102–201.
  // Column 202 stays empty and becomes the next target.
  target(7, 2);
  f.CheckBox5->userClick();
  EXPECT_TRUE(f.Edit19->enabled());
  f.Edit19->setText("100");
  f.Button18->userClick();
  f.Button18->userClick();
  EXPECT_EQ(cell(7, 2), 1);
  EXPECT_EQ(cell(7, 101), 100);
  EXPECT_EQ(cell(7, 102), 1);
  EXPECT_EQ(cell(7, 201), 100);
  EXPECT_EQ(cell(7, 202), 0);
  EXPECT_EQ(f.Label42->caption(), "202");
  EXPECT_EQ(f.Label41->caption(), "7");
}

TEST_F(CustomCopyBox, TenThousandFramesPasteWhole) {
  // Frame n lands in column n + 1, so frame 10000 lands in column 10001.
  f.Edit17->setText("10000");
  f.Button16->userClick();
  target(8, 2);
  f.Button18->userClick();
  EXPECT_EQ(cell(8, 10001), 10000);
  EXPECT_EQ(cell(8, 5002), 5001);
}

TEST_F(CustomCopyBox, PasteBeforeChoosingATargetWritesNothing) {
  f.project.clearZone(0);
  setGridCell(f.project, 0, 4, 2, kRed);  // frame 1 only: no pattern to save
  f.Button16->userClick();
  f.Button18->userClick();
  // With no target chosen and only frame 1 set, nothing is written and the project has no pattern.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 110; ++column) EXPECT_EQ(cell(row, column), 0) << row << "," << column;
  EXPECT_FALSE(HasAnyPattern(f.project, 8));
}

// Presses of Paste before a cell is chosen neither write nor move the
// target; once the user clicks a cell, the copy lands there and moves on.
TEST_F(CustomCopyBox, LoopPasteBeforeChoosingATargetLeavesItUnchosen) {
  f.Button16->userClick();
  f.CheckBox5->userClick();
  f.Edit19->userEditText("5");
  f.Edit20->userEditText("1");
  for (int press = 0; press < 4; ++press) f.Button18->userClick();
  EXPECT_EQ(f.Label41->caption(), "0");
  EXPECT_EQ(f.Label42->caption(), "0");
  for (int column = 0; column < 300; ++column) ASSERT_EQ(cell(3, column), 0) << "channel 1, column " << column;

  // Clicking column 4, row 5 sets the target. After the paste, it moves by the typed steps: 4 + 5
  // = 9 columns and 5 + 1 = 6 rows.
  const TRect target = f.StringGrid1->cellRect(4, 5);  // frame 3, channel 3
  const TPoint middle{(target.left + target.right) / 2, (target.top + target.bottom) / 2};
  f.StringGrid1->userMouseDown(TMouseButton::mbLeft, 0, middle.x, middle.y);
  f.StringGrid1->userMouseUp(TMouseButton::mbLeft, 0, middle.x, middle.y);
  f.Button18->userClick();
  EXPECT_EQ(cell(5, 4), 1);
  EXPECT_EQ(cell(5, 103), 100);
  EXPECT_EQ(f.Label41->caption(), "6");
  EXPECT_EQ(f.Label42->caption(), "9");
}

// A non-numeric step shows one error box, writes nothing and leaves the target column at 2.
TEST_F(CustomCopyBox, BadStepWritesNothing) {
  f.Button16->userClick();
  target(7, 2);
  f.CheckBox5->userClick();
  f.Edit19->setText("x");
  f.Button18->userClick();
  EXPECT_EQ(errorBoxes(), 1u);
  EXPECT_EQ(cell(7, 2), 0);
  EXPECT_EQ(f.Label42->caption(), "2");
}

TEST_F(CustomCopyBox, ResetReturnsToTheCopyStep) {
  f.Button16->userClick();
  target(7, 30);
  // The reset unchecks itself, disables Paste and enables Copy again, but the target labels keep
  // their values.
  f.CheckBox6->userClick();
  EXPECT_FALSE(f.CheckBox6->checked());
  EXPECT_FALSE(f.Button18->enabled());
  EXPECT_TRUE(f.Button16->enabled());
  EXPECT_EQ(f.Label41->caption(), "7");
  EXPECT_EQ(f.Label42->caption(), "30");
}

}  // namespace
}  // namespace hl::test
