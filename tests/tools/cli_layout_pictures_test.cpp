// hueloom-cli convert PICTURE --layout and render --layout: a picture sampled
// at the lamps as they hang, and a zone drawn where they hang, from a layout
// file or the layout kept beside the pattern.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "formats/headless_project.h"
#include "formats/pattern_reader.h"
#include "platform/file_bytes.h"
#include "qt/pictures/picture_reader.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// CellColor keeps red in the low byte and blue in the high byte, the same order pixel() below
// builds from a frame's RGBA bytes, so red is 0x0000FF and blue 0xFF0000.
constexpr CellColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kDeep = 0x204080;

// Runs the built program with runProgram's default time guard, since no guard is passed here.
ProgramRun cli(const std::vector<std::string>& args) { return runProgram(HUELOOM_CLI_PATH, args); }
std::string fixture(const std::string& name) { return std::string(HL_PICTURES_DIR) + "/" + name; }

// still_3x2.png: red, green, blue over white, black, deep blue.
struct CliLayoutPictures : ::testing::Test {
  // Each test gets its own fixture object, so every test writes into a fresh temporary folder and
  // files from one test never reach another.
  TempDir folder;
  std::string file(const std::string& name) const { return folder.file(name); }
  // The stream is a temporary that closes at the end of the statement, so the file is complete on
  // disk before the program is run on it.
  void write(const std::string& name, const std::string& text) const { std::ofstream(file(name)) << text; }
  // Reads the file back as model 0 with the given lamp count, all zones; a read problem fails the
  // test but does not stop it.
  void readBack(Project& project, const std::string& name, int lamps) const {
    prepareHeadlessProject(project, 0, lamps);
    const FileRead read = readFileBytes(file(name));
    EXPECT_FALSE(ReadPatternImages(project, read.bytes, {PatternReadUse::AllZones, 0}).problem);
  }
  // The alpha byte is dropped; for example (2, 1) in a frame 3 wide starts at byte (1 * 3 + 2) * 4
  // = 20.
  static CellColor pixel(const PictureFrame& frame, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * frame.width + x) * 4;
    return frame.rgba[at] | frame.rgba[at + 1] << 8 | frame.rgba[at + 2] << 16;
  }
};

// The layout is 3 by 2 with no start given, so the expected values show lamp 0 at the top left and
// the rows running alternately.
TEST_F(CliLayoutPictures, APictureIsSampledAtEachLampOfASerpentinePanel) {
  write("panel.layout.json", R"({"layout": {"kind": "matrix", "width": 3, "height": 2, "serpentine": true}})");
  const ProgramRun run =
      cli({"convert", fixture("still_3x2.png"), file("out.Aled"), "--layout", file("panel.layout.json")});
  ASSERT_EQ(run.status, 0) << run.err;
  Project p;
  readBack(p, "out.Aled", 6);
  // Lamps 0-2 run along the top row, 3-5 back along the bottom row.
  const CellColor expected[] = {kRed, kGreen, kBlue, kDeep, 0, kWhite};
  for (int lamp = 0; lamp < 6; ++lamp) EXPECT_EQ(p.cell(0, lamp, 0), expected[lamp]) << "lamp " << lamp;
  // Frame 1 is unlit because a still picture makes one frame.
  EXPECT_EQ(p.cell(0, 0, 1), 0) << "a still picture makes one frame";
}

TEST_F(CliLayoutPictures, RenderDrawsTheLampsWhereTheyHangFromTheFileOrTheSidecar) {
  write("panel.layout.json", R"({"layout": {"kind": "matrix", "width": 3, "height": 2, "serpentine": true}})");
  ASSERT_EQ(cli({"convert", fixture("still_3x2.png"), file("p.Aled"), "--layout", file("panel.layout.json")}).status,
            0);
  // The first pass gives the layout with --layout and no sidecar exists yet; the second pass
  // writes p.hueloom.json beside p.Aled and passes no --layout, so the layout can only come from
  // the sidecar. p.gif is overwritten in the second pass.
  for (const bool sidecar : {false, true}) {
    SCOPED_TRACE(sidecar ? "the sidecar's layout" : "--layout");
    std::vector<std::string> args{"render", file("p.Aled"), file("p.gif"), "--pixels"};
    if (sidecar) {
      write("p.hueloom.json", R"({"layout": {"kind": "matrix", "width": 3, "height": 2, "serpentine": true}})");
    } else {
      args.insert(args.end(), {"--layout", file("panel.layout.json")});
    }
    const ProgramRun run = cli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const PictureRead gif = qt::readPictureFile(file("p.gif"));
    ASSERT_EQ(gif.failure, PictureRead::Failure::None) << gif.detail;
    const PictureFrame& frame = gif.picture.frames.front();
    ASSERT_EQ(frame.width, 3);
    ASSERT_EQ(frame.height, 2);
    EXPECT_EQ(pixel(frame, 0, 0), kRed);
    EXPECT_EQ(pixel(frame, 2, 0), kBlue);
    // White at the bottom left is lamp 5, drawn back at the spot it was sampled from.
    EXPECT_EQ(pixel(frame, 0, 1), kWhite) << "the picture comes back where it was";
    EXPECT_EQ(pixel(frame, 2, 1), kDeep);
  }
}

TEST_F(CliLayoutPictures, ConflictingOptionsAndRefusedLayoutsWriteNothing) {
  // This layout is not serpentine, unlike the one in the other tests; twice.layout.json lists lamp
  // 2 in two cells and so is refused.
  write("panel.layout.json", R"({"layout": {"kind": "matrix", "width": 3, "height": 2}})");
  write("twice.layout.json", R"({"layout": {"kind": "custom", "grid": [[1, 2], [2, 0]]}})");
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"convert", fixture("still_3x2.png"), file("a.Aled"), "--layout", file("panel.layout.json"), "--channels", "4"},
       "--channels and --frames cannot be given with it"},
      {{"convert", fixture("still_3x2.png"), file("a.Aled"), "--layout", file("twice.layout.json")},
       "twice.layout.json: "},
      {{"convert", fixture("still_3x2.png"), file("a.Aled"), "--layout", file("missing.layout.json")},
       "missing.layout.json: "},
  };
  // Every case targets a.Aled, so one refusal that wrote the file would also fail the checks of
  // the later cases.
  for (const auto& c : cases) {
    const ProgramRun run = cli(c.args);
    EXPECT_EQ(run.status, 1) << c.error;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(file("a.Aled"))) << c.error;
  }
  // A pattern made without a layout, so the width and layout refusal below is about the options
  // alone.
  ASSERT_EQ(cli({"convert", fixture("still_3x2.png"), file("p.Aled")}).status, 0);
  const ProgramRun both = cli({"render", file("p.Aled"), file("p.gif"), "--width", "2", "--layout",
                               file("panel.layout.json")});
  EXPECT_EQ(both.status, 1);
  EXPECT_NE(both.err.find("--width and --layout"), std::string::npos) << both.err;
  // With no --layout, render reads the sidecar beside p.Aled; here it is not JSON, and p.gif must
  // not exist because the render before this one was refused too.
  write("p.hueloom.json", "{not json");
  const ProgramRun broken = cli({"render", file("p.Aled"), file("p.gif")});
  EXPECT_EQ(broken.status, 1) << "a sidecar that cannot be read is said, not ignored";
  EXPECT_NE(broken.err.find("p.hueloom.json: "), std::string::npos) << broken.err;
  EXPECT_FALSE(std::filesystem::exists(file("p.gif")));
}

}  // namespace
}  // namespace hl::test
