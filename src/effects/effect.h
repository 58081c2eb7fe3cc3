#pragma once
// An effect: declared once (command-line name, caption, parameters) with
// the maker of its renderer. A renderer gives the colours of every lamp of
// a clip at a time t (milliseconds since the clip's start); the colours are
// a pure function of t, the lamp, the lamp count, the lamp's position, the
// parameters and the seed, so the same clip renders the same cells however
// its frames are cut.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "effects/effect_params.h"
#include "model/types.h"
#include "model/wording.h"

namespace hl::fx {

// Where a lamp hangs, in layout units (x to the right, y down).
struct EffectSpot {
  double x = 0;
  double y = 0;
};

// What every renderer of a clip is made from.
struct ClipSetup {
  int lamps = 1;  // N, the lamps of the block, at least 1
  // The block's lamps as they hang, by lamp from 0; empty when the pattern
  // has no layout (spatial effects then run along the lamp index).
  std::vector<std::optional<EffectSpot>> spots;
  double clipMs = 0;  // the clip's length: ramps run from 0 to here
  std::uint64_t seed = 0;
};

class EffectRenderer {
 public:
  virtual ~EffectRenderer() = default;
  // Colours of lamps 0..N-1 at time tMs >= 0 into out (size N). Calls come
  // in any order of t; a renderer that keeps state (fire) starts again from
  // t = 0 when t goes back.
  virtual void render(double tMs, std::span<CellColor> out) = 0;
};

struct EffectDecl {
  std::string_view name;  // the command line's name, e.g. "wash"
  TextId caption;
  std::vector<ParamDecl> params;
  bool spatial = false;  // follows the layout's x or y when there is one
  bool random = false;   // the seed changes what it renders
  std::function<std::unique_ptr<EffectRenderer>(const ClipSetup&, const ParamValues&)> make;
};

// Every effect, in the order the dialog and the help list them.
const std::vector<EffectDecl>& effectCatalogue();
// The effect of that name; nullptr when there is none.
const EffectDecl* findEffect(std::string_view name);

}  // namespace hl::fx
