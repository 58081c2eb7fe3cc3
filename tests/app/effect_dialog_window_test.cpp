// "效果…" on the grid's menu, with the dialog acted on by script: the
// dragged block opens the dialog with its size and the declared effects,
// OK bakes the clip as one undo step (hold times included), Cancel and a
// refused value change nothing, and the dialog opens next with the choice
// accepted last.
#include <gtest/gtest.h>

#include "app/effect_choice.h"
#include "grid_fixture.h"

namespace hl::test {
namespace {

class EffectDialogWindow : public GridWindow {
 protected:
  // Sets field key of the effect named to text in the choice.
  static void set(EffectDialogRequest& request, const std::string& effect, const std::string& key, std::string text) {
    for (std::size_t e = 0; e < request.effects.size(); ++e) {
      if (request.effects[e].name != effect) continue;
      request.choice.effect = static_cast<int>(e);
      for (std::size_t f = 0; f < request.effects[e].fields.size(); ++f)
        if (request.effects[e].fields[f].key == key) request.choice.values[e][f].text = std::move(text);
      return;
    }
    ADD_FAILURE() << "no effect " << effect;
  }
  // Drags over columns 2..5 and rows 3..6 (channels 1-4, frames 1-4) and
  // chooses "效果…", the dialog acted on by script; the request as it opened.
  EffectDialogRequest onBlock(ScriptedDialogHost::EffectDialogScript script) {
    dialogs.clearShown();
    dialogs.queueEffectDialog(std::move(script));
    GridWindow::onBlock({2, 3}, {5, 6}, f.Effects1);
    const auto shown = dialogs.shownOf(ScriptedDialogHost::Kind::EffectDialog);
    return shown.empty() ? EffectDialogRequest{} : shown.back().effect;
  }
};

TEST_F(EffectDialogWindow, OkBakesTheClipIntoTheDraggedBlockAsOneUndoStep) {
  put(3, 4, kBlue);
  put(8, 4, kBlue);
  const EffectDialogRequest opened = onBlock([](EffectDialogRequest& request) {
    set(request, "strobe", "duty", "1");
    set(request, "strobe", "colour", "FF0000");
    request.choice.stepTimes = true;
    request.choice.stepMs = 40;
    return true;
  });
  ASSERT_EQ(opened.effects.size(), 13u);
  EXPECT_EQ(opened.lamps, 4);
  EXPECT_EQ(opened.frames, 4);
  for (int column = 2; column <= 5; ++column) {
    for (int row = 3; row <= 6; ++row) EXPECT_EQ(at(column, row), kRed) << column << "," << row;
    EXPECT_EQ(f.project.frameTime(0, frameIndexOfColumn(column)), (FrameTime{40, TimeUnit::Milliseconds}));
  }
  EXPECT_EQ(at(8, 4), kBlue);  // outside the block
  EXPECT_EQ(at(2, 7), 0);
  f.N13->userClick();  // undo
  EXPECT_EQ(at(3, 4), kBlue);
  EXPECT_EQ(at(2, 3), 0);
  EXPECT_EQ(f.project.frameTime(0, 0), kResetFrameTime);
  f.N14->userClick();  // redo
  EXPECT_EQ(at(3, 4), kRed);
}

TEST_F(EffectDialogWindow, CancelAndARefusedValueChangeNothing) {
  put(3, 4, kBlue);
  onBlock([](EffectDialogRequest&) { return false; });
  EXPECT_EQ(at(3, 4), kBlue);
  std::string problem;
  onBlock([&problem](EffectDialogRequest& request) {
    set(request, "chase", "colours", "FF00,00FF00");
    problem = request.prepare(request.choice);
    return true;  // OK is refused for a choice that does not prepare
  });
  EXPECT_EQ(at(3, 4), kBlue);
  EXPECT_EQ(at(2, 3), 0);
  EXPECT_NE(problem.find("FF00,00FF00"), std::string::npos) << problem;
  EXPECT_FALSE(f.history.canUndo()) << "nothing to undo";
}

TEST_F(EffectDialogWindow, TheStripPlaysTheBlockAtItsHoldTimesAndTheDialogReopensWithTheLastChoice) {
  std::vector<EffectStripPicture> pictures(2);
  std::vector<double> waits;
  onBlock([&](EffectDialogRequest& request) {
    set(request, "chase", "speed", "2");
    set(request, "chase", "size", "25");  // one lamp of four
    EXPECT_EQ(request.prepare(request.choice), "");
    // Frames hold the zone's default time 1 (1000 ms): a chase of two
    // passes a second is at the same lamp at 0 and at 1000 ms, and elsewhere at 250.
    waits.push_back(request.render(0, pictures[0]));
    waits.push_back(request.render(250, pictures[1]));
    return true;
  });
  ASSERT_EQ(pictures[0].width, 4);
  EXPECT_EQ(pictures[0].height, 1);
  EXPECT_EQ(waits, (std::vector<double>{1000, 750}));
  EXPECT_EQ(pictures[0].pixels, pictures[1].pixels) << "the strip shows frame 1 until frame 2 starts";
  const EffectDialogRequest reopened = onBlock([](EffectDialogRequest&) { return false; });
  ASSERT_EQ(reopened.effects.at(static_cast<std::size_t>(reopened.choice.effect)).name, "chase");
  EXPECT_EQ(reopened.choice.values[static_cast<std::size_t>(reopened.choice.effect)][1].text, "2");
}

}  // namespace
}  // namespace hl::test
