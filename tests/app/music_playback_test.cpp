// The preview of a zone with a music track on the headless window: the
// frame shown follows the sound's position (a recorded output here), not the
// preview's own timer; with no sound the frames follow the clock and the
// user is told once; past the last frame both start again.
#include <gtest/gtest.h>

#include <memory>

#include "support/generated_audio.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

// An output whose position the test sets, as a device's clock would run.
struct RecordedOutput final : audio::AudioOutput {
  struct Log {
    int starts = 0, stops = 0;
    double position = 0;
    std::string refusal;  // what start answers
  };
  explicit RecordedOutput(std::shared_ptr<Log> log) : log(std::move(log)) {}
  std::string start(std::shared_ptr<const audio::AudioTrack>, double fromMs) override {
    ++log->starts;
    log->position = fromMs;
    return log->refusal;
  }
  double positionMs() const override { return log->position; }
  void stop() override { ++log->stops; }
  std::shared_ptr<Log> log;
};

class MusicPlayback : public ::testing::Test, protected WindowFixture {
 protected:
  MusicPlayback() {
    userConfigDir = config.path().string();
    start();
    form->ComboBox4->userSelect(3);  // 4 lamps
    using namespace audio::testing;
    writeAudio(files.file("song.wav"), render({.sampleRate = 44100, .durationMs = 10000, .clicksMs = {}}), 44100,
               SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_TRUE(form->useTrack(0, files.file("song.wav"), true));
    // Frames of 1000, 300 and 700 ms, each lit in its own colour.
    for (const auto& [frame, ms] : {std::pair{0, 1000}, {1, 300}, {2, 700}}) {
      form->project.setFrameTime(0, frame, ms, TimeUnit::Milliseconds);
      form->project.setCell(0, 0, frame, 0x10 * (frame + 1));
    }
  }
  void useRecordedOutput() {
    form->openAudioOutput = [log = log] { return std::make_unique<RecordedOutput>(log); };
  }
  int frameShownAfter(int ms) {
    clock.advance(ms);
    return form->preview.frame;
  }
  std::shared_ptr<RecordedOutput::Log> log = std::make_shared<RecordedOutput::Log>();
  TempDir config, files;
};

TEST_F(MusicPlayback, TheFrameShownFollowsTheSoundsPositionNotTheTimer) {
  useRecordedOutput();
  form->BitBtn1->userClick();  // preview
  ASSERT_EQ(log->starts, 1);
  const struct {
    double position;
    int frame;
  } steps[] = {{0, 0}, {999, 0}, {1000, 1}, {1299, 1}, {1300, 2}, {1900, 2}, {400, 0}};
  for (const auto& step : steps) {
    log->position = step.position;
    EXPECT_EQ(frameShownAfter(20), step.frame) << "sound at " << step.position << " ms";
    EXPECT_EQ(form->previewField.colours.at(0), 0x10 * (step.frame + 1));
  }
  // A sound that stalls holds the frame, however long the timer runs.
  log->position = 1100;
  EXPECT_EQ(frameShownAfter(5000), 1);
  // Past the last frame both start again from the first.
  log->position = 2000;
  EXPECT_EQ(frameShownAfter(20), 0);
  EXPECT_EQ(log->starts, 2);
  form->BitBtn1->userClick();  // stop
  EXPECT_GE(log->stops, 1);
}

TEST_F(MusicPlayback, WithNoSoundTheFramesFollowTheClockAndTheUserIsToldOnce) {
  log->refusal = "no default output device";
  useRecordedOutput();
  form->BitBtn1->userClick();
  EXPECT_NE(form->Label13->caption().find("no default output device"), std::string::npos) << form->Label13->caption();
  EXPECT_EQ(frameShownAfter(500), 0);
  EXPECT_EQ(frameShownAfter(600), 1);  // 1100 ms
  EXPECT_EQ(frameShownAfter(300), 2);  // 1400 ms
  form->BitBtn1->userClick();  // stop
  form->Label13->setCaption("");
  form->BitBtn1->userClick();  // and again: silent, said no more
  EXPECT_EQ(log->starts, 2);
  EXPECT_EQ(form->Label13->caption(), "");
}

TEST_F(MusicPlayback, AZoneWithoutATrackKeepsThePreviewsOwnPace) {
  useRecordedOutput();
  form->MusicOff1->userClick();
  form->BitBtn1->userClick();
  EXPECT_EQ(log->starts, 0);
  EXPECT_EQ(form->Timer3->interval(), 500);
}

}  // namespace
}  // namespace hl::test
