#pragma once
// The effect dialog's plain data made from the effects' declarations, and
// a choice made in it read back as a clip of the effects library.
#include <optional>
#include <string>
#include <vector>

#include "effects/clip.h"
#include "model/wording.h"
#include "platform/effect_dialog.h"

namespace hl {

// Every effect of the catalogue with its fields, captions in wordings.
std::vector<EffectInfo> effectInfos(const Wordings& wordings);
// Every effect at its declared defaults, the first one chosen.
EffectChoice defaultEffectChoice();
// A choice kept from before, if it still fits the catalogue; else the defaults.
EffectChoice effectChoiceToOpen(const std::optional<EffectChoice>& kept);

// The clip of choice into clip; nothing, or the phrase that refuses a value.
std::optional<Phrase> clipOfChoice(const EffectChoice& choice, fx::Clip& clip);
// The step the choice sets the hold times to, if any.
std::optional<int> stepOfChoice(const EffectChoice& choice);

}  // namespace hl
