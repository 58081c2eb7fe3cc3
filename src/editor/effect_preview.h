#pragma once
// What the effect dialog's preview strip plays: the clip over the block's
// lamps, frame by frame at the block's true hold times, blended onto what
// the cells hold, as baking would write it. The lamps are laid out as they
// hang when the pattern has a layout, else in one row.
#include <memory>
#include <vector>

#include "editor/effect_bake.h"
#include "platform/effect_dialog.h"

namespace hl {

class EffectPreview {
 public:
  // The block must be inside the store; project and layout outlive this.
  EffectPreview(const Project& project, int zone, const EffectBlock& block, const Layout* layout);

  // The clip to play and the step that replaces the hold times, if any: the
  // next picture is rendered afresh.
  void setClip(fx::Clip clip, std::optional<int> stepMs);
  int frameCount() const { return block_.frames(); }
  // How long frame (from 0 in the block) is held, in ms.
  double holdMs(int frame) const;
  // The block's frame shown playMs into it (taken modulo its length), and
  // the ms until the next frame starts.
  int frameAt(double playMs, double& untilNext) const;
  // The picture of frame; draws into picture (its size is kept between
  // calls, so playing allocates nothing).
  void render(int frame, EffectStripPicture& picture);

 private:
  const Project& project_;
  int zone_;
  EffectBlock block_;
  const Layout* layout_;
  fx::Clip clip_;
  ClipTiming timing_;
  std::unique_ptr<fx::EffectRenderer> renderer_;
  std::vector<int> pixelOfLamp_;  // by lamp of the block; -1 when it is not placed
  int width_ = 0, height_ = 0;
  std::vector<CellColor> colours_;
};

}  // namespace hl
