#pragma once
// A clip baked into a block of a zone's cells: the effect is evaluated at
// each frame's start time (the hold times of the block's frames before it
// added up), blended onto what the cells hold and written. With a step, the
// block's hold times are all set to it first. The window opens the undo
// step around it.
#include <optional>
#include <vector>

#include "effects/clip.h"
#include "layout/layout.h"
#include "model/project.h"

namespace hl {

// Lamps and frames from 0, both ends included.
struct EffectBlock {
  int lamp0 = 0, lamp1 = 0, frame0 = 0, frame1 = 0;
  int lamps() const { return lamp1 - lamp0 + 1; }
  int frames() const { return frame1 - frame0 + 1; }
  bool operator==(const EffectBlock&) const = default;
};

// A block inside the store with at least one lamp and frame.
bool blockInStore(const EffectBlock& block);

// When each frame of the block starts, in ms from the block's first frame,
// and how long the whole block lasts: the clip's length. A step gives every
// frame that hold instead of the zone's own.
struct ClipTiming {
  std::vector<double> startMs;  // by frame of the block
  double clipMs = 0;
};
ClipTiming clipTiming(const Project& project, int zone, const EffectBlock& block, std::optional<int> stepMs);

// What the effect is made from for the block: its lamps, their places in
// the layout (none without one) and the clip's length and seed.
fx::ClipSetup clipSetup(const EffectBlock& block, const Layout* layout, double clipMs, std::uint64_t seed);

struct EffectBake {
  fx::Clip clip;
  EffectBlock block;
  std::optional<int> stepMs;      // hold time (ms, 1 or more) set on every frame of the block first
  const Layout* layout = nullptr;  // the pattern's layout, if any
};

// Bakes the clip into the block, which must be inside the store
// (blockInStore); a single-colour zone takes the effect's brightness as
// levels. Reported to the project's listener as one change of the block
// (and of its hold times with a step).
void bakeClip(Project& project, int zone, const EffectBake& bake);

}  // namespace hl
