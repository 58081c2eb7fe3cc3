#pragma once
// A clip: an effect with its parameter values and seed, laid onto a block
// of cells with a blend. The renderer gives the effect's colours at a time;
// blendCell lays one onto what a cell holds.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "effects/effect.h"

namespace hl::fx {

enum class Blend {
  Replace,   // the effect's colour
  Lighten,   // per channel the larger
  Multiply,  // the cell seen through the effect as a mask
  Add,       // per channel the sum, at most 255
};
inline constexpr std::string_view kBlendNames[] = {"replace", "lighten", "multiply", "add"};
// The blend of that name; false when there is none.
bool blendOfName(std::string_view name, Blend& blend);

struct Clip {
  const EffectDecl* effect = nullptr;
  ParamValues values;  // of effect's parameters
  std::uint64_t seed = 1;
  Blend blend = Blend::Replace;
};

// The clip's effect made for a block: lamps, positions and length as setup.
std::unique_ptr<EffectRenderer> makeRenderer(const Clip& clip, const ClipSetup& setup);

// An effect's colour laid onto a cell. In a single-colour zone (levels) the
// cell holds a brightness 0..255 and the effect gives its colour's
// brightness, the largest of its channels, so that a pure colour is full.
CellColor blendCell(CellColor under, CellColor effect, Blend blend, bool levels);

}  // namespace hl::fx
