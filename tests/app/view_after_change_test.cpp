// What the window shows after a change: a grid with fewer frame columns is
// scrolled back to its end, a model switch shows the panel of the tab it
// selects, and the read-out says nothing over the grid's headings.
#include "grid_fixture.h"

namespace hl::test {
namespace {

class ViewAfterChange : public GridWindow {};

TEST_F(ViewAfterChange, MoreLampsScrollTheGridBackToItsLastFrames) {
  f.ComboBox4->userSelect(0);  // one lamp: the most frames
  TStringGrid& grid = *f.StringGrid1;
  grid.setLeftCol(grid.maxLeftCol());
  ASSERT_GT(grid.leftCol(), 10000);
  f.ComboBox4->userSelect(511);  // 512 lamps
  ASSERT_LT(grid.colCount(), 1000);
  EXPECT_LE(grid.leftCol(), grid.maxLeftCol());
  EXPECT_GT(grid.leftCol(), grid.colCount() / 2) << "still near the end";
  // Frames reach the right edge of the grid: no empty space beyond the last one.
  EXPECT_GE(grid.mouseToCell(grid.width() - 2, 60).x, kFirstFrameColumn);
}

TEST_F(ViewAfterChange, AModelSwitchShowsThePanelOfTheTabItSelects) {
  f.ComboBox6->userSelect(10);  // nine zones
  f.project.zoneSettings(0).loopCount = 7;
  f.project.zoneSettings(2).loopCount = 3;
  f.TabControl1->userSelectTab(2);
  ASSERT_EQ(f.BitBtn7->caption(), "[3]area Send");
  ASSERT_EQ(f.Edit6->text(), "3");
  f.ComboBox6->userSelect(0);
  EXPECT_EQ(f.TabControl1->tabIndex(), 0);
  EXPECT_EQ(f.editor.zone, 0);
  EXPECT_EQ(f.BitBtn7->caption(), "[1]area Send");
  EXPECT_EQ(f.Edit6->text(), std::to_string(f.project.zoneSettings(0).loopCount));
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(ViewAfterChange, TheReadoutSaysNothingOverTheHeadings) {
  for (const TPoint cell : {TPoint{5, 0}, TPoint{5, 1}, TPoint{5, 2}, TPoint{0, 6}, TPoint{1, 6}}) {
    const TPoint frame = centre(5, 4);
    f.StringGrid1->userMouseMove(0, frame.x, frame.y);
    ASSERT_TRUE(f.cxLabel3->visible());
    const TPoint p = centre(cell.x, cell.y);
    f.StringGrid1->userMouseMove(0, p.x, p.y);
    EXPECT_FALSE(f.cxLabel3->visible()) << "cell " << cell.x << "," << cell.y << ": " << f.cxLabel3->caption();
  }
}

}  // namespace
}  // namespace hl::test
