#pragma once
// A pattern file read for a command: .Aled or a working-pattern file (ten
// zones) or .led (one zone, read into zone K), a block at a time, through the
// same reader as the window's opens.
#include <optional>
#include <string>
#include <vector>

#include "formats/image_layout.h"
#include "formats/pattern_reader.h"
#include "model/project.h"

namespace hl::cli {

struct PatternInput {
  // Read as the file was written: each zone keeps its colours or levels,
  // whatever model it is written for next.
  Project project;
  int model = 0;       // the model given, else the first image's model byte
  int lamps = 1;       // the lamp count given, else the widest image's channel bytes / 3
  int pixelChip = -1;  // of the first image's chip flags: an index into kPixelChips or -1
  PatternReadRequest request;        // the zones read: all ten, or zone K of a .led
  std::vector<ImageHeader> headers;  // of the images read, in order
};

// Reads the pattern file at path into input; zone is K, 0-based, where a .led
// goes. Gives "" or the problem as the commands print it, "PATH: ...": a
// .ZKD refused, a file that cannot be read, the first problem of its bytes,
// or a model byte that names no model when no model is given. After a
// problem, input holds nothing to use.
std::string readPatternInput(const std::string& path, int zone, std::optional<int> model, std::optional<int> lamps,
                             PatternInput& input);

// Makes the project read the one for input.model and input.lamps: the model's
// family, memory and grid capacity. Each zone read takes its header's end
// action byte as it stands, one the reader leaves out included: a command
// has only the file, so its bytes travel with its images.
void finishPatternInput(PatternInput& input);

}  // namespace hl::cli
