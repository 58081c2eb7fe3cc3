// The music strip through the offscreen Qt window: a loud burst at 2.0 s is
// drawn under the frame that starts at or before 2.0 s and ends after it,
// whatever the frames before it hold, and moves when a hold time changes.
#include <QCoreApplication>
#include <QImage>

#include "editor/grid_map.h"
#include "main_window_fixture.h"
#include "qt/grid_view.h"
#include "support/generated_audio.h"

namespace hl::test {
namespace {

class QtMusicStrip : public QtMainWindowFixture {
 protected:
  void beforeShowing() override {
    form->ComboBox4->userSelect(3);  // 4 lamps
    using namespace audio::testing;
    writeAudio(files.file("burst.wav"), render({.sampleRate = 44100, .durationMs = 4000, .clicksMs = {2000}}), 44100,
               SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    ASSERT_TRUE(form->useTrack(0, files.file("burst.wav"), true));
  }
  QImage grid() {
    QCoreApplication::processEvents();
    return widget<qt::GridView>(form->StringGrid1)->viewport()->grab().toImage();
  }
  // The frame whose column in the frame-number row holds the tallest run of
  // the waveform's colour.
  int loudestFrame(const QImage& image) {
    const TRect row = form->StringGrid1->cellRect(columnOfFrameIndex(0), 0);
    int best = -1, tallest = 0;
    for (int frame = 0; frame < 8; ++frame) {
      const TRect cell = form->StringGrid1->cellRect(columnOfFrameIndex(frame), 0);
      for (int x = cell.left; x < cell.right; ++x) {
        int run = 0;
        for (int y = row.top; y < row.bottom; ++y) run += image.pixelColor(x, y) == QColor(0x00, 0x30, 0x80);
        if (run > tallest) tallest = run, best = frame;
      }
    }
    return best;
  }
  TempDir files;
};

TEST_F(QtMusicStrip, ABurstShowsUnderTheFrameThatPlaysOverIt) {
  // Frames of 1200, 900 and 300 ms: the second plays from 1200 to 2100 ms
  // (with frames of a second each, the burst would fall in the third).
  for (const auto& [frame, ms] : {std::pair{0, 1200}, {1, 900}, {2, 300}})
    form->project.setFrameTime(0, frame, ms, TimeUnit::Milliseconds);
  form->StringGrid1->repaint();
  EXPECT_EQ(form->StringGrid1->rowHeight(0), 40);
  EXPECT_EQ(loudestFrame(grid()), 1);
  // The second frame cut to 700 ms: the third now plays from 1900 to 2200 ms.
  form->project.setFrameTime(0, 1, 700, TimeUnit::Milliseconds);
  form->StringGrid1->repaint();
  EXPECT_EQ(loudestFrame(grid()), 2);
}

}  // namespace
}  // namespace hl::test
