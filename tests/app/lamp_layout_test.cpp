// "布局…" on the headless window: the layout dialog (scripted), or a layout
// file imported in it, places the preview's lamps as they hang; pictures are
// sampled through the layout, and it is kept for the working pattern and
// beside the pattern files the window saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/working_layout.h"
#include "editor/grid_map.h"
#include "qt/pictures/picture_reader.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

// The values keep red in the lowest byte and blue in the highest, so kRed is 0x0000FF and kBlue is
// 0xFF0000; cells read back from the project are compared against these.
constexpr CellColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kDeep = 0x204080;
// Three lamps along the top, three back along the bottom.
constexpr const char* kPanel = R"({"layout": {"kind": "matrix", "width": 3, "height": 2, "serpentine": true}})";

// Joins the directory named by HL_PICTURES_DIR with the file name; picture tests open files
// through this path.
std::string pictureFixture(const std::string& name) { return std::string(HL_PICTURES_DIR) + "/" + name; }

// Each test gets two fresh folders: config stands for the user's settings folder and files holds
// layouts, pictures and patterns. restart() rebuilds the window over the same folders, the way a
// later start-up would.
class LampLayoutWindow : public ::testing::Test, protected WindowFixture {
 protected:
  LampLayoutWindow() {
    // The config folder is set before the first start so the window keeps working.layout.json
    // there, where the tests look for it.
    userConfigDir = config.path().string();
    restart();
  }
  void restart() {
    // The old window is dropped before start(), so the new one sees only what the old one wrote to
    // disk.
    form.reset();
    start();
    // Six lamps match the 3 by 2 panel of kPanel, and the tests index lamps 0 to 5. This runs
    // after every start because each start makes a new window.
    form->ComboBox4->userSelect(5);  // 6 lamps
    // Pictures are decoded by the Qt reader, which the sampling and background tests need.
    form->readPicture = qt::readPictureFile;
  }
  std::string write(const std::string& name, const std::string& text) const {
    const std::string path = files.file(name);
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned.
    std::ofstream(path) << text;
    return path;
  }
  // "布局…", then "导入…" in the dialog, then OK once the file was read (else Cancel).
  void chooseLayout(const std::string& path) {
    // The file is queued before the dialog script runs because the script's importFile takes the
    // next queued open-file answer. The script returns importFile's result, so it presses OK only
    // when the file was read.
    dialogs.queueOpenFile(path);
    dialogs.queueLayoutDialog([](LayoutDialogRequest& request) { return request.importFile(request.fields); });
    form->BitBtnLayout->userClick();
  }
  // "布局…" with the dialog acted on by script; the request as the dialog opened.
  LayoutDialogRequest openLayoutDialog(ScriptedDialogHost::LayoutDialogScript script) {
    dialogs.clearShown();
    dialogs.queueLayoutDialog(std::move(script));
    form->BitBtnLayout->userClick();
    const auto shown = dialogs.shownOf(ScriptedDialogHost::Kind::LayoutDialog);
    // If no layout dialog was shown, an empty request comes back and the field checks fail instead
    // of reading past an empty list.
    return shown.empty() ? LayoutDialogRequest{} : shown.back().layout;
  }
  // The spot of a preview lamp, in lamp pitches from the top-left.
  TPoint lampAt(int lamp) const {
    const std::optional<LampSpot> spot = form->previewField.geometry.spot(lamp);
    // A lamp with no spot gives {-1, -1}, which no placed lamp can equal.
    return spot ? TPoint{spot->x, spot->y} : TPoint{-1, -1};
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    // Only plain message boxes are gathered here; error boxes are counted separately by
    // errorBoxes().
    for (const auto& shown : dialogs.shownOf(ScriptedDialogHost::Kind::MessageBox)) texts.push_back(shown.text);
    return texts;
  }
  TempDir config, files;
};

