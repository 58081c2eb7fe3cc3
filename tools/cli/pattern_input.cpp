/*
 * Reads a pattern file for a command in two passes over its blocks. The first pass walks the image
 * headers to settle the model, lamp count and chip. The second prepares a headless project of that
 * size and reads the images into it. finishPatternInput must run afterwards on the same input to
 * apply the model and copy each header's end action into its zone.
 */
#include "cli/pattern_input.h"

#include <algorithm>

#include "cli/pattern_file_kinds.h"
#include "formats/headless_project.h"
#include "formats/image_problem_text.h"
#include "formats/project_files.h"
#include "model/controller_profiles.h"

namespace hl::cli {

std::string readPatternInput(const std::string& path, int zone, std::optional<int> model, std::optional<int> lamps,
                             PatternInput& input) {
  const PatternFileKind kind = patternFileKind(path);
  // Refused by name alone, before the file is opened.
  if (kind == PatternFileKind::Export) return path + ": a .ZKD holds an upload image and cannot be read";

  // Read a block at a time: the largest files are never held whole beside
  // the project they fill.
  PatternFileBlocks file(path);
  if (file.status() != FileRead::Status::Ok) return path + ": " + file.reason();
  // A one-zone file fills zone K. Any other file is read from zone 0 onward.
  input.request = kind == PatternFileKind::OneZone ? PatternReadRequest{PatternReadUse::OneZone, zone}
                                                   : PatternReadRequest{PatternReadUse::AllZones, 0};
  const ImageWalk walk = walkPatternImages(file, imageCountOf(input.request.use), false);
  if (walk.unreadable) return path + ": " + file.reason();
  if (walk.problem) return path + ": " + describeProblemEnglish(*walk.problem);

  const ImageHeader& first = walk.images.front().header;
  // A given model wins over the header byte. Either is refused at kModelCount or above.
  input.model = model.value_or(first.model);
  if (input.model >= kModelCount)
    return path + ": model byte " + std::to_string(input.model) + " names no model; give --model";
  int widest = 0;
  // Integer division per image, e.g. 300 channel bytes give 100 lamps. The widest image decides.
  for (const ImageSpan& image : walk.images) widest = std::max(widest, image.header.channelBytes / 3);
  // The clamp applies only when no lamp count is given, so an image with fewer than 3 channel
  // bytes still gives 1 lamp.
  input.lamps = lamps.value_or(std::clamp(widest, 1, kMaxLampCount));
  input.pixelChip = pixelChipOfFlags(first.chipFlags);

  prepareHeadlessProject(input.project, input.model, input.lamps);
  // The first image decides the family, with the prepared project's family passed as the fallback.
  input.project.familyMode = familyOfImage(first, input.project.familyMode);
  PatternReadResult read = ReadPatternImages(input.project, file, input.request);
  if (read.unreadable) return path + ": " + file.reason() + "; nothing written";
  if (read.problem) return path + ": " + describeProblemEnglish(*read.problem);
  input.headers = std::move(read.headers);
  return {};
}

// Header i goes to zone firstZone + i: zone K for a one-zone file, zones 0 upward otherwise.
void finishPatternInput(PatternInput& input) {
  // Zone index 0 is passed here.
  applyHeadlessModel(input.project, input.model, input.lamps, 0);
  for (std::size_t i = 0; i < input.headers.size(); ++i)
    input.project.zoneSettings(input.request.firstZone + static_cast<int>(i)).endAction = input.headers[i].endAction;
}

}  // namespace hl::cli
