// hueloom-cli effects: the effects and their parameters, from their
// declarations. hueloom-cli effect IN OUT --effect NAME ...: bakes a clip of
// an effect into a block of a zone of a pattern file, as the window's
// effect dialog does.
#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/convert_output.h"
#include "cli/layout_option.h"
#include "cli/options.h"
#include "cli/pattern_input.h"
#include "editor/effect_bake.h"
#include "effects/clip.h"
#include "formats/headless_project.h"
#include "formats/pattern_image.h"

namespace hl::cli {
namespace {

// defaultFrameCount falls back to this count when lastUsedFrame finds nothing lit; blockOf still
// caps the count at the zone's frame limit.
constexpr int kDefaultFrames = 100;  // frames of a zone with nothing lit
// The upper bound of --step: one hour, 3,600,000 ms, as the help text states.
constexpr int kMaxStepMs = 60 * 60 * 1000;

// The last line ends in a colon because effectCommand prints listEffects right after this text.
constexpr const char* kHelp =
    "usage: hueloom-cli effect IN OUT --effect NAME [--zone K] [--lamp-range A-B] [--frame-range F-G]\n"
    "                             [--set KEY=VALUE]... [--ramp KEY=FROM:TO]... [--step MS] [--seed S]\n"
    "                             [--blend replace|lighten|multiply|add] [--layout L]\n"
    "\n"
    "Reads the pattern file IN (.Aled, .led or a working-pattern file), bakes\n"
    "the effect NAME into lamps A-B of frames F-G of zone K and writes OUT\n"
    "(.Aled, .led or .ZKD, as convert writes them). Each frame shows the\n"
    "effect at its start time, the hold times of the frames before it added up.\n"
    "\n"
    "  --zone K         zone 1-10 (default 1; a .led holds one zone)\n"
    "  --lamp-range A-B lamps from 1 (default: every lamp of the file)\n"
    "  --frame-range F-G frames from 1 (default: 1 to the zone's last lit frame,\n"
    "                   or 1-100 when nothing is lit)\n"
    "  --set KEY=VALUE  a parameter of the effect (see below)\n"
    "  --ramp KEY=FROM:TO a number that runs linearly from FROM at the block's\n"
    "                   start to TO at its end\n"
    "  --blend B        replace (default), lighten (per channel the larger),\n"
    "                   multiply (the cells seen through the effect), add\n"
    "  --step MS        first set every frame of the block to hold MS ms (1-3600000)\n"
    "  --seed S         the seed of random effects, 0-18446744073709551615 (default 1)\n"
    "  --layout L       the lamps as they hang, from the layout file L (default:\n"
    "                   the layout kept beside IN, if any); spatial effects run\n"
    "                   along its x or y\n"
    "A bad name, key, value or range is refused and nothing is written.\n"
    "\n"
    "Effects and their parameters, KEY=DEFAULT[MIN..MAX] or KEY=DEFAULT[a|b|c]\n"
    "(colours RRGGBB, a list RRGGBB,RRGGBB,...; speeds in cycles a second;\n"
    "fractions 0..1; times in ms; switches 0|1):\n";

std::string numberText(double value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Builds the bracketed part of KEY=DEFAULT[...] in the listing. Colour, colour list and switch
// give fixed texts, and choices are joined by '|', so choices a, b, c give "[a|b|c]". Every other
// kind shows min..max, so min 0 and max 1 give "[0..1]".
std::string rangeOf(const fx::ParamDecl& decl) {
  switch (decl.kind) {
    case fx::ParamKind::Colour: return "[RRGGBB]";
    case fx::ParamKind::Colours: return "[RRGGBB,...]";
    case fx::ParamKind::Switch: return "[0|1]";
    case fx::ParamKind::Choice: {
      std::string names;
      // names is empty only before the first choice, so the '|' goes between choices and never in
      // front of them.
      for (std::string_view choice : decl.choices) names += (names.empty() ? "" : "|") + std::string(choice);
      return "[" + names + "]";
    }
    default: return "[" + numberText(decl.min) + ".." + numberText(decl.max) + "]";
  }
}

// Prints one line per catalogue effect: its name, then each parameter as KEY=DEFAULT[range],
// separated by spaces. The effects command prints this on its own, and effect prints it after its
// help.
void listEffects(std::ostream& out) {
  for (const fx::EffectDecl& effect : fx::effectCatalogue()) {
    out << effect.name;
    for (const fx::ParamDecl& param : effect.params) out << ' ' << param.key << '=' << param.defaultText << rangeOf(param);
    out << '\n';
  }
}

// The zone is turned 0-based as it is parsed. Lamp and frame ranges stay 1-based until blockOf
// turns them 0-based.
struct Options {
  std::string in, out;
  std::string effect;
  int zone = 0;  // 0-based
  std::optional<std::pair<int, int>> lamps, frames;  // from 1, as typed
  // Each pair holds the key and the text after the first '='. The values are judged only in
  // clipOf, once the effect's declarations are known.
  std::vector<std::pair<std::string, std::string>> sets, ramps;  // KEY and the rest
  fx::Blend blend = fx::Blend::Replace;
  std::optional<int> stepMs;
  std::uint64_t seed = 1;
  std::optional<std::string> layout;
};

// A-B with 1 <= A <= B.
std::string takeRange(const std::string& name, const std::string& value, std::optional<std::pair<int, int>>& into) {
  // The text is split at its first '-'. Both ends are bounded by kStoreFrames, even for
  // --lamp-range; blockOf later checks lamps against the file. "5-2" is refused because 5 > 2, and
  // "7" is refused because it has no dash.
  const std::size_t dash = value.find('-');
  const auto first = dash == std::string::npos ? std::nullopt : integerIn(value.substr(0, dash), 1, kStoreFrames);
  const auto last = dash == std::string::npos ? std::nullopt : integerIn(value.substr(dash + 1), 1, kStoreFrames);
  if (!first || !last || *first > *last) return name + " must be A-B with 1 <= A <= B, not '" + value + "'";
  into = std::pair(*first, *last);
  return "";
}

// KEY=REST into list.
std::string takeKeyed(const std::string& name, const std::string& value,
                      std::vector<std::pair<std::string, std::string>>& list) {
  // The text is split at the first '=', so the value may itself hold '='. "=5" is refused for its
  // empty key, while "speed=" passes here and is left for the effect's set or ramp to judge.
  const std::size_t equals = value.find('=');
  if (equals == std::string::npos || equals == 0) return name + " must be KEY=VALUE, not '" + value + "'";
  list.emplace_back(value.substr(0, equals), value.substr(equals + 1));
  return "";
}

std::string takeSeed(const std::string& value, std::uint64_t& seed) {
  // from_chars for an unsigned 64-bit type refuses a sign and any number above
  // 18446744073709551615. The end check refuses trailing text such as "12x".
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
  if (value.empty() || error != std::errc() || end != value.data() + value.size())
    return "--seed must be a whole number 0-18446744073709551615, not '" + value + "'";
  return "";
}

// The callback judges each option's value and gives "" to accept it or the refusal text. IN and
// OUT come from the arguments that are left. The effect name is only required here; it is looked
// up in clipOf.
std::string parse(const Arguments& args, Options& options) {
  const SplitArguments split = splitArguments(args, {}, [&](const std::string& arg, const std::string& value) {
    std::optional<int> number;
    if (arg == "--effect") {
      options.effect = value;
      return std::string();
    }
    if (arg == "--zone") {
      std::string problem = takeNumber(arg, value, 1, kZoneSlots, number);
      // The zone is shown 1-based and kept 0-based, so --zone 3 stores 2.
      if (problem.empty()) options.zone = *number - 1;
      return problem;
    }
    if (arg == "--lamp-range") return takeRange(arg, value, options.lamps);
    if (arg == "--frame-range") return takeRange(arg, value, options.frames);
    if (arg == "--set") return takeKeyed(arg, value, options.sets);
    if (arg == "--ramp") return takeKeyed(arg, value, options.ramps);
    // Without --step, stepMs stays empty and is passed to the bake that way.
    if (arg == "--step") return takeNumber(arg, value, 1, kMaxStepMs, options.stepMs);
    if (arg == "--seed") return takeSeed(value, options.seed);
    if (arg == "--layout") {
      options.layout = value;
      return std::string();
    }
    if (arg == "--blend") {
      // blendOfName reports whether it knows the name; an unknown name gets this command's own
      // refusal text.
      if (fx::blendOfName(value, options.blend)) return std::string();
      return "--blend must be replace, lighten, multiply or add, not '" + value + "'";
    }
    return "unknown option " + arg;
  });
  if (const std::string problem = takeInAndOut(split, "IN and OUT", options.in, options.out); !problem.empty())
    return problem;
  // This is checked after IN and OUT, so missing files are reported before a missing --effect.
  if (options.effect.empty()) return std::string("--effect NAME is needed (hueloom-cli effects lists them)");
  return "";
}

// Returns exit status 1, so a caller can write return fail(...).
int fail(std::ostream& err, const std::string& message) {
  err << "hueloom-cli effect: " << message << '\n';
  return 1;
}

// The effect's values from --set and --ramp; "" or the first refusal.
std::string clipOf(const Options& options, fx::Clip& clip) {
  // Values start from the effect's declared defaults. Every --set is applied in the order typed,
  // then every --ramp. The first refusal stops the loop and is returned with the effect's name in
  // front of it.
  clip.effect = fx::findEffect(options.effect);
  if (!clip.effect) return "no effect '" + options.effect + "' (hueloom-cli effects lists them)";
  clip.values = fx::ParamValues(clip.effect->params);
  clip.seed = options.seed;
  clip.blend = options.blend;
  for (const auto& [key, value] : options.sets)
    if (std::string problem = clip.values.set(key, value); !problem.empty()) return options.effect + ": " + problem;
  for (const auto& [key, value] : options.ramps) {
    // The ramp text is split at its first ':', so "speed=0.5:2" gives key speed, FROM "0.5" and TO
    // "2".
    const std::size_t colon = value.find(':');
    if (colon == std::string::npos) return "--ramp must be KEY=FROM:TO, not '" + key + "=" + value + "'";
    if (std::string problem = clip.values.ramp(key, value.substr(0, colon), value.substr(colon + 1));
        !problem.empty())
      return options.effect + ": " + problem;
  }
  return "";
}

// Frames 1 to the zone's last lit frame, or 1-100 when nothing is lit.
int defaultFrameCount(const Project& project, int zone, int lamps) {
  const int last = lastUsedFrame(project, zone, lamps);
  return last >= 0 ? last + 1 : kDefaultFrames;
}

// The block the options name, from 0; "" or why it lies outside the zone.
std::string blockOf(const Options& options, const PatternInput& input, EffectBlock& block) {
  // Only the upper ends need checking here, because takeRange already ensured 1 <= A <= B. For
  // example, a 60-lamp file refuses --lamp-range 10-70, while 10-20 becomes lamps 9..19.
  const Project& project = input.project;
  const auto lamps = options.lamps.value_or(std::pair(1, input.lamps));
  // project.maxFrames must already be set by applyFrameCapacity, which effectCommand calls before
  // this function.
  const int frameLimit = std::min(project.maxFrames, kStoreFrames);
  const auto frames =
      options.frames.value_or(std::pair(1, std::min(defaultFrameCount(project, options.zone, input.lamps), frameLimit)));
  if (lamps.second > input.lamps)
    return "--lamp-range " + std::to_string(lamps.first) + "-" + std::to_string(lamps.second) + " passes the file's " +
           std::to_string(input.lamps) + " lamps";
  if (frames.second > frameLimit)
    return "--frame-range " + std::to_string(frames.first) + "-" + std::to_string(frames.second) + " passes the " +
           std::to_string(frameLimit) + " frames the zone holds";
  // The ends become 0-based and stay inclusive, so frames 1-100 become 0..99.
  block = EffectBlock{lamps.first - 1, lamps.second - 1, frames.first - 1, frames.second - 1};
  return "";
}

}  // namespace

// Any argument other than a help request is refused.
int effectsCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (helpShown(args, "usage: hueloom-cli effects\n\nLists the effects, one a line: NAME KEY=DEFAULT[MIN..MAX] ...\n",
                out))
    return 0;
  if (!args.empty()) {
    err << "hueloom-cli effects: takes no arguments\n";
    return 1;
  }
  listEffects(out);
  return 0;
}

// The order matters: the effect and its values are checked before any file is read, and OUT is
// checked before IN is read. Input capacity is applied before the block is measured. Every refusal
// returns before writeConvertOutput, the only write here.
int effectCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  // With HelpOption::Anywhere, help is found wherever it appears among the arguments, and the
  // effect list follows the help text.
  if (helpShown(args, kHelp, out, HelpOption::Anywhere)) {
    listEffects(out);
    return 0;
  }
  Options options;
  if (const std::string problem = parse(args, options); !problem.empty()) return fail(err, problem);
  fx::Clip clip;
  if (const std::string problem = clipOf(options, clip); !problem.empty()) return fail(err, problem);
  ConvertOutput output;
  if (const std::string problem = takeConvertOutput(options.out, options.zone, output); !problem.empty())
    return fail(err, problem);
  PatternInput input;
  if (const std::string problem = readPatternInput(options.in, options.zone, std::nullopt, std::nullopt, input);
      !problem.empty())
    return fail(err, problem);
  finishPatternInput(input);
  // This must come before blockOf, which bounds the frame range by project.maxFrames.
  input.project.applyFrameCapacity(input.lamps, options.zone);
  std::optional<Layout> layout;
  // When no layout is found, layout stays empty and the bake is given nullptr.
  if (const std::string problem = readLayoutOption(options.layout, options.in, layout); !problem.empty())
    return fail(err, problem);
  EffectBlock block;
  if (const std::string problem = blockOf(options, input, block); !problem.empty()) return fail(err, problem);
  // The zone of input.project is changed in place. The layout pointer refers to the local
  // optional, which outlives this call.
  bakeClip(input.project, options.zone,
           EffectBake{.clip = clip, .block = block, .stepMs = options.stepMs, .layout = layout ? &*layout : nullptr});
  // The encoder inputs come from the file's model, lamp count and pixel chip, together with the
  // default colour order.
  const EncoderInputs inputs = headlessInputs(input.model, input.lamps, static_cast<int>(kDefaultColourOrder),
                                              input.pixelChip);
  if (const std::string failure = writeConvertOutput(input.project, inputs, output); !failure.empty())
    return fail(err, failure);
  return 0;
}

}  // namespace hl::cli
