/*
 * Keeps one constant profile per controller model in a table and answers lookups on it. These
 * cover the profile for a model index, the lamp limit with or without RGBW, tab captions and model
 * item texts as phrases, and the working pattern file name for each family mode. A model index out
 * of range falls back to the first row, so every lookup returns a profile.
 */
#include "model/controller_profiles.h"

#include <utility>

#include "model/model_texts.h"

namespace hl {
namespace {

using F = FamilyMode;
constexpr std::string_view kPorts = " thoroughfare";
constexpr std::string_view kMonoKind = "单";
constexpr std::string_view kPixelKind = "幻";
constexpr int kKeep = kKeepLastUploadZone;

// clang-format off
constexpr std::array<ControllerProfile, kModelCount> kProfiles = {{
//  item text          tab numbers                                                   suffix  lamps fixed memory    family              block last allSend trig  zoneM pair   rgbw   chip  rgbwMax export
  {"ZK-A",           {"1", "2", "3", "4", "5", "6"},                                  "",     1024, false, 589824,   F::Standard,        500,  5, true,  false, false, false, false, false, 0,    "1"},
  {"ZK-B",           {"1"},                                                           "",     1024, false, 6160000,  F::Standard,        500, kKeep, false, false, false, false, false, false, 0,    "1"},
  {"ZK-J",           {"1"},                                                           "",     120,  false, 18432,    F::Standard,        500,  0, false, false, false, false, false, false, 0,    "1"},
  {"ZK-Jn",          {"1", "2"},                                                      "",     512,  false, 2003807,  F::Standard,        500,  1, true,  false, false, false, false, false, 0,    "1"},
  {"ZK-Q1",          {"1"},                                                           "",     1024, false, 67108864, F::Standard,        500,  0, false, false, false, false, false, false, 0,    "Q1"},
  {"ZK-Q2",          {"1", "2"},                                                      kPorts, 1024, false, 67108864, F::PortPairs,       1500, 1, false, false, false, true,  false, false, 0,    "Q2"},
  {"ZK-J2",          {"1", "2"},                                                      kPorts, 1024, false, 1675000,  F::PortPairs,       1500, 1, false, false, false, true,  false, false, 0,    "1"},
  {"ZK-J-Plus",      {"1"},                                                           "",     300,  false, 1001903,  F::Standard,        1500, 1, false, false, false, false, false, false, 0,    "1"},
  {"ZK-Jn-Plus",     {"1", "2"},                                                      "",     512,  false, 2003807,  F::Standard,        1500, 2, true,  true,  false, false, false, false, 0,    "1"},
  {"ZK-Jn-Plus-4",   {"1", "2", "3", "4"},                                            "",     512,  false, 1001903,  F::Standard,        1500, 4, true,  true,  false, false, false, false, 0,    "1"},
  {"ZK-QD-50-单",    {"1单", "2单", "3单", "4单", "5单", "1幻", "2幻", "3幻", "4幻"}, "",     50,   true,  122000,   F::SingleBank,      200,  8, true,  false, true,  false, false, false, 0,    "1"},
  {"ZK-QD-50-全",    {"1单", "1幻", "2单", "2幻", "3单", "3幻", "4单", "4幻"},        "",     50,   true,  122000,   F::SingleAlternate, 200,  8, true,  false, false, false, false, false, 0,    "1"},
  {"ZK-Jn-Plus_2ch", {"1", "2"},                                                      kPorts, 256,  false, 2003807,  F::Standard,        700,  1, true,  true,  false, false, false, false, 0,    "1"},
  {"ZK-N30",         {"1"},                                                           kPorts, 30,   true,  4300,     F::Standard,        55,   1, true,  true,  false, false, false, false, 0,    "1"},
  {"ZK-Jn-DMX",      {"1", "2"},                                                      "",     170,  false, 2003807,  F::Standard,        1500, 2, true,  true,  false, false, true,  false, 128,  "1"},
  {"ZK-Jn-RGBW",     {"1", "2"},                                                      "",     384,  false, 2003807,  F::Standard,        1500, 2, true,  true,  false, false, false, true,  0,    "1"},
}};
// clang-format on


}  // namespace

// Counts the leading non-empty tab numbers. A row that lists fewer numbers than the array holds
// leaves the rest value-initialized, and so empty; a row of {"1", "2"} gives 2.
int ControllerProfile::tabCount() const {
  int n = 0;
  while (n < static_cast<int>(tabNumbers.size()) && !tabNumbers[n].empty()) ++n;
  return n;
}

const std::array<ControllerProfile, kModelCount>& controllerProfiles() { return kProfiles; }

const ControllerProfile& controllerProfile(int model) {
  // A negative or too-large model index falls back to row 0 rather than reading outside the table.
  return kProfiles[model >= 0 && model < kModelCount ? model : 0];
}

int lampMaximum(int model, bool rgbw) {
  const ControllerProfile& p = controllerProfile(model);
  // An rgbwLampMaximum of 0 means the row has no separate RGBW limit. For example, the row with
  // 170 lamps and 128 gives 128 when rgbw is set and 170 otherwise, while any row with 0 always
  // gives its lampMaximum.
  return rgbw && p.rgbwLampMaximum > 0 ? p.rgbwLampMaximum : p.lampMaximum;
}

Phrase zoneTabCaption(const ControllerProfile& profile, int tab) {
  using namespace model_text;
  // at() throws std::out_of_range for a tab past the array's size. A tab inside the array but past
  // tabCount gives an empty number.
  std::string_view number = profile.tabNumbers.at(static_cast<std::size_t>(tab));
  // Rows with a suffix use the port-pair caption and the others use the zone caption. A kind
  // ending below replaces either one.
  const TextId* caption = profile.suffix.empty() ? &kZoneTab : &kPortPairTab;
  // The single-colour models' numbers end in the zone's kind.
  for (const auto& [kind, id] : {std::pair{kMonoKind, &kMonoZoneTab}, std::pair{kPixelKind, &kPixelZoneTab}})
    if (number.ends_with(kind)) {
      // The kind is cut off, so the placeholder gets only the digit. For example, "3" followed by
      // kMonoKind becomes "3" under kMonoZoneTab.
      number.remove_suffix(kind.size());
      caption = id;
    }
  return Phrase(*caption).with("number", std::string(number));
}

Phrase modelItemText(int model) {
  const std::string_view text = controllerProfile(model).itemText;
  // The two item texts that match a phrase's own text come back as those phrases. Every other
  // model text is shown verbatim.
  if (text == model_text::kModelQd50Mono.own) return model_text::kModelQd50Mono;
  if (text == model_text::kModelQd50Rgb.own) return model_text::kModelQd50Rgb;
  return verbatim(std::string(text));
}

std::string_view workingPatternFile(FamilyMode mode) {
  // SingleBank and SingleAlternate each have their own working file, and every other family mode
  // shares the default one.
  switch (mode) {
    case FamilyMode::SingleBank:
      return "tempRGB_QD_D.bin";
    case FamilyMode::SingleAlternate:
      return "tempRGB_QD_C.bin";
    default:
      return "tempRGB.bin";
  }
}

}  // namespace hl
