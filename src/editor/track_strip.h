#pragma once
// The music strip above the grid: each frame column shows the sound its
// frame plays over, from the frame's start time (the hold times before it
// added up) to its end, squeezed or stretched to the column's width; the
// track's beats and onsets are marked where they fall.
#include <vector>

namespace hl {

// What the strip draws from: a track's loudness and its marks.
struct TrackSummary {
  double durationMs = 0;
  double msPerPeak = 10;     // each peak covers this much of the track
  std::vector<float> peaks;  // the largest |sample| of each stretch, 0..1
  std::vector<double> beatsMs, onsetsMs;
};

// A frame column as shown: the frame's time and the column's pixels.
struct FrameColumn {
  double startMs = 0, holdMs = 0;
  int left = 0, right = 0;  // pixels, right excluded
};

struct StripDrawing {
  struct Line {
    int x = 0;
    int halfHeight = 0;  // drawn from the middle up and down
  };
  struct Mark {
    int x = 0;
    bool beat = true;  // else an onset
  };
  std::vector<Line> wave;
  std::vector<Mark> marks;
};

// The strip over the columns, height pixels high. Pixels of a column past
// the track's end draw nothing.
StripDrawing drawTrackStrip(const TrackSummary& track, const std::vector<FrameColumn>& columns, int height);

}  // namespace hl
