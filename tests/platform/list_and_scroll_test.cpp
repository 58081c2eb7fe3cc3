// A combo box's dropped-down list, and a grid that never stays scrolled
// past its last column or row.
#include <gtest/gtest.h>

#include "toolkit_fixture.h"

namespace hl::test {
namespace {

// changes counts OnChange events so the test can tell which actions raise one.
struct DroppedDown : ToolkitFixture, ::testing::Test {
  TComboBox* combo = add<TComboBox>("combo");
  int changes = 0;
  DroppedDown() {
    combo->setItems({"-", "ms", "s", "min"});
    combo->OnChange = [this](TObject*) { ++changes; };
  }
};

// The list opens only while the box is shown: hiding closes it, opening a hidden box does nothing,
// and showing the box again does not reopen it.
TEST_F(DroppedDown, TheListOpensOnlyOnAShownBoxAndClosesWithItOrAChoice) {
  combo->setDroppedDown(true);
  EXPECT_TRUE(combo->droppedDown());
  EXPECT_EQ(changes, 0) << "opening raises nothing";
  combo->hide();
  EXPECT_FALSE(combo->droppedDown()) << "hiding the box closes its list";
  combo->setDroppedDown(true);
  EXPECT_FALSE(combo->droppedDown()) << "a hidden box has no open list";
  combo->show();
  EXPECT_FALSE(combo->droppedDown()) << "showing it again leaves the list shut";

  // Choosing an item closes the list, sets the text and raises OnChange once; opening and closing
  // the list without a choice raises nothing.
  combo->setDroppedDown(true);
  combo->userSelect(2);
  EXPECT_FALSE(combo->droppedDown());
  EXPECT_EQ(combo->text(), "s");
  EXPECT_EQ(changes, 1);
  combo->userDropDown();
  EXPECT_TRUE(combo->droppedDown());
  combo->userCloseUp();
  EXPECT_FALSE(combo->droppedDown());
  EXPECT_EQ(changes, 1);
}

// A 300 x 200 grid of 1000 columns and 100 rows, scrolled as far right and down as it goes.
struct GridScroll : ToolkitFixture, ::testing::Test {
  TStringGrid* grid = add<TStringGrid>("grid");
  GridScroll() {
    grid->setBounds(0, 0, 300, 200);
    grid->setDefaultColWidth(15);
    grid->setDefaultRowHeight(15);
    grid->setColCount(1000);
    grid->setRowCount(100);
    grid->setLeftCol(grid->maxLeftCol());
    grid->setTopRow(grid->maxTopRow());
  }
};

// Lowering the column or row count clamps the left column and top row to the new maxima.
TEST_F(GridScroll, FewerColumnsOrRowsScrollBackSoThatTheLastOnesFillTheView) {
  ASSERT_GT(grid->leftCol(), 900);
  grid->setColCount(200);
  EXPECT_EQ(grid->leftCol(), grid->maxLeftCol());
  // The view holds many 16-pixel columns, so the largest left column is well below the last
  // column, 199.
  EXPECT_LT(grid->maxLeftCol(), 199) << "the view holds more than the last column";
  grid->setRowCount(20);
  EXPECT_EQ(grid->topRow(), grid->maxTopRow());
  grid->setColCount(5);
  // Five columns fit in the view, so the left column goes back to the first one that is not fixed.
  EXPECT_EQ(grid->leftCol(), grid->fixedCols()) << "everything fits: no scrolling at all";
}

// A wider view holds more columns, so maxLeftCol drops and the left column follows it down.
TEST_F(GridScroll, AWiderGridScrollsBackToo) {
  const int before = grid->leftCol();
  grid->setBounds(0, 0, 600, 200);
  EXPECT_LT(grid->leftCol(), before);
  EXPECT_EQ(grid->leftCol(), grid->maxLeftCol());
  // The last column still ends inside the view.
  const TRect last = grid->cellRect(grid->colCount() - 1, 0);
  EXPECT_NE(last, TRect{});
  EXPECT_LE(last.right, grid->width());
}

}  // namespace
}  // namespace hl::test
