// The preview button, its timer on the virtual clock and the lamps on Panel1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/shipped_language_ini.h"
#include "editor/grid_map.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

// Colours keep red in the lowest byte and blue in the highest, the layout TColor uses. That is why
// lampColours can cast them directly.
constexpr CellColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

class Preview : public ::testing::Test, protected WindowFixture {
 protected:
  // An empty language text writes no Language.ini, so the window shows its built-in captions; here
  // those are "预览" and "停止".
  Preview() : Preview("") {}
  // The window started with a Language.ini holding languageFile, if any.
  explicit Preview(const std::string& languageFile) : f(startWith(languageFile)) { lamps(3); }
  // The lamp-count box lists counts from 1, so n lamps is item n - 1. For example lamps(10)
  // selects item 9.
  void lamps(int n) { f.ComboBox4->userSelect(n - 1); }
  // Channel c, frame n (both from 1) of zone 1.
  void paint(int channel, int frame, CellColor colour) { setGridCell(f.project, 0, channel + 2, frame + 1, colour); }
  // The frame time uses the same column, frame + 1, as paint.
  void frameTime(int frame, int value, int unit) { setGridFrameTime(f.project, 0, frame + 1, value, unit); }
  // One tick moves the virtual clock 500 units, so ticks(10) moves it 5000.
  void ticks(int n) { clock.advance(500LL * n); }
  // One colour per preview lamp, in lamp order and converted to TColor, so whole rows of lamps
  // compare with a vector literal.
  std::vector<TColor> lampColours() const {
    std::vector<TColor> colours;
    for (CellColor colour : f.previewField.colours) colours.push_back(static_cast<TColor>(colour));
    return colours;
  }
  // Language.ini is written only when text is given. Otherwise the folder has none.
  TForm2& startWith(const std::string& languageFile) {
    if (!languageFile.empty()) exeDir.write("Language.ini", languageFile);
    return start();
  }
  TForm2& f;
};

// With no painted cell, a press leaves the caption, the timer and the panel unchanged.
TEST_F(Preview, EmptyZoneDoesNothing) {
  f.BitBtn1->userClick();
  EXPECT_EQ(f.BitBtn1->caption(), "预览");
  EXPECT_FALSE(f.Timer3->enabled());
  EXPECT_FALSE(f.Panel1->visible());
}

TEST_F(Preview, StartShowsThePanelAndStopHidesIt) {
  paint(1, 2, kRed);
  f.BitBtn1->userClick();
  EXPECT_EQ(f.BitBtn1->caption(), "停止");
  EXPECT_TRUE(f.Timer3->enabled());
  EXPECT_TRUE(f.Panel1->visible());
  // While playing, the panel sits at top 137 and takes the window height minus 185.
  EXPECT_EQ(f.Panel1->top(), 137);
  EXPECT_EQ(f.Panel1->height(), f.height() - 185);
  f.BitBtn1->userClick();
  EXPECT_EQ(f.BitBtn1->caption(), "预览");
  EXPECT_FALSE(f.Timer3->enabled());
  EXPECT_FALSE(f.Panel1->visible());
}

// A lamp count the grid set-up refuses stays in its box; a press of the
// button still stops the preview, and a press starts it with the lamps laid out.
TEST_F(Preview, TheButtonReadsNoBox) {
  paint(1, 1, kRed);
  f.BitBtn1->userClick();
  // A count this large is refused by the grid set-up with one error box, and the text stays in the
  // box.
  f.ComboBox4->userSetText("99999999999");
  f.ComboBox4->userKeyPress(VK_RETURN);
  const std::size_t refusals = errorBoxes();
  ASSERT_EQ(refusals, 1u) << "the grid set-up refuses the count";
  // This press stops the preview without reading the bad text, so no second error box appears.
  f.BitBtn1->userClick();
  EXPECT_EQ(errorBoxes(), refusals);
  EXPECT_FALSE(f.Timer3->enabled());
  EXPECT_FALSE(f.Panel1->visible());
  EXPECT_EQ(f.BitBtn1->caption(), "预览");
  // Restarting also ignores the box and plays with the three lamps still in force, so only the
  // first lamp shows red.
  f.BitBtn1->userClick();
  EXPECT_EQ(errorBoxes(), refusals);
  EXPECT_TRUE(f.Timer3->enabled());
  ticks(1);
  EXPECT_EQ(lampColours(), (std::vector<TColor>{kRed, 0, 0}));
}

