// Reading pattern images back: the three uses, what they keep, and the
// refusal of files that would reach outside the store.
#include "formats/pattern_reader.h"

#include <gtest/gtest.h>

#include "formats/project_files.h"
#include "image_test_support.h"

namespace hl::test {
namespace {

// Concatenates the images in order, one after another, as a file holds them.
std::vector<std::uint8_t> joined(const PatternFileImages& images) {
  std::vector<std::uint8_t> bytes;
  for (const PatternImage& image : images) bytes.insert(bytes.end(), image.begin(), image.end());
  return bytes;
}

// A request names the use and the first zone it reads into.
constexpr PatternReadRequest kAllZones{PatternReadUse::AllZones, 0};
constexpr PatternReadRequest kWorking{PatternReadUse::WorkingPattern, 0};
PatternReadRequest oneZone(int zone) { return {PatternReadUse::OneZone, zone}; }

TEST(PatternReader, SavedAndReadBackGivesTheSameZones) {
  Project saved;
  prepareHeadlessProject(saved, 0, 3);
  for (int zone = 0; zone < kZoneSlots; ++zone) {
    ZoneSettings& s = saved.zoneSettings(zone);
    // Loop modes 1 to 3 and end actions 0 to 2 cycle over the zones.
    s.loopMode = zone % 3 + 1;
    s.loopCount = 10 * zone;
    s.endAction = zone % 3;  // each of the three end actions
    // Each zone changes one default time, index zone mod 5, to 40 + zone seconds; zone 4 sets its
    // last time to 0, which reading replaces.
    s.defaultTimes[zone % 5] = DefaultTime{zone == 4 ? 0 : 40 + zone, DefaultTimeUnit::Seconds};
    for (int f = 0; f < zone + 2; ++f) {
      saved.setFrameTime(zone, f, f + 1, f % 4);
      // Each cell packs zone, frame and lamp + 1 into its three bytes, so each cell is distinct
      // and none is black; a black last frame would be dropped from the image's frame count.
      for (int lamp = 0; lamp < 3; ++lamp) paint(saved, zone, lamp, f, (zone << 16) | (f << 8) | (lamp + 1));
    }
  }
  Project read;
  prepareHeadlessProject(read, 0, 3);
  // encodeAllZonesFile gives an image per zone, joined into one file and read back from zone 0.
  ASSERT_FALSE(ReadPatternImages(read, joined(encodeAllZonesFile(saved, headlessInputs(0, 3))), kAllZones).problem);
  for (int zone = 0; zone < kZoneSlots; ++zone) {
    const ZoneSettings& s = saved.zoneSettings(zone);
    const ZoneSettings& r = read.zoneSettings(zone);
    EXPECT_EQ(r.loopMode, s.loopMode);
    EXPECT_EQ(r.loopCount, s.loopCount);
    EXPECT_EQ(r.endAction, s.endAction) << "zone " << zone;
    for (int k = 0; k < kDefaultTimeCount; ++k) {
      // The value taking the place of a zero at each default time index, in the unit the file
      // gave; zone 4's zero at index 4 is read back as 2500 seconds.
      constexpr int kReplaced[] = {100, 500, 1000, 2000, 2500};
      const DefaultTime expected =
          s.defaultTimes[k].value == 0 ? DefaultTime{kReplaced[k], s.defaultTimes[k].unit} : s.defaultTimes[k];
      EXPECT_EQ(r.defaultTimes[k], expected) << "zone " << zone << " time " << k;
    }
    for (int f = 0; f < zone + 2; ++f) {
      EXPECT_EQ(read.frameTime(zone, f), saved.frameTime(zone, f));
      for (int lamp = 0; lamp < 3; ++lamp) EXPECT_EQ(cellAt(read, zone, lamp, f), cellAt(saved, zone, lamp, f));
    }
  }
}

TEST(PatternReader, TheFilesEndActionIsTakenUnlessItNamesNoneOrIsTheWorkingPattern) {
  // Setting every zone to KeepLast first lets a kept action be told from one taken from the file.
  constexpr int kHeld = EndAction::KeepLast;  // the zone's own before reading
  const struct {
    PatternReadUse use;
    std::uint8_t code;  // the image's end action byte
    int expected;
  } cases[] = {{PatternReadUse::AllZones, EndAction::AllOff, EndAction::AllOff},
               {PatternReadUse::AllZones, EndAction::NextZone, EndAction::NextZone},
               {PatternReadUse::OneZone, EndAction::AllOff, EndAction::AllOff},
               {PatternReadUse::AllZones, 3, kHeld},
               {PatternReadUse::OneZone, 255, kHeld},
               {PatternReadUse::WorkingPattern, EndAction::AllOff, kHeld}};
  Project source;
  prepareHeadlessProject(source, 0, 1);
  for (const auto& c : cases) {
    auto image = EncodePatternImage(source, headlessInputs(0, 1), 0, ImagePurpose::File, false);
    // Codes 0 to 2 are end actions; 3 and 255 name none and leave the zone's own.
    image[kEndActionAt] = c.code;
    std::vector<std::uint8_t> bytes;
    // As many copies of the image as the use reads: ten for the all-zones and working uses, as the
    // refusal cases show.
    for (int i = 0; i < imageCountOf(c.use); ++i) bytes.insert(bytes.end(), image.begin(), image.end());
    Project project;
    prepareHeadlessProject(project, 0, 1);
    for (int zone = 0; zone < kZoneSlots; ++zone) project.zoneSettings(zone).endAction = kHeld;
    // The working pattern keeps the zone's end action even for a valid code.
    ASSERT_FALSE(ReadPatternImages(project, bytes, {c.use, 0}).problem);
    for (int zone = 0; zone < imageCountOf(c.use); ++zone)
      EXPECT_EQ(project.zoneSettings(zone).endAction, c.expected)
          << "use " << static_cast<int>(c.use) << ", code " << int(c.code) << ", zone " << zone;
  }
}

TEST(PatternReader, ZeroDefaultTimesAreReplacedExceptInTheOneZoneImport) {
  Project source;
  prepareHeadlessProject(source, 0, 1);
  // All five default times are zero, in minutes.
  for (DefaultTime& t : source.zoneSettings(0).defaultTimes) t = DefaultTime{0, DefaultTimeUnit::Minutes};
  const auto image = EncodePatternImage(source, headlessInputs(0, 1), 0, ImagePurpose::File, false);
  std::vector<std::uint8_t> tenImages;
  for (int i = 0; i < 10; ++i) tenImages.insert(tenImages.end(), image.begin(), image.end());

  // The all-zones and working reads replace each zero with 100, 500, 1000, 2000 and 2500 and keep
  // the unit; the one-zone import keeps the zeros.
  for (const auto& [request, bytes, expected] :
       {std::tuple{kAllZones, tenImages, std::vector<int>{100, 500, 1000, 2000, 2500}},
        std::tuple{kWorking, tenImages, std::vector<int>{100, 500, 1000, 2000, 2500}},
        std::tuple{oneZone(0), image, std::vector<int>{0, 0, 0, 0, 0}}}) {
    Project project;
    prepareHeadlessProject(project, 0, 1);
    const PatternReadResult result = ReadPatternImages(project, bytes, request);
    ASSERT_FALSE(result.problem);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(project.zoneSettings(0).defaultTimes[k].value, expected[std::size_t(k)]);
      EXPECT_EQ(project.zoneSettings(0).defaultTimes[k].unit, DefaultTimeUnit::Minutes);
    }
    // The returned headers hold the file's values before any replacement.
    EXPECT_EQ(result.headers.at(0).defaultTimes[2].value, 0) << "headers tell what the file said";
  }
}

TEST(PatternReader, ReadsOnlyWhatTheImageCovers) {
  Project source;  // three frames of ten lamps
  prepareHeadlessProject(source, 0, 10);
  for (int f = 0; f < 3; ++f)
    for (int lamp = 0; lamp < 10; ++lamp) paint(source, 0, lamp, f, kBlue);
  const auto image = EncodePatternImage(source, headlessInputs(0, 10), 0, ImagePurpose::File, false);

  // Zone 3 has 20 green lamps over 10 frames, each frame at 9 seconds, so anything the image does
  // not cover shows up as still green or still 9 seconds.
  Project project;  // twenty lamps and ten frames already there
  prepareHeadlessProject(project, 0, 20);
  for (int f = 0; f < 10; ++f)
    for (int lamp = 0; lamp < 20; ++lamp) {
      paint(project, 3, lamp, f, kGreen);
      project.setFrameTime(3, f, 9, TimeUnit::Seconds);
    }
  ASSERT_FALSE(ReadPatternImages(project, image, oneZone(3)).problem);
  // Lamp 9 of frame 2, the last cell the image covers, is overwritten.
  EXPECT_EQ(cellAt(project, 3, 9, 2), kBlue);
  EXPECT_EQ(cellAt(project, 3, 10, 2), kGreen) << "lamps past the image's ten stay";
  EXPECT_EQ(cellAt(project, 3, 0, 3), kGreen) << "frames 4 to 10 stay";
  // Frame 2 takes the time the image carries, which the source never set, so it equals
  // kResetFrameTime.
  EXPECT_EQ(project.frameTime(3, 2), kResetFrameTime);
  EXPECT_EQ(project.frameTime(3, 3), (FrameTime{9, TimeUnit::Seconds}));
}

TEST(PatternReader, FileColourBytesAreGreenBlueRed) {
  Project project;
  prepareHeadlessProject(project, 0, 3);
  // 9 channel bytes for 3 lamps, one frame, and the default header times; the record's time is 1
  // in unit 0.
  const auto image = hexBytes(
      "00 09 00 01 · 03 E8 00 03 20 00 02 58 00 01 90 00 00 C8 00 · 01 03 00 00 00 00 00 00 00 00 00 · "
      "00 01 00 · 00 00 FF · FF 00 00 · 00 FF 00");
  ASSERT_FALSE(ReadPatternImages(project, image, oneZone(0)).problem);
  // 00 00 FF reads as red, FF 00 00 as green and 00 FF 00 as blue.
  EXPECT_EQ(cellAt(project, 0, 0, 0), kRed);
  EXPECT_EQ(cellAt(project, 0, 1, 0), kGreen);
  EXPECT_EQ(cellAt(project, 0, 2, 0), kBlue);
}

TEST(PatternReader, TheSelectedFamilyDecidesHowRecordsAreRead) {
  Project alternate;  // zone 0 of model 11 is single-colour: 3N level bytes
  prepareHeadlessProject(alternate, 11, 2);
  // Levels 0x10 to 0x60 on six lamps, written as 6 channel bytes.
  for (int lamp = 0; lamp < 6; ++lamp) alternate.setCell(0, lamp, 0, 0x10 * (lamp + 1));
  const auto image = EncodePatternImage(alternate, headlessInputs(11, 2), 0, ImagePurpose::File, false);

  Project standard;  // read under model 0: two colour triples
  prepareHeadlessProject(standard, 0, 2);
  ASSERT_FALSE(ReadPatternImages(standard, image, oneZone(0)).problem);
  // Model 0 reads the six bytes as green, blue, red triples: 10 20 30 gives 0x201030 and 40 50 60
  // gives 0x504060.
  EXPECT_EQ(cellAt(standard, 0, 0, 0), 0x201030);
  EXPECT_EQ(cellAt(standard, 0, 1, 0), 0x504060);

  Project back;  // and under model 11 again: the same levels
  prepareHeadlessProject(back, 11, 2);
  ASSERT_FALSE(ReadPatternImages(back, image, oneZone(0)).problem);
  // Model 11 takes each byte back as one lamp's level.
  for (int lamp = 0; lamp < 6; ++lamp) EXPECT_EQ(back.cell(0, lamp, 0), 0x10 * (lamp + 1));
}

TEST(PatternReader, SingleBankZonesOfTheWorkingPatternTakeThreeBytes) {
  // An image with 2 lamps (6 colour bytes) for zone 0 of model 10.
  Project source;
  prepareHeadlessProject(source, 0, 2);
  // Lamp 0 is 0x030201 and lamp 1 is 0x060402, written as 02 03 01 04 06 02.
  for (int lamp = 0; lamp < 2; ++lamp) paint(source, 0, lamp, 0, 0x030201 * (lamp + 1));
  std::vector<std::uint8_t> bytes;
  for (int zone = 0; zone < 10; ++zone) {
    const auto image = EncodePatternImage(source, headlessInputs(0, 2), 0, ImagePurpose::File, false);
    bytes.insert(bytes.end(), image.begin(), image.end());
  }
  Project working;
  prepareHeadlessProject(working, 10, 50);
  // Read under model 10, zones 0 to 4 are single-colour.
  ASSERT_FALSE(ReadPatternImages(working, bytes, kWorking).problem);
  // The working pattern fills only lamps 0 to 2 from the first three bytes, so lamp 2 takes 01.
  EXPECT_EQ(working.cell(0, 2, 0), 0x01);
  EXPECT_EQ(working.cell(0, 3, 0), 0) << "only lamps 0 to 2";
  Project imported;
  prepareHeadlessProject(imported, 10, 50);
  ASSERT_FALSE(ReadPatternImages(imported, bytes, kAllZones).problem);
  // The import takes all six bytes: lamp 3 is the fourth byte, 04, and lamp 5 of zone 1 is the
  // sixth, 02.
  EXPECT_EQ(imported.cell(0, 3, 0), 0x04) << "the imports read all 3 x NN bytes";
  EXPECT_EQ(imported.cell(1, 5, 0), 0x02);
}

// A project with something in every zone, to show that a refused file
// changes nothing.
struct Refusal : ::testing::Test {
  Project project;
  void SetUp() override {
    prepareHeadlessProject(project, 0, 4);
    for (int zone = 0; zone < kZoneSlots; ++zone) {
      // Lamp 1 of frame 1 is white, lamp 0 of frame 0 stays black, the loop count is 33 and frame
      // 1 lasts 7 minutes in every zone, so any write shows up in expectUnchanged.
      paint(project, zone, 1, 1, kWhite);
      project.zoneSettings(zone).loopCount = 33;
      project.setFrameTime(zone, 1, 7, TimeUnit::Minutes);
    }
  }
  void expectUnchanged() const {
    for (int zone = 0; zone < kZoneSlots; ++zone) {
      EXPECT_EQ(cellAt(project, zone, 1, 1), kWhite);
      EXPECT_EQ(cellAt(project, zone, 0, 0), 0);
      EXPECT_EQ(project.zoneSettings(zone).loopCount, 33);
      // 1000 is the first default time as prepared, not set here.
      EXPECT_EQ(project.zoneSettings(zone).defaultTimes[0].value, 1000);
      EXPECT_EQ(project.frameTime(zone, 1), (FrameTime{7, TimeUnit::Minutes}));
    }
  }
  // A well-formed image of one red frame with the given header counts.
  static std::vector<std::uint8_t> image(int channelBytes, int frames, int recordsPresent) {
    // Header of 30 bytes, then 3 time bytes and channelBytes rounded down to whole triples per
    // record. Every byte starts as 0xFF, then the two counts are written big-endian at offsets 0
    // and 2.
    std::vector<std::uint8_t> bytes(30 + std::size_t(recordsPresent) * (3 + 3 * std::size_t(channelBytes / 3)), 0xFF);
    putU16(bytes.data(), channelBytes);
    putU16(bytes.data() + 2, frames);
    return bytes;
  }
};

TEST_F(Refusal, MalformedFilesChangeNothing) {
  // Appends `more` valid images of 4 lamps and 1 frame to first; with 9 more it makes ten images.
  auto ten = [](std::vector<std::uint8_t> first, int more) {
    for (int i = 0; i < more; ++i) {
      const auto next = image(12, 1, 1);
      first.insert(first.end(), next.begin(), next.end());
    }
    return first;
  };
  // Drops the last `drop` bytes, to end a file inside an image.
  auto cut = [](std::vector<std::uint8_t> bytes, std::size_t drop) {
    bytes.resize(bytes.size() - drop);
    return bytes;
  };
  // Four valid images, then a fifth of 2000 lamps (6000 channel bytes), then five more: ten in
  // all, with the fault at index 4.
  auto fifthTooWide = ten(image(12, 1, 1), 3);
  const auto wide = image(3 * 2000, 1, 1);
  fifthTooWide.insert(fifthTooWide.end(), wide.begin(), wide.end());
  fifthTooWide = ten(fifthTooWide, 5);
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    PatternReadRequest request;
    ImageProblem::Kind kind;
    int image;
  } cases[] = {
      {"empty one-zone file", {}, oneZone(2), ImageProblem::Kind::EndsInsideImage, 0},
      {"header cut short", cut(image(12, 0, 0), 1), oneZone(2), ImageProblem::Kind::EndsInsideImage, 0},
      {"last record cut short", cut(image(12, 2, 2), 1), oneZone(2), ImageProblem::Kind::EndsInsideImage, 0},
      {"more channels than the store has lamps", image(3 * 1028, 1, 1), oneZone(2), ImageProblem::Kind::TooManyRows, 0},
      {"more frames than the store holds", image(3, 20499, 20499), oneZone(2), ImageProblem::Kind::TooManyFrames, 0},
      {"one image in an all-zones file", image(12, 1, 1), kAllZones, ImageProblem::Kind::TooFewImages, 1},
      {"nine images in a working pattern", ten(image(12, 1, 1), 8), kWorking, ImageProblem::Kind::TooFewImages, 9},
      {"tenth image cut short", cut(ten(image(12, 1, 1), 9), 1), kAllZones, ImageProblem::Kind::EndsInsideImage, 9},
      {"fifth image too wide", fifthTooWide, kAllZones, ImageProblem::Kind::TooManyRows, 4},
      {"one-zone file after the last zone", image(12, 1, 1), oneZone(10), ImageProblem::Kind::ZoneOutOfRange, 0},
      {"one-zone file before the first zone", image(12, 1, 1), oneZone(-1), ImageProblem::Kind::ZoneOutOfRange, 0},
      {"ten images from the second zone", ten(image(12, 1, 1), 9), PatternReadRequest{PatternReadUse::AllZones, 1},
       ImageProblem::Kind::ZoneOutOfRange, 0},
  };
  // Every case runs on the same project, and expectUnchanged checks it after each, so a case that
  // writes before it refuses is caught.
  for (const auto& c : cases) {
    const PatternReadResult result = ReadPatternImages(project, c.bytes, c.request);
    ASSERT_TRUE(result.problem) << c.name;
    EXPECT_EQ(result.problem->kind, c.kind) << c.name;
    EXPECT_EQ(result.problem->image, c.image) << c.name;
    expectUnchanged();
  }
}

// checkPatternImages reports only a refusal; false means the file is accepted.
TEST_F(Refusal, LimitsOfTheStoreAreAccepted) {
  // 1027 channels and 20498 frames are the most a zone holds.
  EXPECT_FALSE(checkPatternImages(image(3 * 1027, 1, 1), oneZone(0), FamilyMode::Standard));
  EXPECT_FALSE(checkPatternImages(image(3, 20498, 20498), oneZone(0), FamilyMode::Standard));
  // Single-colour zones of SingleAlternate keep a level per channel byte:
  // 3 * 343 of them need more lamps than the store has.
  EXPECT_TRUE(checkPatternImages(image(3 * 343, 1, 1), oneZone(0), FamilyMode::SingleAlternate));
  EXPECT_FALSE(checkPatternImages(image(3 * 343, 1, 1), oneZone(1), FamilyMode::SingleAlternate));
}

}  // namespace
}  // namespace hl::test
