// The single-colour zones of the alternating family hold three rows per lamp:
// frames lit only in the rows past the lamp count are saved and sent.
#include <gtest/gtest.h>

#include <string>

#include "upload_fixture.h"

namespace hl::test {
namespace {

using Kind = ScriptedDialogHost::Kind;

constexpr int kModel = 11, kLamps = 50;
constexpr int kLateRow = 100;  // channel 98 of the 150 rows a zone of 50 lamps holds

struct SingleColourRows : UploadFixture, ::testing::Test {
  TempDir folder;
  void start() {
    startWindow(kModel, kLamps, 0);
    ASSERT_EQ(f->project.familyMode, FamilyMode::SingleAlternate);
  }
  // Frames 2 and 3 lit only in the late row of zone 1 (a single-colour zone).
  void paintLateFrames(bool withFirstFrame) {
    if (withFirstFrame) setGridCell(f->project, 0, 3, 2, 200);
    setGridCell(f->project, 0, kLateRow, 3, 100);
    setGridCell(f->project, 0, kLateRow, 4, 255);
  }
  static int frameCount(const std::string& image) {
    return (static_cast<unsigned char>(image[2]) << 8) | static_cast<unsigned char>(image[3]);
  }
};

TEST_F(SingleColourRows, ACurrentZoneFileKeepsFramesLitOnlyInTheLateRows) {
  for (const bool withFirstFrame : {true, false}) {
    SCOPED_TRACE(withFirstFrame ? "first frame lit" : "only the late rows lit");
    start();
    paintLateFrames(withFirstFrame);
    dialogs.queueSaveFile(folder.file("late.led"));
    f->BitBtn8->userClick();
    EXPECT_TRUE(dialogs.shownOf(Kind::MessageBox).empty()) << "nothing to save was claimed";
    const std::string image = folder.read("late.led");
    ASSERT_EQ(image.size(), 30u + 3 * (3 + 3 * kLamps));
    EXPECT_EQ(frameCount(image), 3);
    const std::size_t frame3 = 30 + 2 * (3 + 3 * kLamps) + 3;
    EXPECT_EQ(static_cast<unsigned char>(image[frame3 + kLateRow - 3]), 255);
    dialogs.clearShown();
  }
}

TEST_F(SingleColourRows, AnUploadSendsFramesLitOnlyInTheLateRows) {
  start();
  paintLateFrames(true);
  const PatternImage expected = expectedImage(0);
  ASSERT_EQ(expected.size(), 30u + 3 * (3 + 3 * kLamps));
  withSimulator();
  f->BitBtn7->click();
  ASSERT_TRUE(pumpUntil([&] { return status() == "Send OK !"; })) << status();
  ASSERT_EQ(controller->images().size(), 1u);
  EXPECT_EQ(controller->images()[0].bytes, expected);
}

}  // namespace
}  // namespace hl::test
