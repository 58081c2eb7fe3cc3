// "导出FSEQ" on the zone bar: the zone shown written as a sequence at the
// default step, read back by the tests' own reader.
#include <gtest/gtest.h>

#include "grid_fixture.h"
#include "support/fseq_reader.h"
#include "support/project_content.h"

namespace hl::test {
namespace {

class FseqButton : public GridWindow {
 protected:
  FseqButton() { f.ComboBox4->userSelect(2); }  // 3 lamps
  // The folder the save dialog's answer points into.
  TempDir out;
};

TEST_F(FseqButton, WritesTheZoneAtTheDefaultStepAndSaysWhatItWrote) {
  // Frame 1 is red on channel 1 and held 50 ms; frame 2 is blue on channel 3 and held 100 ms.
  put(columnOfFrame(1), rowOfChannel(1), kRed);
  put(columnOfFrame(2), rowOfChannel(3), kBlue);
  setGridFrameTime(f.project, f.editor.zone, columnOfFrame(1), 50, TimeUnit::Milliseconds);
  setGridFrameTime(f.project, f.editor.zone, columnOfFrame(2), 100, TimeUnit::Milliseconds);
  // The answer has no extension; the file is read back as zone.fseq.
  dialogs.queueSaveFile(out.file("zone"));
  f.BitBtnFseq->userClick();

  const auto asked = dialogs.shownOf(ScriptedDialogHost::Kind::SaveDialog);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].file.filter.find("*.fseq"), std::string::npos);
  const Sequence s = readSequence(out.read("zone.fseq"));
  // 3 lamps of 3 colour bytes each give 9 channels.
  EXPECT_EQ(s.channels, 9u);
  EXPECT_EQ(s.frames, 6u) << "150 ms in steps of 25";
  EXPECT_EQ(s.step, 25);
  ASSERT_EQ(s.data.size(), 6u * 9u);
  const Bytes red{0xFF, 0, 0, 0, 0, 0, 0, 0, 0}, blue{0, 0, 0, 0, 0, 0, 0, 0, 0xFF};
  // At 25 ms per step, frames 0–1 cover the red 50 ms and frames 2–5 the blue 100 ms. Red is
  // channel byte 0 and blue byte 8.
  for (std::uint32_t i = 0; i < 6; ++i) EXPECT_EQ(s.frame(i), i < 2 ? red : blue) << "frame " << i;
  EXPECT_EQ(f.Label13->caption(), "已导出FSEQ：6 帧，每帧 25 毫秒，9 通道");
}

// An empty zone gives one message box and no save dialog.
TEST_F(FseqButton, AnEmptyZoneIsSaidAndNoFileIsAskedFor) {
  f.BitBtnFseq->userClick();
  ASSERT_EQ(dialogs.shownOf(ScriptedDialogHost::Kind::MessageBox).size(), 1u);
  EXPECT_EQ(dialogs.shownOf(ScriptedDialogHost::Kind::MessageBox)[0].text, "没有花样需要导出");
  EXPECT_TRUE(dialogs.shownOf(ScriptedDialogHost::Kind::SaveDialog).empty());
}

}  // namespace
}  // namespace hl::test
