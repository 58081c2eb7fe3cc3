// The command line's reading of pattern files: model and lamps from the file
// unless given, a .led into zone K, and the end actions of the finish.
#include <gtest/gtest.h>

#include <string>

#include "cli/pattern_input.h"
#include "formats/headless_project.h"
#include "formats/project_files.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// Files of a model 15 project with four lamps and the WS2814 chip: zone 1
// lit and counted, zone 3 lit and ending all off.
struct PatternInputFiles : ::testing::Test {
  TempDir folder;
  void SetUp() override {
    Project project;
    prepareHeadlessProject(project, 15, 4);
    project.setCell(0, 0, 0, 0x0000FF);
    project.setCell(2, 1, 0, 0xFF0000);
    project.zoneSettings(2).endAction = static_cast<int>(EndAction::AllOff);
    const EncoderInputs inputs = headlessInputs(15, 4, 5, /*WS2814*/ 1);
    ASSERT_EQ(writePatternFile(folder.file("show.Aled"), encodeAllZonesFile(project, inputs)), "");
    ASSERT_EQ(writePatternFile(folder.file("zone3.led"), encodeOneZoneFile(project, inputs, 2)), "");
  }
};

TEST_F(PatternInputFiles, ModelAndLampsComeFromTheFileUnlessGiven) {
  struct Case {
    std::optional<int> model, lamps;
    int expectedModel, expectedLamps;
  };
  for (const Case& c : {Case{{}, {}, 15, 4}, Case{3, {}, 3, 4}, Case{{}, 9, 15, 9}, Case{2, 1024, 2, 1024}}) {
    cli::PatternInput input;
    ASSERT_EQ(cli::readPatternInput(folder.file("show.Aled"), 0, c.model, c.lamps, input), "");
    EXPECT_EQ(input.model, c.expectedModel);
    EXPECT_EQ(input.lamps, c.expectedLamps);
    EXPECT_EQ(input.pixelChip, 1) << "the chip comes from the file";
    EXPECT_EQ(input.request.use, PatternReadUse::AllZones);
    EXPECT_EQ(input.headers.size(), 10u);
    EXPECT_EQ(input.project.cell(0, 0, 0), 0x0000FFu);
    EXPECT_EQ(input.project.cell(2, 1, 0), 0xFF0000u);
  }
}

TEST_F(PatternInputFiles, OneZoneFileGoesIntoZoneK) {
  cli::PatternInput input;
  ASSERT_EQ(cli::readPatternInput(folder.file("zone3.led"), 6, std::nullopt, std::nullopt, input), "");
  EXPECT_EQ(input.request.use, PatternReadUse::OneZone);
  EXPECT_EQ(input.request.firstZone, 6);
  ASSERT_EQ(input.headers.size(), 1u);
  EXPECT_EQ(input.project.cell(6, 1, 0), 0xFF0000u);
  EXPECT_EQ(input.project.cell(2, 1, 0), 0u) << "nothing in the zone the file was made from";
  EXPECT_EQ(input.project.zoneSettings(6).endAction, static_cast<int>(EndAction::AllOff));
  EXPECT_EQ(input.project.zoneSettings(2).endAction, 0);
}

// An end action byte the reader does not know stays out of the project the
// window would read; the finish takes each header's byte as it stands, so a
// conversion writes the file's byte again.
TEST_F(PatternInputFiles, FinishTakesEachZonesEndActionByteFromItsHeader) {
  std::string bytes = folder.read("zone3.led");
  bytes[kEndActionAt] = 9;
  folder.write("odd_end.led", bytes);
  cli::PatternInput input;
  ASSERT_EQ(cli::readPatternInput(folder.file("odd_end.led"), 4, std::nullopt, std::nullopt, input), "");
  EXPECT_EQ(input.project.zoneSettings(4).endAction, 0);
  cli::finishPatternInput(input);
  EXPECT_EQ(input.project.zoneSettings(4).endAction, 9);
  EXPECT_EQ(input.project.zoneSettings(2).endAction, 0);
  EXPECT_EQ(input.project.cell(4, 1, 0), 0xFF0000u);
}

TEST_F(PatternInputFiles, ModelByteOfNoModelNeedsAGivenModel) {
  std::string bytes = folder.read("zone3.led");
  bytes[kModelAt] = 20;
  folder.write("odd.led", bytes);
  const std::string path = folder.file("odd.led");
  cli::PatternInput input;
  EXPECT_EQ(cli::readPatternInput(path, 0, std::nullopt, std::nullopt, input),
            path + ": model byte 20 names no model; give --model");
  cli::PatternInput given;
  ASSERT_EQ(cli::readPatternInput(path, 0, 2, std::nullopt, given), "");
  EXPECT_EQ(given.model, 2);
  EXPECT_EQ(given.project.cell(0, 1, 0), 0xFF0000u);
}

}  // namespace
}  // namespace hl::test
