/*
 * Combines effect colours with cell contents per 8-bit channel at bits 0, 8 and 16. blendOfName
 * turns a name into a Blend by its index in kBlendNames, and makeRenderer hands the clip's setup
 * and values to its effect's maker. blendCell either blends all three channels or, for
 * single-colour zones, one brightness byte.
 */
#include "effects/clip.h"

#include <algorithm>

namespace hl::fx {
namespace {

int channel(CellColor colour, int shift) { return (colour >> shift) & 0xFF; }

CellColor perChannel(CellColor a, CellColor b, int (*combine)(int, int)) {
  CellColor result = 0;
  for (int shift : {0, 8, 16}) result |= combine(channel(a, shift), channel(b, shift)) << shift;
  return result;
}

int levelOf(CellColor colour) { return std::max({channel(colour, 0), channel(colour, 8), channel(colour, 16)}); }

// Multiply scales and rounds to nearest. For example, 200 * 100 gives (20000 + 127) / 255 = 78,
// and 255 leaves the other value unchanged.
int combined(int under, int effect, Blend blend) {
  switch (blend) {
    case Blend::Lighten: return std::max(under, effect);
    case Blend::Multiply: return (under * effect + 127) / 255;
    case Blend::Add: return std::min(under + effect, 255);
    default: return effect;
  }
}

}  // namespace

bool blendOfName(std::string_view name, Blend& blend) {
  for (std::size_t i = 0; i < std::size(kBlendNames); ++i)
    if (kBlendNames[i] == name) {
      // The index becomes the enum value, so kBlendNames must list names in the enum's order.
      blend = static_cast<Blend>(i);
      return true;
    }
  return false;
}

std::unique_ptr<EffectRenderer> makeRenderer(const Clip& clip, const ClipSetup& setup) {
  // clip.effect must point at a declaration; it is dereferenced without a check.
  return clip.effect->make(setup, clip.values);
}

CellColor blendCell(CellColor under, CellColor effect, Blend blend, bool levels) {
  // In levels mode only the cell's low byte is used. The result is a single brightness, not a
  // packed colour.
  if (levels) return combined(under & 0xFF, levelOf(effect), blend);
  switch (blend) {
    case Blend::Lighten: return perChannel(under, effect, [](int a, int b) { return combined(a, b, Blend::Lighten); });
    case Blend::Multiply:
      return perChannel(under, effect, [](int a, int b) { return combined(a, b, Blend::Multiply); });
    case Blend::Add: return perChannel(under, effect, [](int a, int b) { return combined(a, b, Blend::Add); });
    default: return effect;
  }
}

}  // namespace hl::fx