TEST_F(Preview, PanelHeightIsNeverNegative) {
  paint(1, 1, kRed);
  // With a window height of 100, the panel would get 100 - 185 = -85, so it is held at 0.
  f.setBounds(f.left(), f.top(), f.width(), 100);
  f.BitBtn1->userClick();
  EXPECT_EQ(f.Panel1->height(), 0);
}

TEST_F(Preview, LampsStepThroughTheFramesAndWrap) {
  paint(1, 1, kRed);
  paint(2, 2, kGreen);
  paint(3, 3, kBlue);
  for (int frame = 1; frame <= 3; ++frame) frameTime(frame, 1, TimeUnit::Seconds);  // 10 ticks each
  f.BitBtn1->userClick();
  // The first tick shows frame 1. Nine more ticks (ten in all) keep it, the eleventh shows frame
  // 2, the 21st frame 3, and the 31st frame 1 again.
  ticks(1);
  EXPECT_EQ(lampColours(), (std::vector<TColor>{kRed, 0, 0}));
  ticks(9);
  EXPECT_EQ(lampColours(), (std::vector<TColor>{kRed, 0, 0}));
  ticks(1);
  EXPECT_EQ(lampColours(), (std::vector<TColor>{0, kGreen, 0}));
  ticks(10);
  EXPECT_EQ(lampColours(), (std::vector<TColor>{0, 0, kBlue}));
  ticks(10);
  EXPECT_EQ(lampColours(), (std::vector<TColor>{kRed, 0, 0})) << "after the last frame, frame 1 again";
}

TEST_F(Preview, FollowsTheZonesDefaultTimesAndUnits) {
  paint(1, 1, kRed);
  paint(1, 2, kGreen);
  // Frame 1 takes default time 2 instead of a value of its own. Choosing item 1 for it makes that
  // 800 s, which is 8000 ticks.
  frameTime(1, 2, TimeUnit::Default);
  f.timeT2->userSelect(1);  // default time 2: 800 s
  f.BitBtn1->userClick();
  ticks(1);
  // After the first tick, 7999 more keep frame 1 showing. The next tick, the 8001st, reaches frame
  // 2.
  ticks(799 * 10 + 9);
  EXPECT_EQ(lampColours()[0], kRed);
  ticks(1);
  EXPECT_EQ(lampColours()[0], kGreen);
}

TEST_F(Preview, EmptiedDefaultTimeWhilePlayingRaisesNoBox) {
  paint(1, 1, kRed);
  paint(1, 2, kGreen);
  frameTime(1, 3, TimeUnit::Default);
  frameTime(2, 3, TimeUnit::Default);
  f.BitBtn1->userClick();
  ticks(1);
  // Default time 3 is emptied while both frames use it. The timer keeps stepping with the value
  // stored before, and no box appears.
  f.time3->userEditText("");
  const std::size_t boxes = dialogs.shown().size();
  ticks(50);
  EXPECT_EQ(dialogs.shown().size(), boxes);
  EXPECT_NE(lampColours()[0], 0) << "still stepping with the stored 600 ms";
}

TEST_F(Preview, FrameOneOnlyZoneShowsFrameOneEveryStep) {
  // Only frame 1 is painted, on channel 2, so every step shows the second lamp blue and nothing
  // else.
  paint(2, 1, kBlue);
  frameTime(1, 50, TimeUnit::Milliseconds);
  f.BitBtn1->userClick();
  for (int step = 0; step < 4; ++step) {
    ticks(1);
    EXPECT_EQ(lampColours(), (std::vector<TColor>{0, kBlue, 0})) << step;
  }
}

TEST_F(Preview, LampsFollowTheLampCountAndWidth) {
  lamps(10);
  ASSERT_EQ(f.previewLampCount(), 10);
  // Item 3 means four lamps a row. The expected places step by 6 from (6, 6): lamp 3 is at (24,
  // 6), lamp 4 starts row two at (6, 12), and lamp 9 is at (12, 18).
  f.ComboBox9->userSelect(3);  // 4 a row
  std::vector<std::pair<int, int>> places;
  for (int j = 0; j < f.previewLampCount(); ++j) places.emplace_back(f.previewLampRect(j)->left, f.previewLampRect(j)->top);
  EXPECT_EQ(places[3], (std::pair{24, 6}));
  EXPECT_EQ(places[4], (std::pair{6, 12}));
  EXPECT_EQ(places[9], (std::pair{12, 18})) << "rows of 4, 4 and 2";
  EXPECT_EQ(f.Label3->caption().substr(f.Label3->caption().size() - 1), "2");
  // Cutting the count to 5 keeps four a row, so lamp 4 still opens the second row at top 12.
  lamps(5);
  EXPECT_EQ(f.previewLampCount(), 5);
  EXPECT_EQ(f.ComboBox9->text(), "4");
  EXPECT_EQ(f.previewLampRect(4)->top, 12) << "the width chosen stays";
}

