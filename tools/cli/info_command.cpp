// hueloom-cli info FILE: one line per image of a pattern file, then the
// problem the window's import would refuse the file for, if any.
#include <iomanip>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/pattern_file_kinds.h"
#include "platform/file_bytes.h"
#include "formats/image_problem_text.h"
#include "formats/pattern_reader.h"
#include "model/controller_profiles.h"

namespace hl::cli {
namespace {

constexpr const char* kHelp =
    "usage: hueloom-cli info FILE\n"
    "\n"
    "Prints one line per image of a pattern file (.Aled, .led, .ZKD or a\n"
    "working-pattern file), as space-separated name=value fields:\n"
    "  zone          zone of the image in a ten-image file, '-' in a one-image file\n"
    "  channel-bytes colour bytes per frame; lamps = channel-bytes / 3\n"
    "  frames        frame records\n"
    "  times         the five default times with their units\n"
    "  loop          infinite, counted or once; loop-count its count\n"
    "  end           next-zone, keep-last or all-off\n"
    "  model         controller model index; chip the three chip-flag bytes\n"
    "  family        Standard, PortPairs, SingleBank or SingleAlternate\n"
    "A .ZKD of a PortPairs model holds both ports of a pair in each frame.\n"
    "The exit status is 1 when the file is one the window would refuse (cut\n"
    "short, too few images, more rows or frames than a zone holds); the images\n"
    "that could be read are still printed and the problem follows.\n";

// A code with no name prints as "code" followed by its number, for example "code9", so an
// unexpected byte still shows.
std::string codeName(int code, std::initializer_list<std::pair<int, const char*>> names) {
  for (const auto& [value, name] : names)
    if (value == code) return name;
  return "code" + std::to_string(code);
}

// Writes the kDefaultTimeCount entries separated by commas, each as the value followed by its
// unit, such as "500ms".
std::string times(const ImageHeader& h) {
  std::string text;
  for (int k = 0; k < kDefaultTimeCount; ++k) {
    if (k) text += ',';
    text += std::to_string(h.defaultTimes[k].value) +
            codeName(h.defaultTimes[k].unit, {{DefaultTimeUnit::Milliseconds, "ms"},
                                              {DefaultTimeUnit::Seconds, "s"},
                                              {DefaultTimeUnit::Minutes, "min"}});
  }
  return text;
}

// Each flag byte becomes two upper-case hex digits, joined by dots: bytes 1, 171, 0 give
// "01.AB.00". The int cast keeps a byte from printing as a character.
std::string chip(const ImageHeader& h) {
  std::ostringstream text;
  text << std::hex << std::uppercase << std::setfill('0');
  for (std::size_t i = 0; i < kChipFlagBytes; ++i) text << (i ? "." : "") << std::setw(2) << int(h.chipFlags[i]);
  return text.str();
}

// lamps is channel-bytes divided by 3 in whole numbers.
void printImage(std::ostream& out, const ImageHeader& h, const std::string& zone) {
  out << "zone=" << zone << " channel-bytes=" << h.channelBytes << " lamps=" << h.channelBytes / 3
      << " frames=" << h.frameCount << " times=" << times(h) << " loop="
      << codeName(h.loopMode,
                  {{LoopMode::Infinite, "infinite"}, {LoopMode::Counted, "counted"}, {LoopMode::Once, "once"}})
      << " loop-count=" << h.loopCount << " end="
      << codeName(
             h.endAction,
             {{EndAction::NextZone, "next-zone"}, {EndAction::KeepLast, "keep-last"}, {EndAction::AllOff, "all-off"}})
      << " model=" << h.model << " chip=" << chip(h) << " family="
      << codeName(h.familyMode, {{0, "Standard"}, {1, "PortPairs"}, {5, "SingleBank"}, {6, "SingleAlternate"}}) << '\n';
}

// What the window would refuse in a pattern file it reads, checked as its
// imports check it under the family the file was written for; then whatever
// else cuts the images short. The window never reads a .ZKD.
std::optional<ImageProblem> fileProblem(PatternFileKind kind, std::span<const std::uint8_t> bytes,
                                        const ImageWalk& walk) {
  // The import check is skipped for Export files, since the window never reads them. The family
  // comes from the first walked image, with Standard passed to familyOfImage and used when no
  // image was walked. A problem from the import check comes first; otherwise the walk's own
  // problem is given.
  if (kind != PatternFileKind::Export) {
    const PatternReadUse use = kind == PatternFileKind::OneZone ? PatternReadUse::OneZone : PatternReadUse::AllZones;
    const FamilyMode mode =
        walk.images.empty() ? FamilyMode::Standard : familyOfImage(walk.images.front().header, FamilyMode::Standard);
    if (auto problem = checkPatternImages(bytes, PatternReadRequest{use, 0}, mode)) return problem;
  }
  return walk.problem;
}

}  // namespace

int infoCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (helpShown(args, kHelp, out)) return 0;
  if (args.size() != 1) {
    err << "hueloom-cli info: expected one FILE (try --help)\n";
    return 1;
  }
  const std::string& path = args[0];
  const FileRead file = readFileBytes(path);
  if (file.status != FileRead::Status::Ok) {
    err << "hueloom-cli info: " << path << ": " << file.reason << '\n';
    return 1;
  }
  // Only an upload image of a port pair carries two zones per frame.
  const PatternFileKind kind = patternFileKind(path);
  // The size check keeps the read of the family byte within the file. Only an Export file whose
  // byte at kFamilyModeAt is PortPairs is walked as merged.
  const bool merged = kind == PatternFileKind::Export && file.bytes.size() > kFamilyModeAt &&
                      file.bytes[kFamilyModeAt] == static_cast<int>(FamilyMode::PortPairs);
  const ImageWalk walk = walkPatternImages(file.bytes, 0, merged);
  // An all-zones file always numbers its images from 1. Other files number them only when more
  // than one was walked; otherwise the zone prints as "-".
  const bool numbered = kind == PatternFileKind::AllZones || walk.images.size() > 1;
  for (std::size_t i = 0; i < walk.images.size(); ++i)
    printImage(out, walk.images[i].header, numbered ? std::to_string(i + 1) : std::string("-"));
  const std::optional<ImageProblem> problem = fileProblem(kind, file.bytes, walk);
  // Every image that was read has already been printed. An empty walk with no problem still gives
  // exit status 1.
  if (problem || walk.images.empty()) {
    err << "hueloom-cli info: " << path << ": "
        << (problem ? describeProblemEnglish(*problem) : std::string("the file holds no image")) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace hl::cli
