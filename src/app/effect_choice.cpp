/*
 * Turns the effect catalogue's declarations into the dialog's field descriptions and default
 * values, and turns a choice made in the dialog back into a clip. A choice holds one value list
 * per catalogue effect, indexed like the catalogue, so fitsCatalogue guards every use: a kept
 * choice of the wrong shape is replaced by the defaults, and clipOfChoice refuses it. Only the
 * chosen effect's values are parsed, each through set or ramp on the clip's values, and the first
 * refused value stops with a phrase naming it.
 */
#include "app/effect_choice.h"

#include <cmath>

#include "app/effect_dialog_texts.h"
#include "effects/effects_texts.h"

namespace hl {
namespace {

// Digits after the point a number's spin box shows: whole numbers none,
// others to a hundredth (a speed of 0.25 cycles a second).
int decimalsOf(const fx::ParamDecl& decl) { return decl.integer || decl.kind == fx::ParamKind::TimeMs ? 0 : 2; }

// Every kind without its own case, TimeMs among them, becomes a Number field.
EffectFieldInfo::Kind fieldKindOf(fx::ParamKind kind) {
  switch (kind) {
    case fx::ParamKind::Colour: return EffectFieldInfo::Colour;
    case fx::ParamKind::Colours: return EffectFieldInfo::Colours;
    case fx::ParamKind::Choice: return EffectFieldInfo::Choice;
    case fx::ParamKind::Switch: return EffectFieldInfo::Switch;
    default: return EffectFieldInfo::Number;
  }
}

// choiceNames keeps the raw names and choiceCaptions the worded ones, one entry each per declared
// choice in declaration order, so the two stay parallel.
EffectFieldInfo fieldOf(const fx::ParamDecl& decl, const Wordings& wordings) {
  EffectFieldInfo field{.key = std::string(decl.key),
                        .caption = wordings.text(decl.caption),
                        .kind = fieldKindOf(decl.kind),
                        .min = decl.min,
                        .max = decl.max,
                        .decimals = decimalsOf(decl),
                        .choiceNames = {},
                        .choiceCaptions = {},
                        .rampable = fx::rampable(decl.kind)};
  for (std::string_view name : decl.choices) {
    field.choiceNames.emplace_back(name);
    field.choiceCaptions.push_back(wordings.text(Phrase(effects_text::choiceCaption(name)).with("text", std::string(name))));
  }
  return field;
}

// Checks shape only: one value list per catalogue effect, each as long as that effect's parameter
// list, and an effect index in range. The texts themselves are not checked, and a catalogue grown
// from 5 to 6 effects makes a kept 5-list choice fail.
bool fitsCatalogue(const EffectChoice& choice) {
  const auto& catalogue = fx::effectCatalogue();
  if (choice.values.size() != catalogue.size()) return false;
  if (choice.effect < 0 || static_cast<std::size_t>(choice.effect) >= catalogue.size()) return false;
  for (std::size_t e = 0; e < catalogue.size(); ++e)
    if (choice.values[e].size() != catalogue[e].params.size()) return false;
  return true;
}

}  // namespace

std::vector<EffectInfo> effectInfos(const Wordings& wordings) {
  std::vector<EffectInfo> infos;
  for (const fx::EffectDecl& effect : fx::effectCatalogue()) {
    EffectInfo info{.name = std::string(effect.name), .caption = wordings.text(effect.caption), .fields = {}};
    for (const fx::ParamDecl& decl : effect.params) info.fields.push_back(fieldOf(decl, wordings));
    infos.push_back(std::move(info));
  }
  return infos;
}

// Ramping starts off, with its end text also at the default, so turning it on starts from a flat
// ramp.
EffectChoice defaultEffectChoice() {
  EffectChoice choice;
  for (const fx::EffectDecl& effect : fx::effectCatalogue()) {
    std::vector<EffectFieldValue> values;
    for (const fx::ParamDecl& decl : effect.params)
      values.push_back({.text = std::string(decl.defaultText), .ramped = false, .toText = std::string(decl.defaultText)});
    choice.values.push_back(std::move(values));
  }
  return choice;
}

// The kept choice is copied only when it fits; otherwise all defaults come back, discarding every
// kept value.
EffectChoice effectChoiceToOpen(const std::optional<EffectChoice>& kept) {
  return kept && fitsCatalogue(*kept) ? *kept : defaultEffectChoice();
}

std::optional<Phrase> clipOfChoice(const EffectChoice& choice, fx::Clip& clip) {
  // A wrongly shaped choice gives the bad-value phrase with an empty field and value.
  if (!fitsCatalogue(choice)) return Phrase(effect_dialog_text::kBadValue).with("field", "").with("value", "");
  const fx::EffectDecl& effect = fx::effectCatalogue()[static_cast<std::size_t>(choice.effect)];
  // A negative seed becomes 0, and a blend outside 0..3 is clamped, so 7 becomes 3, before the
  // cast to fx::Blend.
  fx::Clip made{.effect = &effect, .values = fx::ParamValues(effect.params),
                .seed = static_cast<std::uint64_t>(std::max(choice.seed, 0)),
                .blend = static_cast<fx::Blend>(std::clamp(choice.blend, 0, 3))};
  const auto& values = choice.values[static_cast<std::size_t>(choice.effect)];
  for (std::size_t i = 0; i < effect.params.size(); ++i) {
    const fx::ParamDecl& decl = effect.params[i];
    const EffectFieldValue& value = values[i];
    const std::string key(decl.key);
    // A ramp counts only when the kind is rampable; otherwise the start text is set alone and
    // toText is ignored.
    const bool ramped = value.ramped && fx::rampable(decl.kind);
    const std::string problem = ramped ? made.values.ramp(key, value.text, value.toText) : made.values.set(key, value.text);
    // An empty string from set or ramp means the value was accepted.
    if (!problem.empty())
      return Phrase(effect_dialog_text::kBadValue).withPhrase("field", Phrase(decl.caption))
          .with("value", ramped ? value.text + " → " + value.toText : value.text);
  }
  // The clip is written only on success; on any refusal the caller's clip is left as it was.
  clip = std::move(made);
  return std::nullopt;
}

// Without stepTimes there is no step and frame times stay; with it, a stepMs of 0 or below becomes
// 1.
std::optional<int> stepOfChoice(const EffectChoice& choice) {
  return choice.stepTimes ? std::optional(std::max(choice.stepMs, 1)) : std::nullopt;
}

}  // namespace hl
