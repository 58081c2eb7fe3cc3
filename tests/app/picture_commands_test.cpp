// "导入图片" from the grid's menu and the "导出动画" button, on the headless
// window with Qt's picture reader and real files.
#include <gtest/gtest.h>

#include <filesystem>

#include "grid_fixture.h"
#include "editor/grid_map.h"
#include "support/project_content.h"
#include "qt/pictures/picture_reader.h"

namespace hl::test {
namespace {

// HL_PICTURES_DIR is a compile-time definition naming the folder of picture fixtures.
std::string fixture(const std::string& name) { return std::string(HL_PICTURES_DIR) + "/" + name; }

class PictureCommands : public GridWindow {
 protected:
  PictureCommands() {
    f.ComboBox4->userSelect(2);  // 3 lamps
    // The window uses Qt's reader here, so imports decode real files.
    f.readPicture = qt::readPictureFile;
  }
  // Right-clicks the cell and imports the file from the menu.
  void importAt(int channel, int frame, const std::string& file) {
    // The right click sets the cell the import starts from. The menu item then opens the queued
    // file.
    click(columnOfFrame(frame), rowOfChannel(channel), TMouseButton::mbRight);
    dialogs.queueOpenFile(file);
    choose(f.Picture1);
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.shownOf(ScriptedDialogHost::Kind::MessageBox)) texts.push_back(shown.text);
    return texts;
  }
  TempDir out;
};

TEST_F(PictureCommands, AStillPictureLandsFromTheRightClickedCell) {
  importAt(2, 5, fixture("still_3x2.png"));
  // The 3×2 picture spreads its width over frames 5 to 7 and its height over channels 2 and 3,
  // starting at the clicked cell. Channel 1 above it stays empty.
  EXPECT_EQ(at(columnOfFrame(5), rowOfChannel(2)), kRed);
  EXPECT_EQ(at(columnOfFrame(7), rowOfChannel(2)), kBlue);
  EXPECT_EQ(at(columnOfFrame(5), rowOfChannel(3)), kWhite);
  EXPECT_EQ(at(columnOfFrame(7), rowOfChannel(3)), 0x204080);
  EXPECT_EQ(at(columnOfFrame(5), rowOfChannel(1)), 0);
  EXPECT_EQ(f.Label13->caption(), "已导入 3 帧 × 2 路");
  EXPECT_TRUE(messages().empty());
  const auto opened = dialogs.shownOf(ScriptedDialogHost::Kind::OpenDialog);
  ASSERT_EQ(opened.size(), 1u);
  // The open dialog's filter offers GIF files among the picture types.
  EXPECT_NE(opened[0].file.filter.find("*.gif"), std::string::npos);
}

// An import's message describes the zone as the import left it; clearing
// or opening all zones makes it stale, cancelling the opening does not.
TEST_F(PictureCommands, ClearAllAndOpenAllClearTheImportMessage) {
  const std::string imported = "已导入 3 帧 × 2 路";
  importAt(2, 5, fixture("still_3x2.png"));
  ASSERT_EQ(f.Label13->caption(), imported);
  // Clearing all zones blanks the import message.
  f.BitBtn3->userClick();
  EXPECT_EQ(f.Label13->caption(), "") << "clear all";

  importAt(2, 5, fixture("still_3x2.png"));
  // This saves an all-zones file to reopen later. A fresh import then sets the message again.
  dialogs.queueSaveFile(out.file("show.Aled"));
  f.BitBtn6->userClick();
  ASSERT_TRUE(std::filesystem::exists(out.file("show.Aled")));
  importAt(2, 5, fixture("still_3x2.png"));
  ASSERT_EQ(f.Label13->caption(), imported);
  dialogs.queueOpenFile(std::nullopt);
  f.BitBtn4->userClick();
  EXPECT_EQ(f.Label13->caption(), imported) << "a cancelled opening changes nothing";
  dialogs.queueOpenFile(out.file("show.Aled"));
  f.BitBtn4->userClick();
  EXPECT_EQ(f.Label13->caption(), "") << "open all";
  EXPECT_EQ(at(columnOfFrame(5), rowOfChannel(2)), kRed) << "the file was read";
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(PictureCommands, AnImportIsOneUndoStep) {
  f.history.clear();
  const ProjectContent before = contentOf(f.project);
  importAt(1, 1, fixture("four_frames.gif"));
  const ProjectContent after = contentOf(f.project);
  ASSERT_NE(before, after);
  // The whole import, cells and hold times together, is one undo step. N13 returns the project to
  // before, and N14 returns it to after.
  EXPECT_EQ(f.history.undoCount(), 1u);
  f.N13->userClick();
  EXPECT_EQ(contentOf(f.project), before) << "cells and hold times as they were";
  f.N14->userClick();
  EXPECT_EQ(contentOf(f.project), after);
}

TEST_F(PictureCommands, AnAnimatedGifSetsTheHoldTimesOfItsFrames) {
  importAt(1, 1, fixture("four_frames.gif"));
  const FrameTime times[] = {{20, TimeUnit::Milliseconds}, {50, TimeUnit::Milliseconds},
                             {100, TimeUnit::Milliseconds}, {1000, TimeUnit::Milliseconds}};
  // Each GIF frame's delay becomes the hold time of the frame it lands in, frames 1 to 4 counting
  // from the anchor at frame 1.
  for (int frame = 1; frame <= 4; ++frame)
    EXPECT_EQ(gridFrameTime(f.project, f.editor.zone, columnOfFrame(frame)), times[frame - 1]) << frame;
  EXPECT_EQ(at(columnOfFrame(2), rowOfChannel(2)), kGreen);
}

TEST_F(PictureCommands, WhatPassesTheLastFrameIsCutWithAMessage) {
  // Anchoring at the second-to-last column leaves room for two of the GIF's four frames. The other
  // two are cut, and the message names the last frame.
  f.editor.anchorCell = {f.StringGrid1->colCount() - 2, rowOfChannel(1)};
  dialogs.queueOpenFile(fixture("four_frames.gif"));
  choose(f.Picture1);
  const int lastFrame = frameOfColumn(f.StringGrid1->colCount() - 1);
  const std::string expected =
      "已导入 2 帧 × 3 路；第 " + std::to_string(lastFrame) + " 帧之后的 2 帧被裁掉";
  EXPECT_EQ(messages(), std::vector<std::string>{expected});
  EXPECT_EQ(f.Label13->caption(), expected);
}

TEST_F(PictureCommands, APictureThatCannotBeReadChangesNothing) {
  for (const char* file : {"damaged.png", "empty.png", "no-such.png"}) {
    SCOPED_TRACE(file);
    dialogs.clearShown();
    // memoryInUse is compared before and after to show that an unreadable, empty or missing file
    // adds nothing. Each such file gives one message that names it.
    const std::size_t before = f.project.memoryInUse();
    importAt(1, 1, fixture(file));
    EXPECT_EQ(f.project.memoryInUse(), before);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find(fixture(file)), std::string::npos) << messages()[0];
  }
}

TEST_F(PictureCommands, CancellingTheDialogImportsNothing) {
  // The right click sets the cell, and then the open dialog is cancelled.
  click(columnOfFrame(1), rowOfChannel(1), TMouseButton::mbRight);
  const std::size_t before = f.project.memoryInUse();
  dialogs.queueOpenFile(std::nullopt);
  choose(f.Picture1);
  EXPECT_EQ(f.project.memoryInUse(), before);
  EXPECT_TRUE(messages().empty());
}

TEST_F(PictureCommands, ExportWritesTheZoneAsAnAnimatedGif) {
  put(columnOfFrame(1), rowOfChannel(1), kRed);
  put(columnOfFrame(2), rowOfChannel(3), kBlue);
  // Frame 1 keeps its default time, and frame 2 gets 300 ms.
  setGridFrameTime(f.project, f.editor.zone, columnOfFrame(2), 300, TimeUnit::Milliseconds);
  // The chosen name has no extension, and the file is written with .gif added.
  dialogs.queueSaveFile(out.file("zone"));
  f.BitBtnGif->userClick();
  const PictureRead read = qt::readPictureFile(out.file("zone.gif"));
  ASSERT_EQ(read.failure, PictureRead::Failure::None) << read.detail;
  ASSERT_EQ(read.picture.frames.size(), 2u);
  EXPECT_EQ(read.picture.frames[0].delayMs, 1000) << "default time 1";
  EXPECT_EQ(read.picture.frames[1].delayMs, 300);
  EXPECT_EQ(f.Label13->caption(), "已导出 2 帧动画");
}

TEST_F(PictureCommands, ExportOfAnEmptyZoneSaysSoAndAsksForNoFile) {
  // With no pattern in the zone, the button says so and never opens a save dialog.
  f.BitBtnGif->userClick();
  EXPECT_EQ(messages(), std::vector<std::string>{"没有花样需要导出"});
  EXPECT_TRUE(dialogs.shownOf(ScriptedDialogHost::Kind::SaveDialog).empty());
}

}  // namespace
}  // namespace hl::test
