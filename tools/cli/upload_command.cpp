// hueloom-cli upload: sends a pattern file to a controller through the same
// exchange, engine and protocol as the program's send buttons, on the real
// clock.
#include <algorithm>
#include <optional>
#include <ostream>

#include "cli/commands.h"
#include "cli/exchange_run.h"
#include "cli/options.h"
#include "cli/pattern_file_kinds.h"
#include "cli/pattern_input.h"
#include "formats/headless_project.h"
#include "model/controller_profiles.h"

namespace hl::cli {
namespace {

constexpr const char* kHelp =
    "usage: hueloom-cli upload --port DEVICE [--model N] [--lamps N] [--order X] (--zone K | --all) FILE\n"
    "\n"
    "Sends the pattern FILE to the controller on the serial device DEVICE (for\n"
    "example /dev/ttyUSB0), as the program's send buttons do: --zone K sends zone\n"
    "K (from 1), --all every zone up to the model's last upload zone. FILE is an\n"
    "all-zones file (.Aled) or, with --zone, a one-zone file (.led). --model is\n"
    "the controller model 0..15 (default: the model byte of FILE's first image;\n"
    "see 'hueloom-cli models'), --lamps the lamp count (default: FILE's widest\n"
    "image), --order the colour order RGB, RBG, GRB, GBR, BGR or BRG (default\n"
    "BRG). Shows the status texts and the progress; exits 0 on \"Send OK !\", 1\n"
    "with the failure text otherwise.\n";

// Parsed options; model, lamps and zone stay empty when not given and are passed on that way to
// readPatternInput.
struct UploadOptions {
  std::string port, file;
  std::optional<int> model, lamps, zone;
  ColourOrder order = kDefaultColourOrder;
  bool all = false;
};

// Reads a number option into value; "" or "--name takes low..high".
std::string numberIn(const std::string& name, const std::string& text, int low, int high, std::optional<int>& value) {
  // An out-of-range or unreadable value leaves value empty and yields the message that names the
  // accepted range.
  value = integerIn(text, low, high);
  return value ? "" : name + " takes " + std::to_string(low) + ".." + std::to_string(high);
}

// "" when the arguments are good, else what is wrong with them.
std::string parse(const Arguments& args, UploadOptions& o) {
  // Only --all is listed as taking no value; the lambda gives an empty string for an accepted
  // option and the problem text otherwise.
  const SplitArguments split = splitArguments(args, {"--all"}, [&](const std::string& arg, const std::string& value) {
    // The comma operator stores the flag and still returns a std::string, keeping every branch of
    // the lambda the same return type.
    if (arg == "--all") return (o.all = true), std::string();
    if (arg == "--port") return (o.port = value), std::string();
    if (arg == "--model") return numberIn(arg, value, 0, kModelCount - 1, o.model);
    if (arg == "--lamps") return numberIn(arg, value, 1, kMaxLampCount, o.lamps);
    if (arg == "--zone") return numberIn(arg, value, 1, kZoneSlots, o.zone);
    if (arg == "--order") {
      const auto order = colourOrderNamed(value);
      if (!order) return "--order takes " + colourOrderNameList();
      o.order = *order;
      return std::string();
    }
    return "unknown option '" + arg + "'";
  });
  if (!split.problem.empty()) return split.problem;
  if (split.files.size() > 1) return "unexpected argument '" + split.files[1] + "'";
  if (o.port.empty()) return "--port is required";
  if (split.files.empty()) return "no pattern file given";
  o.file = split.files[0];
  // Both sides are true when --zone and --all are given together and both false when neither is,
  // so exactly one of them must be present.
  if (o.all == o.zone.has_value()) return "give either --zone K or --all";
  // A one-zone .led file can only go with --zone.
  if (o.all && patternFileKind(o.file) == PatternFileKind::OneZone) return "--all sends an all-zones file (.Aled)";
  return "";
}

// The lamp count the model takes: its own where it is fixed, else the one read, at most its maximum.
int lampsFor(int model, int lamps) {
  // Example: if lampMaximum gave 100 and the file were 120 lamps wide, 100 is sent; a fixed-count
  // model gets its maximum whatever was read.
  const int maximum = lampMaximum(model, false);
  return controllerProfile(model).fixedLampCount ? maximum : std::min(lamps, maximum);
}

// "" when the model can send what was asked, else why not.
std::string sendableProblem(const UploadOptions& o, int model) {
  const ControllerProfile& profile = controllerProfile(model);
  if (o.all && !profile.allZonesSend) return "model " + std::to_string(model) + " has no all-zones send";
  // Zones are counted from 1 here, so --zone 5 on a model with 4 tabs is refused while --zone 4
  // passes.
  if (!o.all && *o.zone > profile.tabCount())
    return "model " + std::to_string(model) + " has " + std::to_string(profile.tabCount()) + " zones";
  return "";
}

}  // namespace

int uploadCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (helpShown(args, kHelp, out)) return 0;
  const auto fail = [&](const std::string& problem) {
    err << "hueloom-cli upload: " << problem << '\n';
    return 1;
  };
  UploadOptions o;
  if (const std::string problem = parse(args, o); !problem.empty()) return fail(problem + " (try --help)");
  // Converts to the zero-based index: --zone 3 gives 2, and --all starts from zone 0.
  const int zone = o.all ? 0 : *o.zone - 1;
  PatternInput input;
  if (const std::string problem = readPatternInput(o.file, zone, o.model, o.lamps, input); !problem.empty())
    return fail("cannot read " + problem);
  // Checked only after the read, since input.model is the model that will be sent, which --model
  // may have left for the file to supply.
  if (const std::string problem = sendableProblem(o, input.model); !problem.empty()) return fail(problem);
  input.lamps = lampsFor(input.model, input.lamps);
  finishPatternInput(input);
  // The model, clamped lamp count, colour order and pixel chip become the project's pattern
  // settings before any image is encoded.
  input.project.pattern = headlessInputs(input.model, input.lamps, static_cast<int>(o.order), input.pixelChip);
  // Images are encoded per zone only when the exchange asks for them; the lambda holds input by
  // reference, which stays alive until finish returns.
  WholeImageSource images(
      [&](int z) { return std::optional(EncodePatternImage(input.project, z, ImagePurpose::Upload, true)); });
  ExchangeRun run(out, err);
  // For --zone 3 the upload runs from zone 2 to zone 2; with --all it runs from 0 to the model's
  // last upload zone.
  const int last = o.all ? controllerProfile(input.model).lastUploadZone : zone;
  run.exchange.upload({targetOf(o.port, input.model), input.project.blockSize, zone, last, &images});
  return run.finish("upload");
}

}  // namespace hl::cli
