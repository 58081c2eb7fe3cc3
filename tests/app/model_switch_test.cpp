// Choosing another controller model keeps the user's work: the working
// pattern of the family left is written first, and a family without one
// starts empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "formats/pattern_image.h"
#include "editor/grid_map.h"
#include "upload_fixture.h"

namespace hl::test {
namespace {

using Kind = ScriptedDialogHost::Kind;

// Zone, row and column of the one painted cell the tests follow across switches.
constexpr int kZone = 2, kRow = 5, kColumn = 7;
constexpr CellColor kColour = 0x123456;

// The fixture paints one cell and gives its column a hold time of 250 in unit 1. painted() checks
// both survive.
struct ModelSwitch : UploadFixture, ::testing::Test {
  void SetUp() override {
    f = &start();
    // The count of 10 lamps is also the count passed to lastUsedFrame below.
    f->ComboBox4->userSelect(9);  // 10 lamps
    setGridCell(f->project, kZone, kRow, kColumn, kColour);
    setGridFrameTime(f->project, kZone, kColumn, 250, 1);
  }
  bool painted() const {
    return gridCell(f->project, kZone, kRow, kColumn) == kColour && gridFrameTime(f->project, kZone, kColumn).value == 250;
  }
  // lastUsedFrame gives a negative value for a zone with no used frame, so every slot up to
  // kZoneSlots must be negative.
  bool everyZoneEmpty() const {
    for (int zone = 0; zone < kZoneSlots; ++zone)
      if (lastUsedFrame(f->project, zone, 10) >= 0) return false;
    return true;
  }
};

// Models 3 and 4 stay in the standard family; 10 and 11 go to families with no working pattern
// yet. Every round trip ends on model 0, where the painted cell and its hold time must be back.
TEST_F(ModelSwitch, KeepsTheWorkWithinAFamilyAndAcrossFamilies) {
  const struct {
    int via;
    bool emptyThere;  // the family switched to has no working pattern yet
  } cases[] = {{3, false}, {10, true}, {11, true}, {4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("via model " + std::to_string(c.via));
    f->ComboBox6->userSelect(c.via);
    EXPECT_EQ(f->ComboBox6->itemIndex(), c.via);
    if (c.emptyThere) EXPECT_TRUE(everyZoneEmpty()) << "no cell of the family left is shown";
    f->ComboBox6->userSelect(0);
    EXPECT_TRUE(painted());
  }
  // No round trip may show a message box.
  EXPECT_TRUE(dialogs.shownOf(Kind::MessageBox).empty());
}

TEST_F(ModelSwitch, EditsInTheOtherFamilyAreKeptTooAndClosingWritesEachToItsOwnFile) {
  f->ComboBox6->userSelect(10);
  setGridCell(f->project, 7, 4, 3, 0x00FF00);  // zone 8 of the single-bank family is full-colour
  f->ComboBox6->userSelect(0);
  EXPECT_TRUE(painted());
  // Zone 8's cell belongs to the single-bank pattern, so the standard family reads 0 there.
  EXPECT_EQ(gridCell(f->project, 7, 4, 3), 0) << "the other family's cell stays in its own file";
  f->ComboBox6->userSelect(10);
  EXPECT_EQ(gridCell(f->project, 7, 4, 3), 0x00FF00u);
  EXPECT_EQ(gridCell(f->project, kZone, kRow, kColumn), 0);
  EXPECT_TRUE(f->userClose());
  // Closing writes each family to its own file: tempRGB_QD_D.bin for single-bank and tempRGB.bin
  // for standard.
  const std::string singleBank = startDir.read("tempRGB_QD_D.bin");
  const std::string standard = startDir.read("tempRGB.bin");
  EXPECT_NE(singleBank.find("\x00\xFF\x00"), std::string::npos) << "green, blue, red order of files: 0x00FF00 is G=FF";
  EXPECT_GT(standard.size(), 300u) << "the standard family's zone 3 is in its file";
}

TEST_F(ModelSwitch, AWorkingPatternThatCannotBeWrittenRefusesTheSwitch) {
  std::filesystem::create_directory(startDir.path() / "tempRGB.bin");  // nothing can be renamed over a folder
  f->ComboBox6->userSelect(10);
  // Writing the standard pattern fails, so exactly one message box names the file.
  ASSERT_EQ(dialogs.shownOf(Kind::MessageBox).size(), 1u);
  EXPECT_NE(dialogs.shownOf(Kind::MessageBox)[0].text.find("tempRGB.bin"), std::string::npos);
  // The refused switch leaves model 0, the standard family and the painted cell in place.
  EXPECT_EQ(f->ComboBox6->itemIndex(), 0);
  EXPECT_EQ(f->project.familyMode, FamilyMode::Standard);
  EXPECT_TRUE(painted());
}

TEST_F(ModelSwitch, TheControllersModelAnswerKeepsTheWorkToo) {
  f->ComboBox6->userSelect(11);
  setGridCell(f->project, 0, 3, 3, 200);  // a level in the alternating family's first zone
  // The simulator announces model 200; BitBtn7 asks the controller, and pumpUntil waits until the
  // answer has switched the box to index 10. status() is printed if it never does.
  withSimulator(sim::ControllerBehaviour::announcing(200));
  f->BitBtn7->click();
  ASSERT_TRUE(pumpUntil([&] { return f->ComboBox6->itemIndex() == 10; })) << status();
  f->ComboBox6->userSelect(11);
  // The level painted in the alternating family survived the switch the controller caused.
  EXPECT_EQ(gridCell(f->project, 0, 3, 3), 200u);
}

}  // namespace
}  // namespace hl::test
