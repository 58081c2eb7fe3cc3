// hueloom-cli fseq FILE OUT.fseq: one zone of a pattern file played as the
// preview plays it, written as a show sequence (FSEQ v2) at a fixed step.
#include <optional>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/pattern_file_kinds.h"
#include "cli/pattern_input.h"
#include "formats/fseq_export.h"
#include "formats/headless_project.h"
#include "model/limits.h"

namespace hl::cli {
namespace {

constexpr const char* kHelp =
    "usage: hueloom-cli fseq FILE OUT.fseq [--zone K] [--step MS] [--compress none|zstd]\n"
    "\n"
    "Writes zone K of the pattern file FILE (.Aled, .led or a working-pattern\n"
    "file) as a show sequence (FSEQ version 2.0): frame 1 to the zone's last lit\n"
    "frame, each held for its hold time, sampled every MS milliseconds. Each\n"
    "lamp is three channels, red, green and blue; a single-colour zone has one\n"
    "channel, its level, per row.\n"
    "\n"
    "  --zone K      zone 1-10 (default 1; a .led holds one zone)\n"
    "  --step MS     time of one sequence frame, 1-255 ms (default 25)\n"
    "  --compress C  zstd (default): blocks of about 1 MiB, each compressed;\n"
    "                none: the channel data as it is\n";

// The zone is kept 0-based; the step is in milliseconds as typed.
struct Options {
  std::string in, out;
  int zone = 0;
  int step = kFseqDefaultStepMs;
  FseqCompression compression = FseqCompression::Zstd;
};

std::string parse(const Arguments& args, Options& options) {
  const SplitArguments split = splitArguments(args, {}, [&](const std::string& arg, const std::string& value) {
    std::optional<int> number;
    // --zone and --step share one takeNumber call with bounds chosen per option. --zone 4 stores 3
    // (range 1..kZoneSlots), while --step 40 stores 40 (range kFseqMinStepMs..kFseqMaxStepMs).
    if (arg == "--zone" || arg == "--step") {
      const bool zone = arg == "--zone";
      std::string problem = takeNumber(arg, value, zone ? 1 : kFseqMinStepMs, zone ? kZoneSlots : kFseqMaxStepMs,
                                       number);
      if (problem.empty()) (zone ? options.zone : options.step) = zone ? *number - 1 : *number;
      return problem;
    }
    if (arg == "--compress") {
      // Only the exact names none and zstd are accepted.
      if (value != "none" && value != "zstd") return "--compress must be none or zstd, not '" + value + "'";
      options.compression = value == "none" ? FseqCompression::None : FseqCompression::Zstd;
      return std::string();
    }
    return "unknown option " + arg;
  });
  // Gives takeInAndOut's result: "" when both paths were found.
  return takeInAndOut(split, "FILE and OUT.fseq", options.in, options.out);
}

int fail(std::ostream& err, const std::string& message) {
  err << "hueloom-cli fseq: " << message << '\n';
  return 1;
}

}  // namespace

int fseqCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (helpShown(args, kHelp, out)) return 0;
  Options options;
  if (const std::string problem = parse(args, options); !problem.empty()) return fail(err, problem);
  // OUT's extension is checked before IN is read, so a wrong OUT fails without reading anything.
  if (!hasExtension(options.out, ".fseq")) return fail(err, options.out + ": OUT must end in .fseq");

  PatternInput input;
  if (std::string problem = readPatternInput(options.in, options.zone, std::nullopt, std::nullopt, input);
      !problem.empty())
    return fail(err, problem);
  // As render: the zone's own capacity bounds its last frame.
  applyHeadlessModel(input.project, input.model, input.lamps, options.zone);

  FseqExportOptions exportOptions;
  exportOptions.stepMs = options.step;
  exportOptions.compression = options.compression;
  // exportFseq writes options.out itself. Its status picks one of the messages below.
  const FseqExportResult result = exportFseq(input.project, options.zone, input.lamps, exportOptions, options.out);
  switch (result.status) {
    // The zone is named 1-based in the message, as it was typed.
    case FseqExportResult::Status::NothingToPlay:
      return fail(err, options.in + ": zone " + std::to_string(options.zone + 1) + ": " + result.reason +
                           "; nothing written");
    case FseqExportResult::Status::BadStep:
    // BadStep and TooLong share one message, which is built from the reason alone.
    case FseqExportResult::Status::TooLong:
      return fail(err, result.reason + "; nothing written");
    case FseqExportResult::Status::WriteFailed:
      return fail(err, options.out + ": " + result.reason);
    case FseqExportResult::Status::Written:
      break;
  }
  // The summary is printed only when the file was written.
  out << "wrote " << result.frames << " frames of " << result.channels << " channels, " << options.step
      << " ms each\n";
  return 0;
}

}  // namespace hl::cli