TEST_F(LampLayoutWindow, AChosenLayoutPlacesThePreviewLampsAndIsKeptForTheNextStart) {
  const TPoint inARow = lampAt(3);
  chooseLayout(write("panel.layout.json", kPanel));
  ASSERT_TRUE(form->lampLayout);
  // With width 3 and serpentine, lamps 0, 1 and 2 run along y = 0, then lamps 3, 4 and 5 come back
  // along y = 1 from x = 2 to x = 0.
  EXPECT_EQ(lampAt(0), (TPoint{0, 0}));
  EXPECT_EQ(lampAt(2), (TPoint{2, 0}));
  EXPECT_EQ(lampAt(3), (TPoint{2, 1})) << "the serpentine turns back under lamp 2";
  EXPECT_EQ(lampAt(5), (TPoint{0, 1}));
  EXPECT_NE(inARow, lampAt(3));
  EXPECT_EQ(form->Label13->caption(), "布局：矩阵，6 灯");
  // The working copy is written as soon as the layout is chosen, not only when the window closes.
  EXPECT_TRUE(std::filesystem::exists(config.file("working.layout.json")));

  // The new window reads working.layout.json from the same config folder.
  restart();
  ASSERT_TRUE(form->lampLayout) << "read again at start-up";
  EXPECT_EQ(lampAt(3), (TPoint{2, 1}));
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(LampLayoutWindow, ARefusedLayoutIsSaidAndChangesNothing) {
  // In this grid lamp number 2 stands in two cells, and the test expects the file to be refused.
  const std::string twice = write("twice.csv", "1,2\n2,0\n");
  const TPoint inARow = lampAt(3);
  chooseLayout(twice);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("布局文件未采用"), std::string::npos) << messages()[0];
  EXPECT_NE(messages()[0].find(twice), std::string::npos);
  EXPECT_FALSE(form->lampLayout);
  EXPECT_EQ(lampAt(3), inARow) << "the lamps stay in their row";
  // A refused file leaves no working copy behind.
  EXPECT_FALSE(std::filesystem::exists(config.file("working.layout.json")));
}

TEST_F(LampLayoutWindow, APictureIsSampledAtTheLampsAsTheyHang) {
  chooseLayout(write("panel.layout.json", kPanel));
  form->editor.anchorCell = {columnOfFrame(2), rowOfChannel(1)};
  dialogs.queueOpenFile(pictureFixture("still_3x2.png"));
  form->Picture1->userClick();
  // The values are in lamp order. Lamps 0 to 2 take the picture's top row from left to right, and
  // lamps 3 to 5 take the bottom row from right to left, so lamp 3 gets pixel (2,1) and lamp 5
  // gets pixel (0,1).
  const CellColor expected[] = {kRed, kGreen, kBlue, kDeep, 0, kWhite};
  for (int lamp = 0; lamp < 6; ++lamp) EXPECT_EQ(form->project.cell(0, lamp, 1), expected[lamp]) << "lamp " << lamp;
  EXPECT_EQ(form->project.cell(0, 0, 2), 0) << "a still picture makes one frame";
}

TEST_F(LampLayoutWindow, ASavedPatternKeepsItsLayoutBesideItAndOpeningReadsItBack) {
  chooseLayout(write("panel.layout.json", kPanel));
  form->project.setCell(0, 0, 1, kRed);  // a second frame: something to save
  // BitBtn6 saves to the queued path.
  dialogs.queueSaveFile(files.file("show.Aled"));
  form->BitBtn6->userClick();
  // The sidecar takes the pattern's stem, so show.Aled gets show.hueloom.json beside it.
  ASSERT_TRUE(std::filesystem::exists(files.file("show.hueloom.json")));

  // A new settings folder holds no working layout, so any layout after the open can only come from
  // the sidecar.
  TempDir otherUser;
  userConfigDir = otherUser.path().string();
  restart();
  ASSERT_FALSE(form->lampLayout);
  dialogs.queueOpenFile(files.file("show.Aled"));
  form->BitBtn4->userClick();
  ASSERT_TRUE(form->lampLayout) << "the layout beside the pattern";
  EXPECT_EQ(lampAt(3), (TPoint{2, 1}));
  EXPECT_TRUE(std::filesystem::exists(otherUser.file("working.layout.json"))) << "and kept for the working pattern";
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(LampLayoutWindow, ASidecarThatCannotBeReadIsSaidAndThePatternStillOpens) {
  form->project.setCell(0, 0, 1, kRed);
  dialogs.queueSaveFile(files.file("show.Aled"));
  form->BitBtn6->userClick();
  ASSERT_TRUE(std::filesystem::exists(files.file("show.Aled")));
  ASSERT_FALSE(std::filesystem::exists(files.file("show.hueloom.json"))) << "no layout in use: no sidecar";
  // A custom grid that names lamp 1 twice, which the test expects the opening to refuse.
  write("show.hueloom.json", R"({"layout": {"kind": "custom", "grid": [[1, 1]]}})");
  // The zone is cleared so that the red cell checked below can only come from the opened file.
  form->project.clearZone(0);
  dialogs.queueOpenFile(files.file("show.Aled"));
  form->BitBtn4->userClick();
  EXPECT_EQ(form->project.cell(0, 0, 1), kRed) << "the pattern opened";
  EXPECT_FALSE(form->lampLayout);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("show.hueloom.json"), std::string::npos) << messages()[0];
  // The unreadable sidecar is not kept as the working layout either.
  EXPECT_FALSE(std::filesystem::exists(config.file("working.layout.json")));
}

