// "音乐…" and "按节拍分帧" on the headless window, with music the test
// writes itself: the zone's track is read and analysed, the frame-number row
// makes room for its strip, frames cut on its beats as one undo step, and
// the track is kept for the working pattern and beside saved patterns.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "editor/beat_frames.h"
#include "editor/grid_map.h"
#include "support/generated_audio.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

// Each test starts a window with its own config folder and a 20-second click track written into a
// temporary folder.
class MusicWindow : public ::testing::Test, protected WindowFixture {
 protected:
  MusicWindow() {
    // The config folder is set before restart() so the window stores and reads zone tracks there.
    userConfigDir = config.path().string();
    restart();
    using namespace audio::testing;
    // Clicks start at 250 ms and repeat every 500 ms, so the tempo is 60000 / 500 = 120 bpm.
    writeAudio(files.file("clicks.wav"),
               render({.sampleRate = 44100, .durationMs = 20000, .clicksMs = regularClicks(250, 500, 20000)}), 44100,
               SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  }
  void restart() {
    // The old form is destroyed before start(), so the new one reads its state only from what was
    // stored.
    form.reset();
    start();
    form->ComboBox4->userSelect(3);  // 4 lamps
  }
  void chooseTrack(const std::string& path) {
    // The path is queued before the click because the click opens the file dialog.
    dialogs.queueOpenFile(path);
    form->Music1->userClick();
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.shownOf(ScriptedDialogHost::Kind::MessageBox)) texts.push_back(shown.text);
    return texts;
  }
  TempDir config, files;
};

TEST_F(MusicWindow, AChosenTrackIsAnalysedAndTheFrameRowMakesRoomForItsStrip) {
  // Row 0 is 15 high without a track and 40 high with one.
  EXPECT_EQ(form->StringGrid1->rowHeight(0), 15);
  chooseTrack(files.file("clicks.wav"));
  // If the track was refused, the first message explains why.
  ASSERT_EQ(form->zoneTracks.count(0), 1u) << (messages().empty() ? "" : messages().front());
  EXPECT_NEAR(form->zoneTracks.at(0).tempoBpm, 120, 1);
  EXPECT_EQ(form->StringGrid1->rowHeight(0), 40);
  // The row height follows the selected zone: zone 2 has no track.
  form->TabControl1->userSelectTab(1);  // zone 2 has none
  EXPECT_EQ(form->StringGrid1->rowHeight(0), 15);
  form->TabControl1->userSelectTab(0);
  EXPECT_EQ(form->StringGrid1->rowHeight(0), 40);
  form->MusicOff1->userClick();
  EXPECT_EQ(form->zoneTracks.count(0), 0u);
  EXPECT_EQ(form->StringGrid1->rowHeight(0), 15);
}

// A text file with a .wav name must be refused with one message that names it.
TEST_F(MusicWindow, AFileThatIsNoMusicIsSaidAndChangesNothing) {
  std::ofstream(files.file("notes.wav")) << "not a sound";
  chooseTrack(files.file("notes.wav"));
  EXPECT_TRUE(form->zoneTracks.empty());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages().front().find("notes.wav"), std::string::npos) << messages().front();
  EXPECT_EQ(form->StringGrid1->rowHeight(0), 15);
}

TEST_F(MusicWindow, FramesFromBeatsStartOnTheClicksAndUndoRestoresEveryHoldTime) {
  chooseTrack(files.file("clicks.wav"));
  // Zone 0, channel 0, frames 0 to 29 are lit.
  form->project.fillCells(0, 0, 0, 0, 29, 0x0000FF);  // frames 1-30 lit
  form->editor.anchorCell = {columnOfFrame(3), rowOfChannel(1)};  // from frame 3 (starts at 2000 ms)
  form->BeatFramesEvery1->userClick();
  // Frame 3 expects 250 + 500 × 4 = 2250 ms and frame 29 expects 15250 ms, each within 10 ms.
  for (int frame = 3; frame <= 29; ++frame) {
    const double click = 250 + 500 * (frame + 1);  // frame index 2 ends on the click at 2250 ms
    EXPECT_NEAR(static_cast<double>(frameSpanMs(form->project, 0, frame).startMs), click, 10) << "frame " << frame + 1;
  }
  // Index 1 lies before the anchor and keeps the reset time.
  EXPECT_EQ(form->project.frameTime(0, 1), kResetFrameTime) << "frames before the anchor keep their times";
  // One undo (N13) brings all 31 frames back to the reset time, so the whole cut is a single undo
  // step.
  form->N13->userClick();
  for (int frame = 0; frame < 31; ++frame) EXPECT_EQ(form->project.frameTime(0, frame), kResetFrameTime) << frame;
}