TEST_F(Preview, TabSwitchKeepsTheLamps) {
  lamps(4);
  f.ComboBox9->userSelect(1);  // 2 a row
  const std::optional<TRect> last = f.previewLampRect(3);
  // Switching tab must not lay out the lamps again. The count and the last lamp's place stay as
  // they were.
  f.TabControl1->userSelectTab(1);
  EXPECT_EQ(f.previewLampCount(), 4);
  EXPECT_EQ(f.previewLampRect(3), last);
}

// --- The button's caption in the interface language ---------------------------

class PreviewCaptions : public Preview {
 protected:
  // The default runs with the shipped Language.ini, so all three languages have captions.
  PreviewCaptions() : PreviewCaptions(shippedLanguageIni()) {}
  // One painted cell, so the preview button can start.
  explicit PreviewCaptions(const std::string& languageFile) : Preview(languageFile) { paint(1, 1, kRed); }
};

struct CaptionCase {
  TButton* TForm2::*language;
  std::string preview, stop;
};
// Button5 selects English, Button21 traditional Chinese and Button4 simplified Chinese, judged by
// the captions each one expects.
const CaptionCase kCaptions[] = {
    {&TForm2::Button5, "Preview", "Stop"},
    {&TForm2::Button21, "預覽", "停止"},
    {&TForm2::Button4, "预览", "停止"},
};

TEST_F(PreviewCaptions, StartAndStopSpeakTheWindowsLanguage) {
  for (const CaptionCase& c : kCaptions) {
    (f.*c.language)->userClick();
    SCOPED_TRACE(f.languageCode);
    EXPECT_EQ(f.BitBtn1->caption(), c.preview);
    f.BitBtn1->userClick();
    EXPECT_EQ(f.BitBtn1->caption(), c.stop);
    f.BitBtn1->userClick();
    EXPECT_EQ(f.BitBtn1->caption(), c.preview);
  }
}

// The preview starts in English and the language is changed while it plays. Each change must keep
// the timer running and show that language's stop caption.
TEST_F(PreviewCaptions, APlayingPreviewsCaptionFollowsALanguageChange) {
  f.Button5->userClick();
  f.BitBtn1->userClick();
  for (const CaptionCase& c : kCaptions) {
    (f.*c.language)->userClick();
    SCOPED_TRACE(f.languageCode);
    EXPECT_TRUE(f.Timer3->enabled());
    EXPECT_EQ(f.BitBtn1->caption(), c.stop);
  }
  f.Button5->userClick();
  f.BitBtn1->userClick();
  EXPECT_EQ(f.BitBtn1->caption(), "Preview");
}

// A Language.ini made before the stop caption had a key.
class PreviewCaptionsWithoutStopKey : public PreviewCaptions {
 protected:
  PreviewCaptionsWithoutStopKey() : PreviewCaptions(withoutStopKey(shippedLanguageIni())) {}
  // Each line holding the key is erased with its newline, and the search repeats until none is
  // left. A key on a last line without a newline is erased to the end, because npos + 1 wraps to
  // 0.
  static std::string withoutStopKey(std::string file) {
    for (std::size_t at; (at = file.find("BitBtn1.StopCaption=")) != std::string::npos;)
      file.erase(at, file.find('\n', at) + 1 - at);
    return file;
  }
};

// With no stop key in the file, the window's built-in "停止" shows even in English. The preview
// caption still comes from the file, as "預覽" after Button21 shows.
TEST_F(PreviewCaptionsWithoutStopKey, StopShowsTheWindowsOwnCaption) {
  f.Button5->userClick();
  f.BitBtn1->userClick();
  EXPECT_EQ(f.BitBtn1->caption(), "停止");
  f.Button21->userClick();
  EXPECT_EQ(f.BitBtn1->caption(), "停止");
  f.BitBtn1->userClick();
  EXPECT_EQ(f.BitBtn1->caption(), "預覽");
}

}  // namespace
}  // namespace hl::test