// The dialog opens on the layout in use: the line of the preview's rows
// before any, the chosen one after.
TEST_F(LampLayoutWindow, TheLayoutDialogOpensOnTheLayoutInUse) {
  // The script presses Cancel at once; it only captures the request the dialog opened with.
  const LayoutDialogRequest first = openLayoutDialog([](LayoutDialogRequest&) { return false; });
  EXPECT_EQ(first.texts.title, "布局");
  EXPECT_EQ(first.texts.kinds, (std::vector<std::string>{"直线", "矩阵", "圆环", "自定义"}));
  EXPECT_EQ(first.fields.kind, LayoutFields::Line);
  EXPECT_EQ(first.fields.lamps, 6);
  // The line layout offered before any choice spans the preview's width.
  EXPECT_EQ(first.fields.lineWidth, form->project.pattern.previewWidth);

  chooseLayout(write("panel.layout.json", kPanel));
  const LayoutDialogRequest second = openLayoutDialog([](LayoutDialogRequest&) { return false; });
  EXPECT_EQ(second.fields.kind, LayoutFields::Matrix);
  EXPECT_EQ(second.fields.matrixWidth, 3);
  EXPECT_EQ(second.fields.matrixHeight, 2);
  EXPECT_TRUE(second.fields.serpentine);
}

// What the dialog draws comes from the layout library: the chain from the
// start corner, a refusal in its words, the custom kind's call to import.
TEST_F(LampLayoutWindow, TheLayoutDialogDrawsTheWiringOfItsFields) {
  // All three pictures are drawn during one opening of the dialog, through the request's draw
  // call.
  WiringPicture matrix, refused, noGrid;
  openLayoutDialog([&](LayoutDialogRequest& request) {
    LayoutFields fields = request.fields;
    fields.kind = LayoutFields::Matrix;
    fields.matrixWidth = 3;
    fields.matrixHeight = 2;
    fields.corner = LayoutFields::BottomRight;
    fields.serpentine = true;
    // Numbering starts at the bottom-right spot (84,57), runs left along the bottom row, then
    // turns up and runs right along the top row. The labels count from 1.
    matrix = request.draw(fields, 100, 80);
    // Three by five makes 15 lamps, which cannot split into 2 equal strings, so the drawing
    // carries a problem and no spots.
    fields.matrixHeight = 5;
    fields.strings = 2;
    refused = request.draw(fields, 100, 80);
    // The custom kind has no grid until a file is imported, so it only asks for one.
    fields.kind = LayoutFields::Custom;
    noGrid = request.draw(fields, 100, 80);
    return false;
  });
  EXPECT_EQ(matrix.problem, "");
  EXPECT_EQ(matrix.spots, (std::vector<WiringSpot>{{84, 57, "1"}, {50, 57, "2"}, {16, 57, "3"},
                                                   {16, 23, "4"}, {50, 23, "5"}, {84, 23, "6"}}));
  EXPECT_NE(refused.problem.find("do not split into 2 equal strings"), std::string::npos) << refused.problem;
  EXPECT_TRUE(refused.spots.empty());
  EXPECT_EQ(noGrid.problem, "请先导入网格文件");
}

