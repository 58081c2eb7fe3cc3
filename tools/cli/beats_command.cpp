// hueloom-cli beats AUDIO: the tempo and the beats (or onsets) of a music
// track, for scripts. hueloom-cli frames-from-beats IN OUT AUDIO: a zone's
// hold times set so that its frames end on the track's beats, as the
// window's "按节拍分帧" sets them.
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "audio/audio_track.h"
#include "audio/beat_analysis.h"
#include "cli/commands.h"
#include "cli/convert_output.h"
#include "cli/options.h"
#include "cli/pattern_input.h"
#include "editor/beat_frames.h"
#include "formats/headless_project.h"
#include "formats/pattern_image.h"

namespace hl::cli {
namespace {

constexpr const char* kBeatsHelp =
    "usage: hueloom-cli beats AUDIO [--onsets]\n"
    "\n"
    "Reads the music track AUDIO (WAV, FLAC, Ogg Vorbis or MP3) and prints a\n"
    "first line TEMPO CONFIDENCE (beats a minute with one decimal, 0.0 when no\n"
    "tempo was found; confidence 0..1 with two), then the beat times, or with\n"
    "--onsets the onset times, in whole milliseconds from the track's start,\n"
    "one a line.\n";

constexpr const char* kFramesHelp =
    "usage: hueloom-cli frames-from-beats IN OUT AUDIO [--zone K] [--from F] [--every K] [--onsets]\n"
    "\n"
    "Reads the pattern file IN (.Aled, .led or a working-pattern file) and sets\n"
    "the hold times of zone K so that, the track AUDIO starting with the zone's\n"
    "first frame, frame F keeps its start and ends on the first beat after it,\n"
    "and each later frame ends on the next beat, up to the zone's last lit frame\n"
    "or the track's end; then writes OUT (.Aled, .led or .ZKD). Nothing is split\n"
    "or merged; every boundary lies within 1 ms of its beat.\n"
    "\n"
    "  --zone K   zone 1-10 (default 1; a .led holds one zone)\n"
    "  --from F   the first frame to set, from 1 (default 1)\n"
    "  --every K  every K-th beat, 1-64 (default 1)\n"
    "  --onsets   the track's onsets in place of its beats\n"
    "A track or pattern that cannot be read, or no frame to set, is refused and\n"
    "nothing is written.\n";

// The tempo gets one decimal and the confidence two, e.g. 120.04 and 0.876 give "120.0 0.88";
// snprintf cuts anything past the 64-byte buffer.
std::string tempoLine(const audio::BeatAnalysis& beats) {
  char line[64];
  std::snprintf(line, sizeof line, "%.1f %.2f", beats.tempoBpm, beats.confidence);
  return line;
}

// After parsing, zone and from are 0-based because the table below subtracts 1 from each, while
// every keeps the number as given.
struct FramesOptions {
  std::string in, out, audio;
  int zone = 0, from = 0, every = 1;
  bool onsets = false;
};

std::string parseFrames(const Arguments& args, FramesOptions& options) {
  // --onsets is named as an option without a value, and the callback sets the flag as soon as it
  // sees it.
  const SplitArguments split = splitArguments(args, {"--onsets"}, [&](const std::string& arg, const std::string& value) {
    std::optional<int> number;
    if (arg == "--onsets") {
      options.onsets = true;
      return std::string();
    }
    // Each row gives the option's range and the amount taken off before storing: "--zone 3" stores
    // 2, "--from 1" stores 0, "--every 4" stores 4.
    const struct {
      const char* name;
      int low, high;
      int* into;
      int offset;
    } numbers[] = {{"--zone", 1, kZoneSlots, &options.zone, 1},
                   {"--from", 1, kStoreFrames, &options.from, 1},
                   {"--every", 1, 64, &options.every, 0}};
    for (const auto& n : numbers) {
      if (arg != n.name) continue;
      std::string problem = takeNumber(arg, value, n.low, n.high, number);
      // The value is stored only when takeNumber found no problem, so a bad value keeps the
      // default and its message is returned.
      if (problem.empty()) *n.into = *number - n.offset;
      return problem;
    }
    return "unknown option " + arg;
  });
  if (!split.problem.empty()) return split.problem;
  // The three files are positional in the order IN, OUT, AUDIO; any other count is refused.
  if (split.files.size() != 3) return "expected IN, OUT and AUDIO (try --help)";
  options.in = split.files[0];
  options.out = split.files[1];
  options.audio = split.files[2];
  return "";
}

}  // namespace

int beatsCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (helpShown(args, kBeatsHelp, out, HelpOption::Anywhere)) return 0;
  bool onsets = false;
  std::string path;
  // The arguments are walked by hand: any "--" word other than --onsets is refused, as is a second
  // file; each refusal writes its message and returns 1 through the comma operator.
  for (const std::string& arg : args) {
    if (arg == "--onsets") onsets = true;
    else if (arg.rfind("--", 0) == 0) return err << "hueloom-cli beats: unknown option " << arg << '\n', 1;
    else if (path.empty()) path = arg;
    else return err << "hueloom-cli beats: expected one AUDIO (try --help)\n", 1;
  }
  if (path.empty()) return err << "hueloom-cli beats: expected one AUDIO (try --help)\n", 1;
  const audio::AudioRead read = audio::readAudioFile(path);
  if (!read.track) return err << "hueloom-cli beats: " << path << ": " << read.problem << '\n', 1;
  const audio::BeatAnalysis beats = audio::analyseBeats(*read.track);
  out << tempoLine(beats) << '\n';
  // Each time is rounded to the nearest millisecond, halves away from zero, so 1234.5 ms prints as
  // 1235.
  for (double ms : onsets ? beats.onsetsMs : beats.beatsMs) out << std::llround(ms) << '\n';
  return 0;
}

int framesFromBeatsCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (helpShown(args, kFramesHelp, out, HelpOption::Anywhere)) return 0;
  const auto fail = [&err](const std::string& message) {
    err << "hueloom-cli frames-from-beats: " << message << '\n';
    return 1;
  };
  FramesOptions options;
  // OUT is checked before the track and pattern are read, so a bad extension fails without reading
  // either file.
  if (const std::string problem = parseFrames(args, options); !problem.empty()) return fail(problem);
  ConvertOutput output;
  if (const std::string problem = takeConvertOutput(options.out, options.zone, output); !problem.empty())
    return fail(problem);
  const audio::AudioRead read = audio::readAudioFile(options.audio);
  if (!read.track) return fail(options.audio + ": " + read.problem);
  PatternInput input;
  if (const std::string problem = readPatternInput(options.in, options.zone, std::nullopt, std::nullopt, input);
      !problem.empty())
    return fail(problem);
  finishPatternInput(input);
  const audio::BeatAnalysis beats = audio::analyseBeats(*read.track);
  // Frames are set from the beat or onset times of the track, up to the zone's last used frame and
  // the track's length.
  const BeatFramesResult result = setFramesOnBeats(
      input.project, {.zone = options.zone,
                      .fromFrame = options.from,
                      .marksMs = options.onsets ? beats.onsetsMs : beats.beatsMs,
                      .every = options.every,
                      .trackEndMs = read.track->durationMs(),
                      .lastFrame = lastUsedFrame(input.project, options.zone, input.lamps)});
  // When no frame was set, nothing is written; the frame is named 1-based again, and "a" plus "n
  // onset" or " beat" reads "an onset" or "a beat".
  if (result.framesSet == 0)
    return fail("no frame from " + std::to_string(options.from + 1) + " on can end on a " +
                (options.onsets ? "n onset" : " beat") + " of the track; nothing written");
  // The output is encoded with the default colour order, since this command has no --order option.
  const EncoderInputs inputs = headlessInputs(input.model, input.lamps, static_cast<int>(kDefaultColourOrder),
                                              input.pixelChip);
  if (const std::string failure = writeConvertOutput(input.project, inputs, output); !failure.empty())
    return fail(failure);
  // The count is printed only after OUT was written.
  out << result.framesSet << " hold times set\n";
  return 0;
}

}  // namespace hl::cli
