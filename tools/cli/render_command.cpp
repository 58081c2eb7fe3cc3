// hueloom-cli render FILE OUT.gif: one zone of a pattern file played as the
// preview plays it, written as an animated GIF.
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/layout_option.h"
#include "cli/options.h"
#include "cli/pattern_file_kinds.h"
#include "editor/preview_export.h"
#include "formats/headless_project.h"
#include "formats/image_problem_text.h"
#include "formats/pattern_reader.h"
#include "formats/project_files.h"
#include "layout/printed_grid.h"
#include "model/controller_profiles.h"
#include "platform/file_bytes.h"

namespace hl::cli {
namespace {

constexpr int kDefaultLampsPerRow = 36;  // the preview's width at start-up
// The upper bound for --scale, whose lower bound is 1.
constexpr int kMaxScale = 16;

// Printed only when the first argument asks for help.
constexpr const char* kHelp =
    "usage: hueloom-cli render FILE OUT.gif [--zone K] [--scale N] [--pixels] [--width W | --layout L]\n"
    "\n"
    "Writes zone K of the pattern file FILE (.Aled, .led or a working-pattern\n"
    "file) as an endlessly looping animated GIF: frame 1 to the zone's last lit\n"
    "frame, each held for its hold time, drawn as the preview's lamps: where\n"
    "the layout places them, or in rows without one.\n"
    "GIF keeps delays in steps of 10 ms; delays below 20 ms are written as 20 ms.\n"
    "\n"
    "  --zone K   zone 1-10 (default 1; a .led holds one zone)\n"
    "  --scale N  every pixel drawn N x N, 1-16 (default 1)\n"
    "  --pixels   one pixel per lamp instead of the preview's lamps\n"
    "  --width W  lamps per row (default 36, at most the lamp count)\n"
    "  --layout L the lamps as they hang, from the layout file L (default: the\n"
    "             layout kept beside FILE in NAME.hueloom.json, if any)\n";

// zone is stored 0-based. width and layout are left unset when not given, so the defaults apply
// later.
struct Options {
  std::string in, out;
  int zone = 0;
  int scale = 1;
  bool pixels = false;
  std::optional<int> width;
  std::optional<std::string> layout;
};

std::string parse(const Arguments& args, Options& options) {
  // --pixels is the one flag, so it is never given a value.
  const SplitArguments split = splitArguments(args, {"--pixels"}, [&](const std::string& arg, const std::string& value) {
    std::optional<int> number;
    if (arg == "--pixels") {
      options.pixels = true;
      return std::string();
    }
    if (arg == "--zone" || arg == "--scale") {
      const bool zone = arg == "--zone";
      // Both take 1 up, to kZoneSlots or kMaxScale. Zone is stored 0-based and scale as given,
      // e.g. --zone 2 becomes 1.
      std::string problem = takeNumber(arg, value, 1, zone ? kZoneSlots : kMaxScale, number);
      if (problem.empty()) (zone ? options.zone : options.scale) = zone ? *number - 1 : *number;
      return problem;
    }
    if (arg == "--width") return takeNumber(arg, value, 1, kMaxLampCount, options.width);
    if (arg == "--layout") {
      options.layout = value;
      return std::string();
    }
    return "unknown option " + arg;
  });
  // Checked before the file count, so this message wins over a missing OUT.
  if (options.width && options.layout) return std::string("--width and --layout cannot be given together");
  return takeInAndOut(split, "FILE and OUT.gif", options.in, options.out);
}

int fail(std::ostream& err, const std::string& message) {
  err << "hueloom-cli render: " << message << '\n';
  return 1;
}

}  // namespace

// Checks the names, walks the pattern's headers for model and lamp count, reads the images into a
// headless project, takes the layout, then exports the zone as a GIF. Gives 0 after "wrote N
// frames" or 1 after one message.
int renderCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (helpShown(args, kHelp, out)) return 0;
  Options options;
  if (const std::string problem = parse(args, options); !problem.empty()) return fail(err, problem);
  const PatternFileKind kind = patternFileKind(options.in);
  if (kind == PatternFileKind::Export) return fail(err, options.in + ": a .ZKD holds an upload image and cannot be read");
  // OUT's extension is checked before FILE is opened.
  if (!hasExtension(options.out, ".gif")) return fail(err, options.out + ": OUT must end in .gif");

  // Read a block at a time: the largest files are never held whole beside
  // the project they fill.
  PatternFileBlocks file(options.in);
  if (file.status() != FileRead::Status::Ok) return fail(err, options.in + ": " + file.reason());
  // Same choice as for any pattern read: zone K for a one-zone file, else all zones from 0.
  const PatternReadRequest request = kind == PatternFileKind::OneZone
                                         ? PatternReadRequest{PatternReadUse::OneZone, options.zone}
                                         : PatternReadRequest{PatternReadUse::AllZones, 0};
  const ImageWalk walk = walkPatternImages(file, imageCountOf(request.use), false);
  if (walk.unreadable) return fail(err, options.in + ": " + file.reason());
  if (walk.problem) return fail(err, options.in + ": " + describeProblemEnglish(*walk.problem));
  const ImageHeader& first = walk.images.front().header;
  const int model = first.model;
  // There is no --model here, so a header byte at kModelCount or above ends the command.
  if (model >= kModelCount) return fail(err, options.in + ": model byte " + std::to_string(model) + " names no model");
  int lamps = 1;
  // Starting at 1 keeps a zero count at 1 lamp. The widest image decides before the cap, e.g. 150
  // and 300 channel bytes give 100 lamps.
  for (const ImageSpan& image : walk.images) lamps = std::max(lamps, image.header.channelBytes / 3);
  lamps = std::min(lamps, kMaxLampCount);

  Project project;
  prepareHeadlessProject(project, model, lamps);
  project.familyMode = familyOfImage(first, project.familyMode);
  const PatternReadResult read = ReadPatternImages(project, file, request);
  if (read.unreadable) return fail(err, options.in + ": " + file.reason());
  if (read.problem) return fail(err, options.in + ": " + describeProblemEnglish(*read.problem));
  std::optional<Layout> layout;
  // Passing FILE lets the sidecar supply the layout when --layout is absent.
  if (const std::string problem = readLayoutOption(options.layout, options.in, layout); !problem.empty())
    return fail(err, problem);

  // The zone's own capacity bounds its last frame (SingleBank zones differ).
  applyHeadlessModel(project, model, lamps, options.zone);

  PreviewRenderOptions render;
  render.lampCount = lamps;
  // Capped to the lamp count, so 20 lamps with the default width draw 20 per row.
  render.lampsPerRow = std::min(options.width.value_or(kDefaultLampsPerRow), lamps);
  render.scale = options.scale;
  render.pixels = options.pixels;
  if (layout) render.layout = lampGeometry(*layout);
  // The GIF runs from frame 1 to this zone's last lit frame.
  const int lastFrame = lastUsedFrame(project, options.zone, lamps);
  const PreviewExportResult result = exportPreviewGif(project, options.zone, lastFrame, render, options.out);
  // Every status is handled. NothingToPlay and WriteFailed each print one message and give 1.
  switch (result.status) {
    case PreviewExportResult::Status::NothingToPlay:
      return fail(err, options.in + ": zone " + std::to_string(options.zone + 1) + " has no lit frame; nothing written");
    case PreviewExportResult::Status::WriteFailed:
      return fail(err, options.out + ": " + result.reason);
    case PreviewExportResult::Status::Written:
      break;
  }
  out << "wrote " << result.frames << " frames\n";
  return 0;
}

}  // namespace hl::cli