// pressOk is what the dialog script returns; applied is whether a layout is then expected in use
// and kept on disk.
struct DialogCase {
  const char* name;
  std::function<void(LayoutFields&)> edit;
  bool pressOk;
  bool applied;
};

// OK applies the fields as a chosen file is applied; Cancel, and fields
// that make no layout, change nothing (the dialog's OK takes only fields
// that build).
TEST_F(LampLayoutWindow, TheLayoutDialogAppliesOnlyAnAcceptedLayoutThatBuilds) {
  const auto bottomRightSerpentine = [](LayoutFields& fields) {
    fields.kind = LayoutFields::Matrix;
    fields.matrixWidth = 3;
    fields.matrixHeight = 2;
    fields.corner = LayoutFields::BottomRight;
    fields.serpentine = true;
  };
  const DialogCase cases[] = {
      {"OK", bottomRightSerpentine, true, true},
      {"Cancel", bottomRightSerpentine, false, false},
      {"OK on a refused plan",
       [&](LayoutFields& fields) {
         bottomRightSerpentine(fields);
         fields.matrixHeight = 5;
         fields.strings = 2;
       },
       true, false},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, restart would read back the layout the previous case applied, and each case
    // must start with none.
    std::filesystem::remove(config.file("working.layout.json"));
    restart();
    const TPoint before = lampAt(0);
    const std::string statusBefore = form->Label13->caption();
    // The case edits the dialog's fields in place before deciding between OK and Cancel.
    openLayoutDialog([&](LayoutDialogRequest& request) {
      c.edit(request.fields);
      return c.pressOk;
    });
    ASSERT_EQ(form->lampLayout.has_value(), c.applied);
    EXPECT_EQ(std::filesystem::exists(config.file("working.layout.json")), c.applied);
    if (c.applied) {
      // Starting at the bottom-right corner, lamp 0 sits at (2,1), lamp 2 reaches (0,1), and the
      // serpentine turns lamp 3 up to (0,0).
      EXPECT_EQ(lampAt(0), (TPoint{2, 1})) << "lamp 1 at the bottom right";
      EXPECT_EQ(lampAt(2), (TPoint{0, 1}));
      EXPECT_EQ(lampAt(3), (TPoint{0, 0})) << "the serpentine turns up and back";
      EXPECT_EQ(form->Label13->caption(), "布局：矩阵，6 灯");
    } else {
      EXPECT_EQ(lampAt(0), before);
      EXPECT_EQ(form->Label13->caption(), statusBefore);
    }
  }
  EXPECT_EQ(errorBoxes(), 0u);
}

// "导入…" reads our own layout file of any kind into the dialog's fields,
// before OK; a refused file leaves the fields as they were.
TEST_F(LampLayoutWindow, TheLayoutDialogsImportFillsItsFields) {
  const std::string ring = write("ring.layout.json", R"({"layout": {"kind": "ring", "lamps": 6, "startAngle": 90}})");
  const std::string twice = write("twice.csv", "1,2\n2,0\n");
  LayoutFields afterRing, afterTwice;
  // The two answers are taken in order: the first importFile reads the ring file, the second reads
  // the refused grid.
  dialogs.queueOpenFile(ring);
  dialogs.queueOpenFile(twice);
  openLayoutDialog([&](LayoutDialogRequest& request) {
    EXPECT_TRUE(request.importFile(request.fields));
    afterRing = request.fields;
    EXPECT_FALSE(request.importFile(request.fields));
    afterTwice = request.fields;
    return false;
  });
  EXPECT_EQ(afterRing.kind, LayoutFields::Ring);
  EXPECT_EQ(afterRing.startDegrees, 90);
  // The refused import leaves the fields exactly as the ring file set them.
  EXPECT_EQ(afterTwice, afterRing);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find(twice), std::string::npos) << messages()[0];
  EXPECT_FALSE(form->lampLayout) << "cancelled after the imports";
}

}  // namespace
}  // namespace hl::test

