/*
 * Turns an effect clip into stored cells and frame hold times. clipTiming adds up the block's
 * frame holds into each frame's start time and the clip's length, and clipSetup hands the renderer
 * the block's lamps and their places in the layout. bakeClip writes the step's holds first when
 * there is a step, then renders frames 256 at a time, turns each batch into one run of frames per
 * lamp, blends it onto the cells already there unless the clip replaces them, and writes every run
 * through one writer spanning the whole block.
 */
#include "editor/effect_bake.h"

#include <algorithm>

#include "editor/picture_import.h"
#include "editor/preview_render.h"

namespace hl {
namespace {

// Frames are rendered this many at a time, then written lamp by lamp in
// runs, as the store keeps them.
constexpr int kFramesAtOnce = 256;

void setStepHolds(Project& project, int zone, const EffectBlock& block, int stepMs) {
  // Every frame of the block gets the same hold, written as one run.
  const std::vector<FrameTime> holds(static_cast<std::size_t>(block.frames()), frameTimeOfDelay(stepMs));
  project.writeFrameTimeRun(zone, block.frame0, block.frames(), holds.data());
}

// byFrame holds frames rows of lamps cells; byLamp takes lamps rows of
// frames cells. Done in tiles that stay in the cache, since a lamp's cells
// lie a whole frame apart in byFrame.
void transposeFrames(const std::vector<CellColor>& byFrame, std::size_t lamps, std::size_t frames,
                     std::vector<CellColor>& byLamp) {
  constexpr std::size_t kTile = 32;
  // Example with 3 lamps and 2 frames: byFrame f0l0 f0l1 f0l2 f1l0 f1l1 f1l2 becomes byLamp l0f0
  // l0f1 l1f0 l1f1 l2f0 l2f1, so a lamp's frames sit side by side.
  for (std::size_t f0 = 0; f0 < frames; f0 += kTile)
    for (std::size_t l0 = 0; l0 < lamps; l0 += kTile)
      for (std::size_t f = f0; f < std::min(f0 + kTile, frames); ++f)
        for (std::size_t l = l0; l < std::min(l0 + kTile, lamps); ++l) byLamp[l * frames + f] = byFrame[f * lamps + l];
}

}  // namespace

bool blockInStore(const EffectBlock& block) {
  // Both ends are included, so lamp0 <= lamp1 and frame0 <= frame1 mean at least one lamp and one
  // frame.
  return block.lamp0 >= 0 && block.lamp0 <= block.lamp1 && block.lamp1 < kStoreLamps && block.frame0 >= 0 &&
         block.frame0 <= block.frame1 && block.frame1 < kStoreFrames;
}

ClipTiming clipTiming(const Project& project, int zone, const EffectBlock& block, std::optional<int> stepMs) {
  ClipTiming timing;
  timing.startMs.reserve(static_cast<std::size_t>(std::max(block.frames(), 0)));
  long long previous = 0, at = 0;
  for (int frame = block.frame0; frame <= block.frame1; ++frame) {
    // A frame's start is pushed before its hold is added, so the first frame starts at 0 and
    // clipMs is the sum of all holds: with a 40 ms step over 3 frames the starts are 0, 40 and 80,
    // and clipMs is 120.
    timing.startMs.push_back(static_cast<double>(at));
    at += stepMs ? *stepMs : previewHoldMs(project, zone, frame, previous);
  }
  timing.clipMs = static_cast<double>(at);
  return timing;
}

fx::ClipSetup clipSetup(const EffectBlock& block, const Layout* layout, double clipMs, std::uint64_t seed) {
  fx::ClipSetup setup{.lamps = block.lamps(), .spots = {}, .clipMs = clipMs, .seed = seed};
  // Without a layout, spots stays empty.
  if (!layout) return setup;
  setup.spots.reserve(static_cast<std::size_t>(block.lamps()));
  for (int lamp = block.lamp0; lamp <= block.lamp1; ++lamp) {
    const std::optional<LampPoint> point = layout->position(lamp);
    // An unplaced lamp still takes a slot, holding nullopt, so spots stays indexed by the lamp's
    // place in the block.
    setup.spots.push_back(point ? std::optional(fx::EffectSpot{point->x, point->y}) : std::nullopt);
  }
  return setup;
}

void bakeClip(Project& project, int zone, const EffectBake& bake) {
  const EffectBlock& block = bake.block;
  // A block outside the store, a bad zone or a clip with no effect changes nothing.
  if (!blockInStore(block) || !Project::isZone(zone) || !bake.clip.effect) return;
  // A step below 1 ms is raised to 1 ms.
  if (bake.stepMs) setStepHolds(project, zone, block, std::max(*bake.stepMs, 1));
  const ClipTiming timing = clipTiming(project, zone, block, bake.stepMs);
  auto renderer = fx::makeRenderer(bake.clip, clipSetup(block, bake.layout, timing.clipMs, bake.clip.seed));
  const bool levels = project.isSingleColourZone(zone);
  // A single-colour zone always blends, even under Replace, since its cells take the effect as
  // levels.
  const bool replaces = bake.clip.blend == fx::Blend::Replace && !levels;
  const std::size_t lamps = static_cast<std::size_t>(block.lamps());
  // One writer over the whole block, so the change is reported once rather than lamp by lamp.
  Project::CellRectWriter writer = project.cellRectWriter(zone, block.lamp0, block.lamp1, block.frame0, block.frame1);
  // Rendered by frame (effects give all lamps at one time), kept by lamp.
  std::vector<CellColor> byFrame(lamps * kFramesAtOnce), byLamp(lamps * kFramesAtOnce), under(kFramesAtOnce);
  // The buffers are sized for a full batch and reused; 600 frames go in batches of 256, 256 and
  // 88.
  for (int first = 0; first < block.frames(); first += kFramesAtOnce) {
    const int count = std::min(kFramesAtOnce, block.frames() - first);
    for (int f = 0; f < count; ++f)
      renderer->render(timing.startMs[static_cast<std::size_t>(first + f)],
                       std::span(byFrame).subspan(static_cast<std::size_t>(f) * lamps, lamps));
    // Passing count makes each lamp's row count long, so the last, shorter batch is packed with no
    // gaps.
    transposeFrames(byFrame, lamps, static_cast<std::size_t>(count), byLamp);
    for (std::size_t lamp = 0; lamp < lamps; ++lamp) {
      const int lampIndex = block.lamp0 + static_cast<int>(lamp);
      CellColor* run = &byLamp[lamp * static_cast<std::size_t>(count)];
      if (!replaces) {
        // The batch's current cells for this lamp, which the rendered colours are blended onto.
        project.readCellRun(zone, lampIndex, block.frame0 + first, count, under.data());
        for (int f = 0; f < count; ++f) run[f] = fx::blendCell(under[static_cast<std::size_t>(f)], run[f], bake.clip.blend, levels);
      }
      writer.writeRun(lampIndex, block.frame0 + first, count, run);
    }
  }
}

}  // namespace hl
