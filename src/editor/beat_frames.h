#pragma once
// Frames cut on the beat: the hold times of a zone's frames set so that
// frame boundaries fall on marks of a music track (its beats or onsets),
// the track starting with the zone's first frame. Nothing is split or
// merged: only hold times change.
#include <vector>

#include "model/project.h"

namespace hl {

struct BeatFramesRequest {
  int zone = 0;
  int fromFrame = 0;            // F, from 0: keeps its start time
  std::vector<double> marksMs;  // ascending, ms from the track's start
  int every = 1;                // use every k-th mark, from the first
  double trackEndMs = 0;        // no boundary past the track's end
  int lastFrame = -1;           // the last frame to set: the zone's last lit one
};

struct BeatFramesResult {
  int framesSet = 0;  // F .. F + framesSet - 1 got new hold times
};

// When frame starts, in whole ms from the zone's first frame (the hold
// times before it added up), and how long it holds.
struct FrameSpanMs {
  long long startMs = 0, holdMs = 0;
};
FrameSpanMs frameSpanMs(const Project& project, int zone, int frame);

// Frame F ends at the first chosen mark after its start, each later frame
// at the next one, up to lastFrame or the last mark within the track,
// whichever comes first. Boundaries are rounded cumulatively to whole ms (so
// each lies within 1 ms of its mark while its hold fits in ms; a hold past
// 65535 ms is written in seconds, as the time table writes it, and the next
// boundaries make up the difference). Reported as one change of hold times.
BeatFramesResult setFramesOnBeats(Project& project, const BeatFramesRequest& request);

}  // namespace hl
