/*
 * Builds and plays the effect dialog's preview strip. The constructor works out once where each of
 * the block's lamps falls in a width by height picture. setClip works out the frame start times
 * again and makes a new renderer, and frameAt turns a play time into a frame of the block. render
 * evaluates the effect at that frame's start time and blends each lamp onto the cell it covers.
 */
#include "editor/effect_preview.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "layout/printed_grid.h"

namespace hl {

EffectPreview::EffectPreview(const Project& project, int zone, const EffectBlock& block, const Layout* layout)
    : project_(project), zone_(zone), block_(block), layout_(layout) {
  const std::size_t lamps = static_cast<std::size_t>(block.lamps());
  // -1 marks a lamp with no pixel; render skips such lamps.
  pixelOfLamp_.assign(lamps, -1);
  colours_.resize(lamps);
  if (!layout) {
    // Without a layout the strip is one row, and lamp i of the block is pixel i.
    width_ = block.lamps();
    height_ = 1;
    for (std::size_t i = 0; i < lamps; ++i) pixelOfLamp_[i] = static_cast<int>(i);
    return;
  }
  // The block's lamps on the layout's grid, cut to the box they span.
  const LampGeometry geometry = lampGeometry(*layout);
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  for (int lamp = block.lamp0; lamp <= block.lamp1; ++lamp)
    if (const auto spot = geometry.spot(lamp)) {
      left = std::min(left, spot->x), top = std::min(top, spot->y);
      right = std::max(right, spot->x), bottom = std::max(bottom, spot->y);
    }
  // width_ and height_ stay 0 here, so render draws an empty picture.
  if (right < 0) return;  // no lamp of the block is placed: an empty strip
  width_ = right - left + 1;
  height_ = bottom - top + 1;
  // Pixels are counted row by row from the top left of the box: a spot at (5, 3), with left 2, top
  // 1 and width 4, is pixel 2 * 4 + 3 = 11.
  for (int lamp = block.lamp0; lamp <= block.lamp1; ++lamp)
    if (const auto spot = geometry.spot(lamp))
      pixelOfLamp_[static_cast<std::size_t>(lamp - block.lamp0)] = (spot->y - top) * width_ + (spot->x - left);
}

void EffectPreview::setClip(fx::Clip clip, std::optional<int> stepMs) {
  clip_ = std::move(clip);
  timing_ = clipTiming(project_, zone_, block_, stepMs);
  // With no effect there is no renderer, and render leaves every pixel as kNoLamp.
  renderer_ = clip_.effect ? fx::makeRenderer(clip_, clipSetup(block_, layout_, timing_.clipMs, clip_.seed)) : nullptr;
}

double EffectPreview::holdMs(int frame) const {
  const std::size_t f = static_cast<std::size_t>(frame);
  // A frame outside the block is held for 0 ms.
  if (f >= timing_.startMs.size()) return 0;
  // The last frame is held until the end of the clip.
  const double next = f + 1 < timing_.startMs.size() ? timing_.startMs[f + 1] : timing_.clipMs;
  return next - timing_.startMs[f];
}

int EffectPreview::frameAt(double playMs, double& untilNext) const {
  untilNext = 0;
  if (timing_.startMs.empty()) return 0;
  const double length = timing_.clipMs;
  // A negative time counts as 0, and times wrap at the clip's length: with starts 0, 40 and 80 and
  // a length of 120, playMs 130 gives at 10, frame 0 and 30 ms until the next frame.
  const double at = length > 0 ? std::fmod(std::max(playMs, 0.0), length) : 0;
  const auto next = std::upper_bound(timing_.startMs.begin(), timing_.startMs.end(), at);
  const int frame = static_cast<int>(next - timing_.startMs.begin()) - 1;
  untilNext = (next == timing_.startMs.end() ? length : *next) - at;
  // The max keeps the frame at 0 or more.
  return std::max(frame, 0);
}

void EffectPreview::render(int frame, EffectStripPicture& picture) {
  picture.width = width_;
  picture.height = height_;
  // assign sets every pixel back to kNoLamp while keeping the vector's storage.
  picture.pixels.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                        EffectStripPicture::kNoLamp);
  const std::size_t f = static_cast<std::size_t>(frame);
  // Without a renderer, or for a frame outside the block, the picture stays all kNoLamp.
  if (!renderer_ || f >= timing_.startMs.size()) return;
  renderer_->render(timing_.startMs[f], colours_);
  const bool levels = project_.isSingleColourZone(zone_);
  for (std::size_t i = 0; i < colours_.size(); ++i) {
    if (pixelOfLamp_[i] < 0) continue;
    // The cell now held at this lamp and frame, which the effect is blended onto, as bakeClip
    // does.
    const CellColor under = project_.cell(zone_, block_.lamp0 + static_cast<int>(i), block_.frame0 + frame);
    // A level shows as the window's preview shows it: a shade of red.
    picture.pixels[static_cast<std::size_t>(pixelOfLamp_[i])] = fx::blendCell(under, colours_[i], clip_.blend, levels);
  }
}

}  // namespace hl
