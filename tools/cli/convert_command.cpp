// hueloom-cli convert IN OUT: reads a pattern file into a project and
// writes it out again by the extension of OUT, through the same encoder,
// reader and pattern files as the window's buttons. A conversion that would
// lose a lit cell is refused before anything is written.
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/convert_output.h"
#include "cli/foreign_input.h"
#include "cli/options.h"
#include "cli/pattern_input.h"
#include "cli/spreadsheet_input.h"
#include "formats/spreadsheet_import.h"
#include "formats/conversion_loss.h"
#include "formats/headless_project.h"
#include "model/colour_text.h"
#include "model/controller_profiles.h"

namespace hl::cli {
namespace {

constexpr const char* kHelp =
    "usage: hueloom-cli convert IN OUT [--model N] [--lamps N] [--order ORDER] [--zone K]\n"
    "                               [--colour RRGGBB] [--frames F] [--channels C]\n"
    "\n"
    "Reads the pattern file IN (.Aled or a working-pattern file: ten zones; .led:\n"
    "one zone, read into zone K; a foreign frame file .Dat or its .cfg, or a text\n"
    "channel list .txt: read into zone K; a workbook .xls or .xlsx: the cell fills\n"
    "of its first sheet from A1 into channel 1, frame 1 of zone K) and writes OUT\n"
    "by its extension:\n"
    "  .Aled  all ten zones, file images\n"
    "  .led   zone K, file image\n"
    "  .ZKD   zone K as the controller loads it: colours in ORDER, and for a\n"
    "         PortPairs model both ports of the pair merged\n"
    "\n"
    "  --model N    controller model 0-15 (default: the model byte of IN's first image)\n"
    "  --lamps N    lamp count 1-1024 (default: the widest image of IN, channel bytes / 3)\n"
    "  --order O    RGB, RBG, GRB, GBR, BGR or BRG (default BRG)\n"
    "  --zone K     zone 1-10 (default 1)\n"
    "  --colour C   lamp colour of a .txt list as RRGGBB (default FFFFFF)\n"
    "  --frames F   workbook columns to read, 1-250 (default 250)\n"
    "  --channels C workbook rows to read, 1-1024 (default --lamps, else 1024)\n"
    "A foreign input has no model byte: --model defaults to 0 and --lamps to its\n"
    "highest lit channel.\n"
    "A workbook's rows past --lamps and columns past the frames the model's\n"
    "memory holds are cut with a note; a single-colour zone of the model takes\n"
    "the brightness of each fill as its level.\n"
    "A conversion that would drop a lit lamp, channel or frame, or turn a zone's\n"
    "colours into brightness levels or back, is refused and nothing is written.\n"
    "A .ZKD cannot be read: it holds an upload image. The settings and working\n"
    "pattern of the window are never read or written.\n"
    "A picture as IN: see hueloom-cli convert PICTURE.png --help.\n";

struct Options {
  std::string in, out;
  std::optional<int> model, lamps;
  ColourOrder order = kDefaultColourOrder;
  int zone = 0;  // 0-based
  CellColor colour = 0xFFFFFF;
  int frames = int(kMaxImportFrames);
  std::optional<int> channels;
};

// Parses the arguments; gives the problem in words when they are bad.
std::string parse(const Arguments& args, Options& options) {
  const SplitArguments split = splitArguments(args, {}, [&](const std::string& arg, const std::string& value) {
    std::optional<int> number;
    if (arg == "--model") return takeNumber(arg, value, 0, kModelCount - 1, options.model);
    if (arg == "--lamps") return takeNumber(arg, value, 1, kMaxLampCount, options.lamps);
    if (arg == "--channels") return takeNumber(arg, value, 1, kMaxLampCount, options.channels);
    if (arg == "--zone" || arg == "--frames") {
      const bool zone = arg == "--zone";
      std::string problem = takeNumber(arg, value, 1, zone ? kZoneSlots : int(kMaxImportFrames), number);
      if (problem.empty()) (zone ? options.zone : options.frames) = zone ? *number - 1 : *number;
      return problem;
    }
    if (arg == "--colour") {
      const auto colour = colourOfHexText(value);
      if (!colour) return "--colour must be six hexadecimal digits RRGGBB, not '" + value + "'";
      options.colour = *colour;
      return std::string();
    }
    if (arg == "--order") {
      const auto order = colourOrderNamed(value);
      if (!order) return "--order must be " + colourOrderNameList() + ", not '" + value + "'";
      options.order = *order;
      return std::string();
    }
    return "unknown option " + arg;
  });
  return takeInAndOut(split, "IN and OUT", options.in, options.out);
}

// Writes the converted project to OUT; gives the exit status.
int writeConverted(const Project& project, const EncoderInputs& inputs, const ConvertOutput& output,
                   std::ostream& err) {
  if (const std::string failure = writeConvertOutput(project, inputs, output); !failure.empty())
    return convertFailed(err, failure);
  return 0;
}

// Reads an input made outside the system into zone K; gives "" or the problem,
// and leaves the project's family the one its cells were written for.
using ImportedInput = std::function<std::string(Project& project)>;

// A frame file, text list or workbook read into zone K of an empty pattern,
// held to the same refusal of lost lit cells as a pattern file.
int convertImported(const Options& options, const ConvertOutput& output, std::ostream& err, const ImportedInput& read) {
  const int model = options.model.value_or(0);
  Project project;
  prepareHeadlessProject(project, model, options.lamps.value_or(1));
  if (const std::string problem = read(project); !problem.empty()) return convertFailed(err, problem);
  const int lamps = options.lamps.value_or(std::clamp(highestLitChannel(project, options.zone), 1, kMaxLampCount));
  if (const std::string refusal = conversionLossRefusal(project, options.in, model, lamps, output); !refusal.empty())
    return convertFailed(err, refusal);
  applyHeadlessModel(project, model, lamps, 0);
  return writeConverted(project, headlessInputs(model, lamps, static_cast<int>(options.order)), output, err);
}

}  // namespace

int convertCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && isPictureFile(args[0])) return convertPictureCommand(args, out, err);
  if (helpShown(args, kHelp, out)) return 0;
  Options options;
  if (const std::string problem = parse(args, options); !problem.empty()) return convertFailed(err, problem);
  ConvertOutput output;
  if (const std::string problem = takeConvertOutput(options.out, options.zone, output); !problem.empty())
    return convertFailed(err, problem);
  if (const ForeignInputKind foreign = foreignInputKind(options.in); foreign != ForeignInputKind::None)
    return convertImported(options, output, err, [&](Project& project) {
      const std::string problem = readForeignInput(project, foreign, options.in, options.zone, options.colour);
      // These inputs write colours whatever the model keeps in the zone.
      project.familyMode = FamilyMode::Standard;
      return problem;
    });
  if (isSpreadsheetInput(options.in)) {
    std::string note;
    const int status = convertImported(options, output, err, [&](Project& project) {
      const int channels = options.channels.value_or(options.lamps.value_or(kMaxLampCount));
      return readSpreadsheetInput(project, {options.in, options.zone, options.frames, channels, options.lamps}, note);
    });
    if (status == 0) out << note << '\n';
    return status;
  }
  // Read as the file was written, so each zone keeps its colours or levels;
  // then nothing lit may fall outside what the target writes.
  PatternInput input;
  if (const std::string problem = readPatternInput(options.in, options.zone, options.model, options.lamps, input);
      !problem.empty())
    return convertFailed(err, problem);
  if (const std::string refusal = conversionLossRefusal(input.project, options.in, input.model, input.lamps, output);
      !refusal.empty())
    return convertFailed(err, refusal);
  finishPatternInput(input);
  return writeConverted(input.project,
                        headlessInputs(input.model, input.lamps, static_cast<int>(options.order), input.pixelChip),
                        output, err);
}

}  // namespace hl::cli
