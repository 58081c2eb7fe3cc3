/*
 * Builds the list of every effect once, on the first call, as a function-local static vector.
 * findEffect searches it by name, so the pointers it returns stay valid for the rest of the
 * program. axisParam is the shared axis choice of the spatial effects. choiceCaption gives the
 * caption of a choice name.
 */
#include <string>

#include "effects/effect.h"
#include "effects/effect_list.h"
#include "effects/effects_texts.h"

namespace hl::fx {

const std::vector<EffectDecl>& effectCatalogue() {
  static const std::vector<EffectDecl> catalogue = {
      washEffect(),   chaseEffect(),   theatreEffect(), barsEffect(),    twinkleEffect(),
      sparkleEffect(), strobeEffect(), breatheEffect(), wipeEffect(),    scannerEffect(),
      meteorEffect(),  fireEffect(),   plasmaEffect(),
  };
  return catalogue;
}

// A linear search by name; if two effects shared a name, the first in the list would win.
const EffectDecl* findEffect(std::string_view name) {
  for (const EffectDecl& effect : effectCatalogue())
    if (effect.name == name) return &effect;
  return nullptr;
}

ParamDecl axisParam() {
  return {.key = "axis", .caption = effects_text::kAxis, .kind = ParamKind::Choice, .defaultText = "x",
          .choices = {"x", "y"}};
}

}  // namespace hl::fx

namespace hl::effects_text {

TextId choiceCaption(std::string_view name) {
  static constexpr struct {
    std::string_view name;
    TextId caption;
  } kChoices[] = {{"forward", kForward}, {"back", kBack}, {"bounce", kBounce}, {"in", kIn},
                  {"out", kOut},         {"x", kAlongX},  {"y", kAlongY}};
  for (const auto& choice : kChoices)
    if (choice.name == name) return choice.caption;
  // Any name not in the table gets kVerbatim.
  return kVerbatim;
}

}  // namespace hl::effects_text
