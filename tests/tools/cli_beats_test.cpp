// hueloom-cli beats and frames-from-beats through the built program, on
// music the test writes itself.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/pattern_input.h"
#include "editor/beat_frames.h"
#include "support/cli_run.h"
#include "support/generated_audio.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// Every test in this file runs the built hueloom-cli as a separate process, so status, out and err
// are exactly what a user of the command would see.
ProgramRun cli(const std::vector<std::string>& args) { return runProgram(HUELOOM_CLI_PATH, args, 60); }

// The first line comes back through firstLine and each later line must be one number; std::stod
// throws on any other line, which fails the test instead of skipping it, and an empty out leaves
// both firstLine and the list empty.
std::vector<double> numbersAfterTheFirstLine(const std::string& out, std::string& firstLine) {
  std::istringstream lines(out);
  std::getline(lines, firstLine);
  std::vector<double> numbers;
  for (std::string line; std::getline(lines, line);) numbers.push_back(std::stod(line));
  return numbers;
}

using audio::testing::nearestGapMs;
using audio::testing::regularClicks;

// Clicks over quiet noise, written as a 16-bit WAV.
void writeClicks(const std::string& path, double durationMs, std::vector<double> clicksMs) {
  using namespace audio::testing;
  // A failed ASSERT inside this void helper returns only from writeClicks, so the calling test
  // goes on and fails later on the missing or wrong file.
  ASSERT_TRUE(writeAudio(path, render({.sampleRate = 44100, .durationMs = durationMs, .clicksMs = std::move(clicksMs)}),
                         44100, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
}

TEST(CliBeats, PrintsTheTempoThenTheBeatsOrOnsetsInWholeMilliseconds) {
  TempDir dir;
  // As the formula further down assumes, these are clicks every 500 ms from 250 ms, about 40 of
  // them in 20 s, which is the 120 beats a minute the tempo check expects.
  const std::vector<double> clicks = regularClicks(250, 500, 20000);
  writeClicks(dir.file("steady.wav"), 20000, clicks);
  const ProgramRun run = cli({"beats", dir.file("steady.wav")});
  ASSERT_EQ(run.status, 0) << run.err;
  std::string first;
  const std::vector<double> beats = numbersAfterTheFirstLine(run.out, first);
  double tempo = 0, confidence = 0;
  // The first line must hold exactly two numbers, tempo then confidence, separated by white space.
  ASSERT_EQ(std::sscanf(first.c_str(), "%lf %lf", &tempo, &confidence), 2) << first;
  EXPECT_NEAR(tempo, 120, 1) << first;
  EXPECT_NE(first.find('.'), std::string::npos);
  EXPECT_GE(confidence, 0);
  EXPECT_LE(confidence, 1);
  // Allowing 38 of the roughly 40 clicks leaves room for a beat missed near either end of the
  // track.
  ASSERT_GE(beats.size(), 38u);
  // Each click must have some reported beat within 12 ms of it, measured against the closest one.
  for (double click : clicks) EXPECT_LE(nearestGapMs(beats, click), 12) << "click at " << click;

  // The gaps here (700, 450, 1100, 250 ms and so on) fit no steady tempo, so --onsets is asked to
  // list the clicks themselves.
  const std::vector<double> irregular = {300, 1000, 1450, 2550, 2800, 3900, 4200, 5000};
  writeClicks(dir.file("irregular.wav"), 6000, irregular);
  const ProgramRun onsets = cli({"beats", dir.file("irregular.wav"), "--onsets"});
  ASSERT_EQ(onsets.status, 0) << onsets.err;
  std::vector<double> found = numbersAfterTheFirstLine(onsets.out, first);
  // The noise starting with the track is an onset of its own.
  if (!found.empty() && found.front() < 50) found.erase(found.begin());
  // Once the track's own starting onset is dropped, there must be exactly one onset per click, in
  // the same order.
  ASSERT_EQ(found.size(), irregular.size()) << onsets.out;
  for (std::size_t i = 0; i < found.size(); ++i) EXPECT_NEAR(found[i], irregular[i], 12);
}

TEST(CliBeats, AFileThatIsNoMusicExitsOneWithOneLine) {
  TempDir dir;
  dir.write("notes.wav", "not a sound");
  // Three kinds of failure: bytes that are no audio, a path that does not exist, and a folder.
  for (const std::string& path : {dir.file("notes.wav"), dir.file("missing.wav"), dir.path().string()}) {
    const ProgramRun run = cli({"beats", path});
    EXPECT_EQ(run.status, 1) << path;
    EXPECT_EQ(run.out, "");
    // rfind at position 0 checks that err begins with the command name and the path.
    EXPECT_EQ(run.err.rfind("hueloom-cli beats: " + path + ": ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST(CliFramesFromBeats, FramesFromFStartOnTheClicksAndARefusalWritesNothing) {
  TempDir dir;
  writeClicks(dir.file("steady.wav"), 20000, regularClicks(250, 500, 20000));
  // A 4-lamp pattern whose zone 1 has 30 lit frames of 1000 ms.
  ASSERT_EQ(runCli({"convert", std::string(HL_PATTERNS_DIR) + "/two_lamps_two_frames.led", dir.file("two.Aled"),
                    "--lamps", "4"}).status, 0);
  ASSERT_EQ(runCli({"effect", dir.file("two.Aled"), dir.file("in.Aled"), "--effect", "strobe", "--set", "duty=1",
                    "--frame-range", "1-30"}).status, 0);
  // --from 3 counts frames from 1, so it refers to frame index 2 in the checks below.
  const ProgramRun run = cli({"frames-from-beats", dir.file("in.Aled"), dir.file("out.Aled"), dir.file("steady.wav"),
                              "--from", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Frames 3 to 30 are 28 frames, and each gets a new hold time.
  EXPECT_EQ(run.out, "28 hold times set\n");
  cli::PatternInput input;
  ASSERT_EQ(cli::readPatternInput(dir.file("out.Aled"), 0, std::nullopt, std::nullopt, input), "");
  // Each read is finished with finishPatternInput before its project is handed to frameSpanMs.
  cli::finishPatternInput(input);
  cli::PatternInput before;
  ASSERT_EQ(cli::readPatternInput(dir.file("in.Aled"), 0, std::nullopt, std::nullopt, before), "");
  cli::finishPatternInput(before);
  const auto start = [&](int frame) { return static_cast<double>(frameSpanMs(input.project, 0, frame).startMs); };
  const double from = static_cast<double>(frameSpanMs(before.project, 0, 2).startMs);
  EXPECT_EQ(start(2), from) << "frame 3 keeps its start";
  // Each later frame starts on the next click after the one before it.
  const double firstClick = 250 + 500 * std::floor((from - 250) / 500 + 1);
  for (int frame = 3; frame < 30; ++frame) EXPECT_NEAR(start(frame), firstClick + 500 * (frame - 3), 10) << frame;

  // Asking to start past the pattern's 30 lit frames must fail and leave no output file.
  const ProgramRun refused = cli({"frames-from-beats", dir.file("in.Aled"), dir.file("none.Aled"),
                                  dir.file("steady.wav"), "--from", "31"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("nothing written"), std::string::npos) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(dir.file("none.Aled")));
}

}  // namespace
}  // namespace hl::test
