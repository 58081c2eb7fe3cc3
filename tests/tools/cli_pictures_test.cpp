// hueloom-cli convert PICTURE and render: a picture into zone K of a pattern
// file, a zone out as an animated GIF, and what each refuses.
#include <gtest/gtest.h>

#include <filesystem>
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

ProgramRun cli(const std::vector<std::string>& args) { return runProgram(HUELOOM_CLI_PATH, args); }
// Pictures shipped with the tests are read from HL_PICTURES_DIR, and output goes to the test's own
// temporary folder.
std::string fixture(const std::string& name) { return std::string(HL_PICTURES_DIR) + "/" + name; }

struct CliPictures : ::testing::Test {
  TempDir folder;
  std::string file(const std::string& name) const { return folder.file(name); }
  // An .Aled written for model 0 with lamps lamps.
  void readBack(Project& project, const std::string& name, int lamps) const {
    prepareHeadlessProject(project, 0, lamps);
    const FileRead read = readFileBytes(file(name));
    EXPECT_FALSE(ReadPatternImages(project, read.bytes, {PatternReadUse::AllZones, 0}).problem);
  }
};

// The picture's width becomes frames and its height becomes channels: pixel (0, 0) is zone 2, lamp
// 0, frame 0, and pixel (2, 1), deep blue, is lamp 1 of frame 2. Zone 2 is index 1 in the project.
TEST_F(CliPictures, AStillPictureIntoZoneKScaledToTheChannels) {
  const ProgramRun run = cli({"convert", fixture("still_3x2.png"), file("out.Aled"), "--zone", "2", "--hold", "250"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "imported 3 frames x 2 channels\n");
  Project p;
  readBack(p, "out.Aled", 2);
  EXPECT_EQ(p.cell(1, 0, 0), 0x0000FF);
  EXPECT_EQ(p.cell(1, 1, 2), 0x204080);
  EXPECT_EQ(p.frameTime(1, 2), (FrameTime{250, TimeUnit::Milliseconds}));

  // With no --zone the picture goes to the first zone; 65536, one more than this, is refused in
  // RefusalsWriteNothing.
  ASSERT_EQ(cli({"convert", fixture("still_3x2.png"), file("longest.Aled"), "--hold", "65535"}).status, 0);
  readBack(p, "longest.Aled", 2);
  EXPECT_EQ(p.frameTime(0, 0), (FrameTime{65535, TimeUnit::Milliseconds})) << "the largest hold";

  // --channels and --frames resize the 3 by 2 picture to 9 frames of 4 channels.
  const ProgramRun wider = cli({"convert", fixture("still_3x2.png"), file("wide.Aled"), "--channels", "4", "--frames", "9"});
  ASSERT_EQ(wider.status, 0) << wider.err;
  EXPECT_EQ(wider.out, "imported 9 frames x 4 channels\n");
}

// Delays and RGBA bytes must match the source frame for frame, so the GIF survives a .led and back
// without loss with --pixels.
TEST_F(CliPictures, AnAnimatedGifRoundTripsThroughRender) {
  ASSERT_EQ(cli({"convert", fixture("four_frames.gif"), file("anim.led")}).status, 0);
  const ProgramRun render = cli({"render", file("anim.led"), file("anim.gif"), "--pixels"});
  ASSERT_EQ(render.status, 0) << render.err;
  EXPECT_EQ(render.out, "wrote 4 frames\n");
  const PictureRead back = qt::readPictureFile(file("anim.gif"));
  ASSERT_EQ(back.failure, PictureRead::Failure::None) << back.detail;
  const PictureRead original = qt::readPictureFile(fixture("four_frames.gif"));
  ASSERT_EQ(back.picture.frames.size(), original.picture.frames.size());
  for (std::size_t i = 0; i < back.picture.frames.size(); ++i) {
    EXPECT_EQ(back.picture.frames[i].delayMs, original.picture.frames[i].delayMs) << i;
    EXPECT_EQ(back.picture.frames[i].rgba, original.picture.frames[i].rgba) << i;
  }
}

TEST_F(CliPictures, RenderDrawsLampsAtTheScaleAsked) {
  ASSERT_EQ(cli({"convert", fixture("still_3x2.png"), file("two.led")}).status, 0);
  // The 3 by 2 picture gives 3 frames of 2 channels, so --width 1 draws two lamps in one column.
  ASSERT_EQ(cli({"render", file("two.led"), file("lamps.gif"), "--scale", "3", "--width", "1"}).status, 0);
  const PictureRead back = qt::readPictureFile(file("lamps.gif"));
  ASSERT_EQ(back.failure, PictureRead::Failure::None) << back.detail;
  EXPECT_EQ(back.picture.frames.size(), 3u);
  EXPECT_EQ(back.picture.frames[0].width, 3 * 6 * 3);  // one lamp a row, a lamp's width of panel either side
  // The numbers give each lamp 6 pixels times the scale: 3 lamp widths across for the lamp and the
  // panel on either side, and 4 lamp heights for two lamps with panel above and below.
  EXPECT_EQ(back.picture.frames[0].height, 3 * 6 * 4);
}

TEST_F(CliPictures, RefusalsWriteNothing) {
  folder.write("empty.led", "");
  // The picture lands only in zone 3, so rendering the default zone 1 finds nothing lit.
  ASSERT_EQ(cli({"convert", fixture("still_3x2.png"), file("blank-zone.Aled"), "--zone", "3"}).status, 0);
  const struct {
    std::vector<std::string> args;
    std::string out, message;
  } cases[] = {
      {{"convert", fixture("damaged.png"), file("a.Aled")}, file("a.Aled"), "cannot read the picture"},
      {{"convert", fixture("empty.png"), file("b.Aled")}, file("b.Aled"), "cannot read the picture"},
      {{"convert", fixture("missing.png"), file("c.Aled")}, file("c.Aled"), "no such file"},
      {{"convert", fixture("still_3x2.png"), file("d.Aled"), "--channels", "0"}, file("d.Aled"), "--channels must be 1 to 1024"},
      {{"convert", fixture("still_3x2.png"), file("e.Aled"), "--frames", "0"}, file("e.Aled"), "--frames must be"},
      {{"convert", fixture("still_3x2.png"), file("k.Aled"), "--hold", "65536"}, file("k.Aled"),
       "--hold must be 1 to 65535, not '65536'"},
      {{"convert", fixture("still_3x2.png"), file("f.txt")}, file("f.txt"), "OUT must end in"},
      {{"render", file("blank-zone.Aled"), file("g.gif")}, file("g.gif"), "zone 1 has no lit frame"},
      {{"render", file("blank-zone.Aled"), file("h.png"), "--zone", "3"}, file("h.png"), "OUT must end in .gif"},
      {{"render", file("blank-zone.Aled"), file("i.gif"), "--scale", "17"}, file("i.gif"), "--scale must be 1 to 16"},
      {{"render", file("empty.led"), file("j.gif")}, file("j.gif"), "empty.led"},
  };
  // Each case names its own output file, so an output left by one refusal cannot hide or cause the
  // failure of another.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const ProgramRun run = cli(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(c.out));
  }
}

}  // namespace
}  // namespace hl::test