TEST_F(MusicWindow, AHoldTimeChangeRepaintsTheStripOfItsFrameAndOfEveryLaterOneInView) {
  chooseTrack(files.file("clicks.wav"));
  TStringGrid& grid = *form->StringGrid1;
  const auto click = [&grid](int column, int row) {
    const TRect cell = grid.cellRect(column, row);
    const TPoint centre{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    grid.userMouseDown(TMouseButton::mbLeft, 0, centre.x, centre.y);
    grid.userMouseUp(TMouseButton::mbLeft, 0, centre.x, centre.y);
  };
  // A click on the unit row opens TimeComb; a click on the value row then opens TimeComb2.
  click(5, kTimeUnitRow);
  ASSERT_TRUE(form->TimeComb->visible());
  form->TimeComb->userSelect(1);  // ms
  click(5, kTimeValueRow);
  ASSERT_TRUE(form->TimeComb2->visible());
  // Repaints requested so far are cleared, so only the hold-time change's request is measured.
  grid.takePendingRepaint();
  form->TimeComb2->userSelect(10);
  // The value must differ from 1 so that the change really moves later frames.
  ASSERT_NE(form->project.frameTime(0, frameIndexOfColumn(5)).value, 1);
  const TGridRepaint asked = grid.takePendingRepaint();
  // A cell counts as covered if the whole grid is repainted or it lies inside any requested
  // rectangle.
  const auto covered = [&](int column, int row) {
    if (asked.whole) return true;
    for (const TGridRect& b : asked.cells)
      if (column >= b.left && column <= b.right && row >= b.top && row <= b.bottom) return true;
    return false;
  };
  // Columns past the view give an empty rectangle, which ends the scan.
  int lastInView = 5;
  while (grid.cellRect(lastInView + 1, 0) != TRect{}) ++lastInView;
  for (int column = 5; column <= lastInView; ++column) EXPECT_TRUE(covered(column, 0)) << column;
  // Column 4 comes before the changed frame, so its strip must not be repainted.
  EXPECT_FALSE(covered(4, 0)) << "earlier frames play the same sound as before";
}

TEST_F(MusicWindow, TheTrackIsKeptForTheWorkingPatternAndBesideASavedPattern) {
  chooseTrack(files.file("clicks.wav"));
  // restart() keeps the same config folder, so the track stored for the working pattern is read
  // back.
  restart();
  ASSERT_EQ(form->zoneTracks.count(0), 1u) << "read back at start-up";
  EXPECT_EQ(form->zoneTracks.at(0).path, files.file("clicks.wav"));

  form->project.setCell(0, 0, 1, 0x0000FF);
  dialogs.queueSaveFile(files.file("show.Aled"));
  form->BitBtn6->userClick();
  // Saving show.Aled writes show.hueloom.json beside it. The track is stored under zone key "1"
  // (zone 0) by file name only.
  std::ifstream sidecar(files.file("show.hueloom.json"));
  const std::string text((std::istreambuf_iterator<char>(sidecar)), {});
  EXPECT_NE(text.find(R"("1": "clicks.wav")"), std::string::npos) << text;

  // A fresh config folder means no stored working-pattern track, so after opening the pattern the
  // track can come only from the sidecar.
  TempDir otherUser;
  userConfigDir = otherUser.path().string();
  restart();
  ASSERT_TRUE(form->zoneTracks.empty());
  dialogs.queueOpenFile(files.file("show.Aled"));
  form->BitBtn4->userClick();
  ASSERT_EQ(form->zoneTracks.count(0), 1u) << "the track beside the pattern";
  EXPECT_EQ(form->StringGrid1->rowHeight(0), 40);
  EXPECT_EQ(errorBoxes(), 0u);
}

}  // namespace
}  // namespace hl::test
