// hueloom-cli convert PICTURE OUT: a picture or animated GIF into one zone
// of a pattern file, through the same import as the grid's "导入图片".
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/convert_output.h"
#include "cli/layout_option.h"
#include "cli/options.h"
#include "cli/pattern_file_kinds.h"
#include "editor/picture_import.h"
#include "editor/picture_import_text.h"
#include "editor/picture_layout_import.h"
#include "formats/headless_project.h"
#include "layout/printed_grid.h"
#include "model/controller_profiles.h"
#include "qt/pictures/picture_reader.h"

namespace hl::cli {
namespace {

// Printed when --help or -h appears anywhere, since the first argument is the picture.
constexpr const char* kHelp =
    "usage: hueloom-cli convert PICTURE OUT [--model N] [--zone K] [--channels C] [--frames F]\n"
    "                                       [--hold MS] [--layout L]\n"
    "\n"
    "Imports a picture (.png, .jpg, .jpeg, .bmp, .gif, .webp) into zone K of an\n"
    "empty pattern and writes OUT (.Aled, .led or .ZKD) as convert does.\n"
    "A still picture's pixel columns become frames and its rows channels, scaled\n"
    "smoothly to C channels with its aspect kept, or to F frames when given.\n"
    "Each frame of an animated picture becomes one frame: its first pixel row,\n"
    "scaled to C channels, and its delay the frame's hold time in ms.\n"
    "\n"
    "  --model N     controller model 0-15 (default 0); its single-colour zones\n"
    "                take the picture's brightness as levels\n"
    "  --zone K      zone 1-10 (default 1)\n"
    "  --channels C  channels 1-1024 (default: a still picture's height, an\n"
    "                animated picture's width, at most 1024)\n"
    "  --frames F    a still picture's width in frames; the first F frames of\n"
    "                an animated picture\n"
    "  --hold MS     hold time of every frame in milliseconds (1-65535) instead\n"
    "                of the animated picture's delays\n"
    "  --layout L    the lamps as they hang, from the layout file L: each lamp\n"
    "                takes the colour of the picture over it (the picture fitted\n"
    "                to the layout, aspect kept); a still picture makes frame 1,\n"
    "                an animated one a frame per picture frame. The lamp count is\n"
    "                the layout's; not with --channels or --frames\n"
    "Frames past what the model's memory holds are cut with a note; a pattern\n"
    "the output cannot hold whole is refused and nothing is written.\n";

// Unset optionals mean the picture decides: channels from defaultChannels, and frames and hold
// times from the import.
struct Options {
  std::string in, out;
  int model = 0;
  int zone = 0;  // 0-based
  std::optional<int> channels, frames, holdMs;
  std::optional<std::string> layout;
};

// An empty flag list means every option takes a value. The first bad option ends reading with its
// message.
std::string parse(const Arguments& args, Options& options) {
  const SplitArguments split = splitArguments(args, {}, [&](const std::string& arg, const std::string& value) {
    std::optional<int> number;
    if (arg == "--model" || arg == "--zone") {
      const bool model = arg == "--model";
      // Model is taken as given in 0 to kModelCount - 1. Zone is taken as 1 to kZoneSlots and
      // stored 0-based, so --zone 3 becomes 2.
      std::string problem = takeNumber(arg, value, model ? 0 : 1, model ? kModelCount - 1 : kZoneSlots, number);
      // Only a valid number is stored. On a problem the earlier value stays.
      if (problem.empty()) (model ? options.model : options.zone) = model ? *number : *number - 1;
      return problem;
    }
    if (arg == "--channels") return takeNumber(arg, value, 1, kMaxLampCount, options.channels);
    if (arg == "--frames") return takeNumber(arg, value, 1, kMaxFrames, options.frames);
    // What a frame's two-byte time field holds in milliseconds.
    if (arg == "--hold") return takeNumber(arg, value, 1, kMaxTwoByteValue, options.holdMs);
    if (arg == "--layout") {
      options.layout = value;
      return std::string();
    }
    return "unknown option " + arg;
  });
  // Checked before the split's own problem and the file count, so this message wins over either.
  if (options.layout && (options.channels || options.frames))
    return std::string("--layout gives the lamps: --channels and --frames cannot be given with it");
  return takeInAndOut(split, "PICTURE and OUT", options.in, options.out);
}

// Channels by default: what the picture has along the axis that becomes them.
int defaultChannels(const Picture& picture) {
  // An animated picture's first frame width, or a still picture's height, clamped to 1 to
  // kMaxLampCount. For example, a still 40 x 12 picture gives 12 channels.
  const PictureFrame& first = picture.frames.front();
  return std::clamp(picture.animated ? first.width : first.height, 1, kMaxLampCount);
}

}  // namespace

// True for the six extensions the help lists, tried in turn.
bool isPictureFile(const std::string& path) {
  for (const char* extension : {".png", ".jpg", ".jpeg", ".bmp", ".gif", ".webp"})
    if (hasExtension(path, extension)) return true;
  return false;
}

// Parse, check OUT, read the picture, pick the channel count, import into a headless project,
// refuse a lossy result, then write. Each failure goes through convertFailed. On success the
// import summary is printed.
int convertPictureCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (helpShown(args, kHelp, out, HelpOption::Anywhere)) return 0;
  Options options;
  if (const std::string problem = parse(args, options); !problem.empty()) return convertFailed(err, problem);
  ConvertOutput output;
  // OUT and the zone are checked before the picture is read, so a bad OUT fails early.
  if (const std::string problem = takeConvertOutput(options.out, options.zone, output); !problem.empty())
    return convertFailed(err, problem);
  const PictureRead read = qt::readPictureFile(options.in);
  if (read.failure != PictureRead::Failure::None) return convertFailed(err, describePictureReadEnglish(read, options.in));
  // A picture with no frames, or whose first frame is not well formed, is refused as empty.
  if (read.picture.frames.empty() || !read.picture.frames.front().wellFormed())
    return convertFailed(err, options.in + ": " + describePictureImportEnglish({PictureProblem::Empty}));

