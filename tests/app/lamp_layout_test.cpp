// "布局…" on the headless window: a layout file places the preview's lamps
// as they hang, pictures are sampled through it, and it is kept for the
// working pattern and beside the pattern files the window saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editor/grid_map.h"
#include "qt/pictures/picture_reader.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

constexpr CellColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kDeep = 0x204080;
// Three lamps along the top, three back along the bottom.
constexpr const char* kPanel = R"({"layout": {"kind": "matrix", "width": 3, "height": 2, "serpentine": true}})";

std::string pictureFixture(const std::string& name) { return std::string(HL_PICTURES_DIR) + "/" + name; }

class LampLayoutWindow : public ::testing::Test, protected WindowFixture {
 protected:
  LampLayoutWindow() {
    userConfigDir = config.path().string();
    restart();
  }
  void restart() {
    form.reset();
    start();
    form->ComboBox4->userSelect(5);  // 6 lamps
    form->readPicture = qt::readPictureFile;
  }
  std::string write(const std::string& name, const std::string& text) const {
    const std::string path = files.file(name);
    std::ofstream(path) << text;
    return path;
  }
  void chooseLayout(const std::string& path) {
    dialogs.queueOpenFile(path);
    form->BitBtnLayout->userClick();
  }
  // The spot of a preview lamp, in lamp pitches from the top-left.
  TPoint lampAt(int lamp) const {
    const std::optional<LampSpot> spot = form->previewField.geometry.spot(lamp);
    return spot ? TPoint{spot->x, spot->y} : TPoint{-1, -1};
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.shownOf(ScriptedDialogHost::Kind::MessageBox)) texts.push_back(shown.text);
    return texts;
  }
  TempDir config, files;
};

TEST_F(LampLayoutWindow, AChosenLayoutPlacesThePreviewLampsAndIsKeptForTheNextStart) {
  const TPoint inARow = lampAt(3);
  chooseLayout(write("panel.layout.json", kPanel));
  ASSERT_TRUE(form->lampLayout);
  EXPECT_EQ(lampAt(0), (TPoint{0, 0}));
  EXPECT_EQ(lampAt(2), (TPoint{2, 0}));
  EXPECT_EQ(lampAt(3), (TPoint{2, 1})) << "the serpentine turns back under lamp 2";
  EXPECT_EQ(lampAt(5), (TPoint{0, 1}));
  EXPECT_NE(inARow, lampAt(3));
  EXPECT_EQ(form->Label13->caption(), "布局：矩阵，6 灯");
  EXPECT_TRUE(std::filesystem::exists(config.file("working.layout.json")));

  restart();
  ASSERT_TRUE(form->lampLayout) << "read again at start-up";
  EXPECT_EQ(lampAt(3), (TPoint{2, 1}));
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(LampLayoutWindow, ARefusedLayoutIsSaidAndChangesNothing) {
  const std::string twice = write("twice.csv", "1,2\n2,0\n");
  chooseLayout(twice);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("布局文件未采用"), std::string::npos) << messages()[0];
  EXPECT_NE(messages()[0].find(twice), std::string::npos);
  EXPECT_FALSE(form->lampLayout);
  EXPECT_NE(lampAt(3), (TPoint{18, 12})) << "the lamps stay in their row";
  EXPECT_FALSE(std::filesystem::exists(config.file("working.layout.json")));
}

TEST_F(LampLayoutWindow, APictureIsSampledAtTheLampsAsTheyHang) {
  chooseLayout(write("panel.layout.json", kPanel));
  form->editor.anchorCell = {columnOfFrame(2), rowOfChannel(1)};
  dialogs.queueOpenFile(pictureFixture("still_3x2.png"));
  form->Picture1->userClick();
  const CellColor expected[] = {kRed, kGreen, kBlue, kDeep, 0, kWhite};
  for (int lamp = 0; lamp < 6; ++lamp) EXPECT_EQ(form->project.cell(0, lamp, 1), expected[lamp]) << "lamp " << lamp;
  EXPECT_EQ(form->project.cell(0, 0, 2), 0) << "a still picture makes one frame";
}

TEST_F(LampLayoutWindow, ASavedPatternKeepsItsLayoutBesideItAndOpeningReadsItBack) {
  chooseLayout(write("panel.layout.json", kPanel));
  form->project.setCell(0, 0, 1, kRed);  // a second frame: something to save
  dialogs.queueSaveFile(files.file("show.Aled"));
  form->BitBtn6->userClick();
  ASSERT_TRUE(std::filesystem::exists(files.file("show.hueloom.json")));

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
  write("show.hueloom.json", R"({"layout": {"kind": "custom", "grid": [[1, 1]]}})");
  form->project.clearZone(0);
  dialogs.queueOpenFile(files.file("show.Aled"));
  form->BitBtn4->userClick();
  EXPECT_EQ(form->project.cell(0, 0, 1), kRed) << "the pattern opened";
  EXPECT_FALSE(form->lampLayout);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("show.hueloom.json"), std::string::npos) << messages()[0];
  EXPECT_FALSE(std::filesystem::exists(config.file("working.layout.json")));
}

}  // namespace
}  // namespace hl::test
