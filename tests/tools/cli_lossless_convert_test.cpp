// hueloom-cli run as a program on files in a temporary folder: convert
// refuses what would lose lit cells and writes what loses nothing; info
// reports the problem the window's import would refuse a file for.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "formats/headless_project.h"
#include "formats/image_problem_text.h"
#include "formats/project_files.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

constexpr CellColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

ProgramRun cli(const std::vector<std::string>& args) { return runProgram(HUELOOM_CLI_PATH, args); }

// Paints cells given as lamp and frame of a zone.
using Painter = std::function<void(Project&)>;
void paint(Project& project, int zone, int lamp, int frame, CellColor colour) {
  project.setCell(zone, lamp, frame, colour);
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string bytesOf(const PatternFileImages& images) {
  std::string bytes;
  for (const PatternImage& image : images) bytes.append(image.begin(), image.end());
  return bytes;
}

// The file the window would write for a pattern on a model and lamp count:
// all zones, or one zone when zone is given.
std::string encoded(int model, int lamps, const Painter& painter, int zone = -1) {
  Project project;
  prepareHeadlessProject(project, model, lamps);
  painter(project);
  const EncoderInputs inputs = headlessInputs(model, lamps);
  return bytesOf(zone < 0 ? encodeAllZonesFile(project, inputs) : encodeOneZoneFile(project, inputs, zone));
}

// Model 0 with two lamps: lamp 1 red in frame 1, lamp 2 green in frame 2.
void twoLamps(Project& p) {
  paint(p, 0, 0, 0, kRed);
  paint(p, 0, 1, 1, kGreen);
}
// Model 0 with two lamps of which only lamp 1 is lit.
void firstLampOnly(Project& p) {
  paint(p, 0, 0, 0, kRed);
  paint(p, 0, 0, 1, kBlue);
}
// Model 0: colours in zone 1 and zone 7.
void coloursInZone1(Project& p) {
  paint(p, 0, 0, 0, kRed);
  paint(p, 6, 1, 0, kBlue);
}
// Model 0: colours only in zones 7 and 10, full-colour on every model.
void coloursPastZone5(Project& p) {
  paint(p, 6, 1, 0, kBlue);
  paint(p, 9, 3, 2, kGreen);
}
// Model 11 with two lamps: zone 1 holds six brightness channels, lit on the
// first and the sixth.
void sixthLevel(Project& p) {
  paint(p, 0, 0, 0, 7);
  paint(p, 0, 5, 0, 200);
  paint(p, 1, 0, 0, kRed);
}
// Model 11 with two lamps: levels on the first three channels of zone 1, colours in zone 6.
void threeLevels(Project& p) {
  paint(p, 0, 0, 0, 10);
  paint(p, 0, 2, 1, 250);
  paint(p, 5, 1, 0, kGreen);
}
// Model 5 with two lamps: the pair of zones 3 and 4, lamp 2 lit in zone 4.
void portPair(Project& p) {
  paint(p, 2, 0, 0, kRed);
  paint(p, 3, 1, 1, kGreen);
}
// Model 0 with one lamp: frame 50 lit.
void frame50(Project& p) { paint(p, 0, 0, 49, kRed); }

struct CliConvert : ::testing::Test {
  TempDir folder;
  void SetUp() override {
    folder.write("two.led", encoded(0, 2, twoLamps, 0));
    folder.write("first-lamp.led", encoded(0, 2, firstLampOnly, 0));
    folder.write("colours.Aled", encoded(0, 4, coloursInZone1));
    folder.write("late.Aled", encoded(0, 4, coloursPastZone5));
    folder.write("sixth-level.Aled", encoded(11, 2, sixthLevel));
    folder.write("three-levels.Aled", encoded(11, 2, threeLevels));
    folder.write("pair.Aled", encoded(5, 2, portPair));
    folder.write("frame50.led", encoded(0, 1, frame50, 0));
    const std::string all = encoded(0, 4, coloursInZone1);
    // Images 1-9 of a ten-image file: the last image, zone 10, is a bare 30-byte header.
    folder.write("nine.Aled", all.substr(0, all.size() - 30));
  }
  std::string file(const std::string& name) const { return folder.file(name); }
};

TEST_F(CliConvert, RefusesConversionsThatLoseLitCells) {
  const struct {
    std::string in, out;
    std::vector<std::string> options;
    std::string message;
  } cases[] = {
      {"two.led",
       "lamps.led",
       {"--lamps", "1"},
       "zone 1 lights lamp 2, model 0 with 1 lamp writes only 1 lamp: the rest would be lost"},
      {"colours.Aled",
       "model10.Aled",
       {"--model", "10"},
       "zone 1 holds colours, model 10 has single-colour channels there: the colours would be lost"},
      {"sixth-level.Aled",
       "levels10.Aled",
       {"--model", "10"},
       "zone 1 lights brightness channel 6, model 10 with 2 lamps writes only 3 brightness channels: the rest would "
       "be lost"},
      {"sixth-level.Aled",
       "model0.Aled",
       {"--model", "0"},
       "zone 1 holds brightness levels, model 0 has full-colour lamps there: the levels would be lost"},
      {"sixth-level.Aled",
       "lamps11.Aled",
       {"--lamps", "1"},
       "zone 1 lights brightness channel 6, model 11 with 1 lamp writes only 3 brightness channels: the rest would "
       "be lost"},
      {"pair.Aled",
       "pair.ZKD",
       {"--zone", "3", "--lamps", "1"},
       "zone 4 lights lamp 2, model 5 with 1 lamp writes only 1 lamp: the rest would be lost"},
      {"frame50.led",
       "model13.led",
       {"--model", "13", "--lamps", "30"},
       "zone 1 lights frame 50, model 13 with 30 lamps holds only 43 frames: the rest would be lost"},
      {"nine.Aled", "nine-copy.Aled", {}, "an all-zones file needs 10 images, this one has 9"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"convert", file(c.in), file(c.out)};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const ProgramRun run = cli(args);
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_EQ(run.err.rfind("hueloom-cli convert: " + file(c.in) + ": " + c.message, 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(file(c.out))) << c.message;
  }
}

TEST_F(CliConvert, WritesConversionsThatLoseNothing) {
  const struct {
    std::string in, out;
    std::vector<std::string> options;
    std::string expected;
  } cases[] = {
      {"first-lamp.led", "one-lamp.led", {"--lamps", "1"}, encoded(0, 1, firstLampOnly, 0)},
      {"two.led", "more-lamps.led", {"--lamps", "6"}, encoded(0, 6, twoLamps, 0)},
      {"colours.Aled", "model3.Aled", {"--model", "3"}, encoded(3, 4, coloursInZone1)},
      {"late.Aled", "model10.Aled", {"--model", "10"}, encoded(10, 4, coloursPastZone5)},
      {"three-levels.Aled", "levels10.Aled", {"--model", "10"}, encoded(10, 2, threeLevels)},
      {"pair.Aled", "zone3.led", {"--zone", "3", "--lamps", "1"}, encoded(5, 1, portPair, 2)},
      {"colours.Aled", "zone7.led", {"--zone", "7", "--model", "10"}, encoded(10, 4, coloursInZone1, 6)},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"convert", file(c.in), file(c.out)};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const ProgramRun run = cli(args);
    ASSERT_EQ(run.status, 0) << c.out << ": " << run.err;
    EXPECT_EQ(folder.read(c.out), c.expected) << c.out;
  }
}

TEST_F(CliConvert, InfoDescribesTheImagesThenStatesWhatTheWindowRefuses) {
  Project project;
  prepareHeadlessProject(project, 0, 4);
  const PatternFileResult window = readPatternFile(project, file("nine.Aled"), {PatternReadUse::AllZones, 0});
  ASSERT_EQ(window.status, PatternFileResult::Status::Malformed);

  const ProgramRun run = cli({"info", file("nine.Aled")});
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> images = lines(run.out);
  ASSERT_EQ(images.size(), 9u) << run.out;
  for (std::size_t i = 0; i < images.size(); ++i)
    EXPECT_EQ(images[i].rfind("zone=" + std::to_string(i + 1) + " channel-bytes=", 0), 0u) << images[i];
  EXPECT_EQ(run.err, "hueloom-cli info: " + file("nine.Aled") + ": " + describeProblemEnglish(*window.problem) + "\n");
  EXPECT_EQ(describeProblemEnglish(*window.problem), "an all-zones file needs 10 images, this one has 9");
}

TEST_F(CliConvert, InfoStatesEveryProblemOfTheWindowsImports) {
  const std::string all = folder.read("colours.Aled");
  folder.write("cut.Aled", all.substr(0, 60));  // zone 1 (45 bytes), then half of zone 2's header
  std::string wide(30, '\0');
  wide[0] = char(3300 >> 8), wide[1] = char(3300 & 0xFF);  // 1100 channels: more rows than a zone holds
  folder.write("wide.led", wide);
  const struct {
    std::string name;
    std::size_t images;
    std::string problem;
  } cases[] = {
      {"cut.Aled", 1, "the file ends inside image 2 (at byte 45), 15 bytes short"},
      {"wide.led", 1, "image 1 (at byte 0) needs 1100 rows, more than the 1027 a zone holds"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = cli({"info", file(c.name)});
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(lines(run.out).size(), c.images) << run.out;
    EXPECT_EQ(run.err, "hueloom-cli info: " + file(c.name) + ": " + c.problem + "\n");
  }
  const ProgramRun whole = cli({"info", file("colours.Aled")});
  EXPECT_EQ(whole.status, 0) << whole.err;
  EXPECT_EQ(whole.err, "");
}

}  // namespace
}  // namespace hl::test