  std::optional<Layout> layout;
  // An empty pattern path means no sidecar is looked up: only --layout gives a layout.
  if (const std::string problem = readLayoutOption(options.layout, {}, layout); !problem.empty())
    return convertFailed(err, problem);
  // With a layout its lamp count, capped to kMaxLampCount, replaces --channels, which parse
  // already refused alongside it.
  const int channels = layout ? std::min(layout->lampCount(), kMaxLampCount)
                              : options.channels.value_or(defaultChannels(read.picture));
  Project project;
  prepareHeadlessProject(project, options.model, channels);
  // The capacity of a SingleBank zone depends on the zone.
  applyHeadlessModel(project, options.model, channels, options.zone);

  // Single-colour zones take levels rather than colours, as the help describes.
  const bool levels = project.isSingleColourZone(options.zone);
  PictureImportOutcome outcome;
  if (layout) {
    outcome = importPictureThroughLayout(project, read.picture, lampGeometry(*layout),
                                         {options.zone, 0, project.maxFrames, levels, options.holdMs});
  } else {
    PictureImportRequest request;
    request.zone = options.zone;
    request.zoneLamps = channels;
    request.zoneFrames = project.maxFrames;
    request.levels = levels;
    request.channels = channels;
    request.frames = options.frames;
    request.holdMs = options.holdMs;
    outcome = importPicture(project, read.picture, request);
  }
  if (outcome.problem != PictureProblem::None) return convertFailed(err, options.in + ": " + describePictureImportEnglish(outcome));

  // Checked before writing, so a refused pattern writes nothing.
  if (const std::string refusal = conversionLossRefusal(project, options.in, options.model, channels, output);
      !refusal.empty())
    return convertFailed(err, refusal);
  if (const std::string failure = writeConvertOutput(project, headlessInputs(options.model, channels), output);
      !failure.empty())
    return convertFailed(err, failure);
  out << describePictureImportEnglish(outcome) << '\n';
  return 0;
}

}  // namespace hl::cli