namespace hl::test {
namespace {

// The preview's picture behind the lamps, its opacity and the boost chosen
// from the preview's menu: kept for the next start, saved beside a pattern
// and read back when it is opened; a refused one is said and changes nothing.
class PreviewLookWindow : public LampLayoutWindow {
 protected:
  void chooseLook() {
    dialogs.queueOpenFile(pictureFixture("still_3x2.png"));
    form->PreviewBackground->userClick();
    form->PreviewOpacities[2]->userClick();  // 75 %
    form->PreviewBoosts[1]->userClick();     // x2
  }
  PreviewLook shown() const { return previewLookOf(*form); }
  // This must match what chooseLook picks: the same picture, 75 % opacity and a boost of 2.
  const PreviewLook chosen{pictureFixture("still_3x2.png"), 75, 2};
};

TEST_F(PreviewLookWindow, IsKeptForTheNextStartAndItsPictureReadWhenThePreviewPlays) {
  chooseLook();
  EXPECT_EQ(shown(), chosen);
  ASSERT_TRUE(form->previewField.background);
  restart();
  EXPECT_EQ(shown(), chosen);
  EXPECT_FALSE(form->previewField.background) << "read when the preview plays";
  // A cell is set and BitBtn1 is clicked to start the preview, which is when the kept picture is
  // read.
  form->project.setCell(0, 0, 0, kRed);
  form->BitBtn1->userClick();
  ASSERT_TRUE(form->previewField.background);
  // The fixture picture is 3 pixels wide.
  EXPECT_EQ(form->previewField.background->width, 3);

  form->PreviewNoBackground->userClick();
  restart();
  EXPECT_EQ(shown(), (PreviewLook{"", 75, 2})) << "no picture is kept either";
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(PreviewLookWindow, IsSavedBesideAPatternAndOpeningItShowsItAgain) {
  chooseLook();
  form->project.setCell(0, 0, 1, kRed);  // a second frame: something to save
  dialogs.queueSaveFile(files.file("show.Aled"));
  form->BitBtn6->userClick();
  ASSERT_TRUE(std::filesystem::exists(files.file("show.hueloom.json"))) << "a look alone makes a sidecar";

  TempDir otherUser;
  userConfigDir = otherUser.path().string();
  restart();
  // A fresh settings folder starts with the default look.
  EXPECT_EQ(shown(), PreviewLook{});
  dialogs.queueOpenFile(files.file("show.Aled"));
  form->BitBtn4->userClick();
  EXPECT_EQ(shown(), chosen);
  EXPECT_EQ(readPreviewLook(otherUser.file("working.hueloom.json")).look, chosen) << "kept for the working pattern";

  // The sidecar now asks for a boost of 9, which the test expects to be refused.
  write("show.hueloom.json", R"({"preview": {"boost": 9}})");
  // The boost is first set to 1, so the check below can tell the refusal kept the window's own
  // look: picture and opacity from the earlier open, with boost 1 from this click.
  form->PreviewBoosts[0]->userClick();
  dialogs.queueOpenFile(files.file("show.Aled"));
  form->BitBtn4->userClick();
  EXPECT_EQ(shown(), (PreviewLook{chosen.background, 75, 1})) << "the refused look changes nothing";
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("预览的背景和亮度设置未采用"), std::string::npos) << messages()[0];
  EXPECT_EQ(form->project.cell(0, 0, 1), kRed) << "the pattern opened";
}

TEST_F(PreviewLookWindow, APictureThatIsGoneIsSaidWhenThePreviewPlaysAndStaysKept) {
  const std::string photo = files.file("photo.png");
  // A copy is used so it can be deleted without touching the fixture picture.
  std::filesystem::copy_file(pictureFixture("still_3x2.png"), photo);
  dialogs.queueOpenFile(photo);
  form->PreviewBackground->userClick();
  // The picture is removed while its path is still kept, so the next play finds it gone.
  std::filesystem::remove(photo);
  restart();
  form->project.setCell(0, 0, 0, kRed);
  form->BitBtn1->userClick();
  EXPECT_FALSE(form->previewField.background);
  // The missing picture is reported on the status line, naming the file, and no error box is
  // shown.
  EXPECT_NE(form->Label13->caption().find("photo.png"), std::string::npos) << form->Label13->caption();
  EXPECT_EQ(shown().background, photo) << "the picture may be back next time";
  EXPECT_EQ(errorBoxes(), 0u);
}

}  // namespace
}  // namespace hl::test
