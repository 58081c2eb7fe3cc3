// Colour selection: the change-colour buttons, the swatch, the menu's
// colour command and how they feed painting.
#include <functional>

#include "editor/captions.h"
#include "grid_fixture.h"

namespace hl::test {
namespace {

// Each test queues the colour dialog's result with queueColor before the action that opens it.
// colourDialogs() counts the dialogs shown.
class Colours : public GridWindow {};

TEST_F(Colours, ChangeColourLetsClicksPaintWithoutTheDialog) {
  dialogs.queueColor(kRed);
  // Button3 sets both the paint and the fill colour, shows the components on Label14 and fills the
  // Shape4 swatch.
  f.Button3->userClick();
  EXPECT_EQ(f.editor.paintColour, kRed);
  EXPECT_EQ(f.editor.fillColour, kRed);
  EXPECT_EQ(f.Label14->caption(), "R:255 G:0 B:0");
  EXPECT_EQ(f.Shape4->brushColor(), kRed);
  // The click paints with the chosen colour without opening a second dialog, so the count stays at
  // 1.
  click(4, 4);
  EXPECT_EQ(at(4, 4), kRed);
  EXPECT_EQ(colourDialogs(), 1u);
}

TEST_F(Colours, TheSwatchActsLikeItsButtonAndTheDialogStartsFromTheLastChoice) {
  dialogs.queueColor(kBlue);
  // Pressing Shape4 opens the same dialog as Button3 and sets the same colours.
  f.Shape4->userMouseDown(TMouseButton::mbLeft, 0, 3, 3);
  EXPECT_EQ(f.Shape4->brushColor(), kBlue);
  // std::nullopt plays a cancelled dialog. The dialog still opens fully expanded, with the last
  // choice, blue, preset.
  dialogs.queueColor(std::nullopt);
  f.Button3->userClick();
  EXPECT_EQ(lastDialogPreset(), kBlue);
  EXPECT_TRUE(dialogs.shownOf(ScriptedDialogHost::Kind::ColorDialog).back().color.fullOpen);
  EXPECT_EQ(f.editor.paintColour, kBlue) << "cancel changes nothing";
}

TEST_F(Colours, ToolColourButtonsSetTheirSwatchesAndThePaintColour) {
  struct Case {
    TControl* trigger;
    TLabel* label;
    std::string text;
    std::vector<TEdit*> swatches;
  };
  // CellColor keeps red in the low byte, so 0x00102030 shows as R:48 G:32 B:16 on the label.
  const CellColor colours[] = {0x00102030, 0x00405060, 0x00708090, 0x00A0B0C0};
  const std::vector<Case> cases = {{f.Button6, f.Label19, "R:48 G:32 B:16", {f.Edit5, f.Edit11}},
                                   // A click on a swatch is the custom fill's change-colour button.
                                   {f.Edit16, f.Label19, "R:96 G:80 B:64", {f.Edit5, f.Edit11}},
                                   {f.Button14, f.Label33, "R:144 G:128 B:112", {f.Edit16}},
                                   {f.Button15, f.Label34, "R:192 G:176 B:160", {f.Edit15}}};
  // The cases run in order on shared state. gradientStart is read before each click so that the
  // Edit16 case can check Edit16 did not change.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const TColor gradientStart = f.Edit16->color();
    dialogs.queueColor(colours[i]);
    cases[i].trigger->userClick();
    EXPECT_EQ(f.editor.toolColour, colours[i]);
    EXPECT_EQ(f.editor.paintColour, colours[i]);
    EXPECT_EQ(cases[i].label->caption(), cases[i].text);
    for (TEdit* swatch : cases[i].swatches) EXPECT_EQ(swatch->color(), colours[i]);
    if (cases[i].trigger == f.Edit16) {
      EXPECT_EQ(f.Edit16->color(), gradientStart) << "only Button14 sets the gradient start";
    }
  }
  // The four tool-colour clicks leave fillColour white, and the last of them, colours[3], is what
  // a grid click paints.
  EXPECT_EQ(f.editor.fillColour, kWhite) << "tool colours leave the fill colour";
  EXPECT_EQ(f.Label24->caption(), "GRB");
  click(4, 4);
  EXPECT_EQ(at(4, 4), colours[3]);
}

TEST_F(Colours, BlackEmptiesTheSlots) {
  dialogs.queueColor(kRed);
  f.Button3->userClick();
  // Black empties toolColour and paintColour to 0 instead of being stored as a colour.
  dialogs.queueColor(clBlack);
  f.Button6->userClick();
  EXPECT_EQ(f.editor.toolColour, 0);
  EXPECT_EQ(f.editor.paintColour, 0);
  dialogs.queueColor(std::nullopt);
  // With no paint colour the click opens a third dialog. Its queued cancel leaves the cell
  // unpainted.
  click(4, 4);
  EXPECT_EQ(colourDialogs(), 3u) << "no paint colour: the click asks";
}

TEST_F(Colours, MenuColourCommandPaintsTheAnchorCellAndShowsThePaintColourOnTheSwatch) {
  // The right click at (7, 9) sets the anchor cell that N7 then paints.
  click(7, 9, TMouseButton::mbRight);
  dialogs.queueColor(kGreen);
  f.N7->userClick();
  EXPECT_EQ(at(7, 9), kGreen);
  EXPECT_EQ(f.editor.paintColour, kGreen);
  EXPECT_EQ(f.editor.fillColour, kGreen);
  EXPECT_EQ(f.Label14->caption(), "R:0 G:255 B:0");
  EXPECT_EQ(f.Shape4->brushColor(), kGreen) << "the swatch its label describes";
}

// Every way the swatch changes: the label beside it names the swatch's colour.
TEST_F(Colours, TheSwatchLabelNamesTheSwatchColourOnEveryPath) {
  // Same low-byte-red order: 0x00FFFF is full red and green, 0xFFFF00 full green and blue.
  constexpr CellColor kYellow = 0x00FFFF, kCyan = 0xFFFF00, kPurple = 0x800080;
  struct Case {
    std::string path;
    CellColor colour;
    std::function<void()> act;
  };
  const std::vector<Case> cases = {
      {"change colour", kRed, [&] { dialogs.queueColor(kRed); f.Button3->userClick(); }},
      {"pressing the swatch", kBlue,
       [&] { dialogs.queueColor(kBlue); f.Shape4->userMouseDown(TMouseButton::mbLeft, 0, 3, 3); }},
      {"picking up a painted cell", kYellow, [&] { put(5, 6, kYellow); click(5, 6); }},
      {"the menu's colour command", kCyan,
       [&] { click(8, 9, TMouseButton::mbRight); dialogs.queueColor(kCyan); f.N7->userClick(); }},
      {"the dialog of a click with no paint colour", kPurple,
       [&] {
         dialogs.queueColor(clBlack);
         f.Button3->userClick();  // black: no paint colour, the next click asks
         dialogs.queueColor(kPurple);
         click(9, 9);
       }},
  };
  // The cases share one window and run in table order, each starting from the state the one before
  // left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    c.act();
    EXPECT_EQ(f.Shape4->brushColor(), c.colour);
    // colourComponentText gives the label text that the swatch colour should produce.
    EXPECT_EQ(f.Label14->caption(), colourComponentText(c.colour));
    EXPECT_EQ(f.editor.paintColour, c.colour);
  }
  EXPECT_EQ(errorBoxes(), 0u);
}

}  // namespace
}  // namespace hl::test
