#pragma once
// The declaration of each effect, one a file; the catalogue lists them.
#include "effects/effect.h"

namespace hl::fx {

EffectDecl washEffect();
EffectDecl chaseEffect();
EffectDecl theatreEffect();
EffectDecl barsEffect();
EffectDecl twinkleEffect();
EffectDecl sparkleEffect();
EffectDecl strobeEffect();
EffectDecl breatheEffect();
EffectDecl wipeEffect();
EffectDecl scannerEffect();
EffectDecl meteorEffect();
EffectDecl fireEffect();
EffectDecl plasmaEffect();

// The maker of an effect whose renderer is made from the setup and values.
template <class Renderer>
auto makerOf() {
  return [](const ClipSetup& setup, const ParamValues& values) -> std::unique_ptr<EffectRenderer> {
    return std::make_unique<Renderer>(setup, values);
  };
}

// The `axis` parameter of the spatial effects: which of the layout's
// coordinates they run along (the lamp index when there is no layout).
ParamDecl axisParam();

}  // namespace hl::fx
