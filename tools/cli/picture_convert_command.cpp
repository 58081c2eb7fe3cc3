// hueloom-cli convert PICTURE OUT: a picture or animated GIF into one zone
// of a pattern file, through the same import as the grid's "导入图片".
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/pattern_file_kinds.h"
#include "editor/picture_import.h"
#include "editor/picture_import_text.h"
#include "formats/conversion_loss.h"
#include "formats/headless_project.h"
#include "formats/project_files.h"
#include "model/controller_profiles.h"
#include "qt/pictures/picture_reader.h"

namespace hl::cli {
namespace {

constexpr const char* kHelp =
    "usage: hueloom-cli convert PICTURE OUT [--model N] [--zone K] [--channels C] [--frames F]\n"
    "                                       [--hold MS]\n"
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
    "Frames past what the model's memory holds are cut with a note; a pattern\n"
    "the output cannot hold whole is refused and nothing is written.\n";

struct Options {
  std::string in, out;
  int model = 0;
  int zone = 0;  // 0-based
  std::optional<int> channels, frames, holdMs;
};

std::string parse(const Arguments& args, Options& options) {
  const SplitArguments split = splitArguments(args, {}, [&](const std::string& arg, const std::string& value) {
    std::optional<int> number;
    if (arg == "--model" || arg == "--zone") {
      const bool model = arg == "--model";
      std::string problem = takeNumber(arg, value, model ? 0 : 1, model ? kModelCount - 1 : kZoneSlots, number);
      if (problem.empty()) (model ? options.model : options.zone) = model ? *number : *number - 1;
      return problem;
    }
    if (arg == "--channels") return takeNumber(arg, value, 1, kMaxLampCount, options.channels);
    if (arg == "--frames") return takeNumber(arg, value, 1, kMaxFrameColumns - kFirstFrameColumn, options.frames);
    // What a frame's two-byte time field holds in milliseconds.
    if (arg == "--hold") return takeNumber(arg, value, 1, kMaxTwoByteValue, options.holdMs);
    return "unknown option " + arg;
  });
  return takeInAndOut(split, "PICTURE and OUT", options.in, options.out);
}

int fail(std::ostream& err, const std::string& message) {
  err << "hueloom-cli convert: " << message << '\n';
  return 1;
}

// Channels by default: what the picture has along the axis that becomes them.
int defaultChannels(const Picture& picture) {
  const PictureFrame& first = picture.frames.front();
  return std::clamp(picture.animated ? first.width : first.height, 1, kMaxLampCount);
}

PatternFileImages imagesFor(PatternFileKind kind, const Project& project, const EncoderInputs& inputs, int zone) {
  switch (kind) {
    case PatternFileKind::AllZones:
      return encodeAllZonesFile(project, inputs);
    case PatternFileKind::OneZone:
      return encodeOneZoneFile(project, inputs, zone);
    case PatternFileKind::Export:
      break;
  }
  return encodeExportFile(project, inputs, zone);
}

}  // namespace

bool isPictureFile(const std::string& path) {
  for (const char* extension : {".png", ".jpg", ".jpeg", ".bmp", ".gif", ".webp"})
    if (hasExtension(path, extension)) return true;
  return false;
}

int convertPictureCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (std::find_if(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; }) !=
      args.end()) {
    out << kHelp;
    return 0;
  }
  Options options;
  if (const std::string problem = parse(args, options); !problem.empty()) return fail(err, problem);
  const PatternFileKind outKind = patternFileKind(options.out);
  if (outKind == PatternFileKind::AllZones && !hasExtension(options.out, std::string(kAllZonesExtension)))
    return fail(err, options.out + ": OUT must end in .Aled, .led or .ZKD");
  const PictureRead read = qt::readPictureFile(options.in);
  if (read.failure != PictureRead::Failure::None) return fail(err, describePictureReadEnglish(read, options.in));
  if (read.picture.frames.empty() || !read.picture.frames.front().wellFormed())
    return fail(err, options.in + ": " + describePictureImportEnglish({PictureProblem::Empty}));

  const int channels = options.channels.value_or(defaultChannels(read.picture));
  Project project;
  prepareHeadlessProject(project, options.model, channels);
  project.currentZone = options.zone;  // the capacity of a SingleBank zone depends on it
  applyHeadlessModel(project, options.model, channels);

  PictureImportRequest request;
  request.zone = options.zone;
  request.extent = {rowOfChannel(channels), project.frameColumns - 1};
  request.levels = project.isSingleColourZone(options.zone);
  request.channels = channels;
  request.frames = options.frames;
  request.holdMs = options.holdMs;
  const PictureImportOutcome outcome = importPicture(project, read.picture, request);
  if (outcome.problem != PictureProblem::None) return fail(err, options.in + ": " + describePictureImportEnglish(outcome));

  const std::vector<int> zones =
      outKind == PatternFileKind::AllZones ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}
      : outKind == PatternFileKind::Export && project.familyMode == FamilyMode::PortPairs
          ? std::vector<int>{options.zone & ~1, options.zone | 1}
          : std::vector<int>{options.zone};
  const ConversionTarget target{options.model, channels, zones};
  if (const auto loss = findConversionLoss(project, target))
    return fail(err, options.in + ": " + describeConversionLossEnglish(*loss, target) + "; nothing written");
  const EncoderInputs inputs = headlessInputs(options.model, channels);
  if (const std::string failure = writePatternFile(options.out, imagesFor(outKind, project, inputs, options.zone));
      !failure.empty())
    return fail(err, options.out + ": " + failure);
  out << describePictureImportEnglish(outcome) << '\n';
  return 0;
}

}  // namespace hl::cli
