/*
 * Turns OUT's extension into a ConvertOutput, checks a conversion for lost lit cells against the
 * zones that output will hold, and writes the file by its kind. takeConvertOutput must fill the
 * ConvertOutput before the other calls, which read its kind and zone. Each failure comes back as
 * one line prefixed with a path, IN for a refusal and OUT for a write.
 */
#include "cli/convert_output.h"

#include <ostream>
#include <vector>

#include "formats/conversion_loss.h"
#include "formats/project_files.h"
#include "model/controller_profiles.h"

namespace hl::cli {
namespace {

// Zones the output file holds: a .ZKD of a PortPairs model carries both
// ports of the pair, as the encoder merges them.
std::vector<int> zonesWritten(const ConvertOutput& output, FamilyMode mode) {
  // A whole-pattern file holds all ten zones, so the loss check covers every zone.
  if (output.kind == PatternFileKind::AllZones) return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // The pair is the even zone and the odd zone after it: zone 5 gives {4, 5}, zone 2 gives {2, 3}.
  if (output.kind == PatternFileKind::Export && mode == FamilyMode::PortPairs)
    return {output.zone & ~1, output.zone | 1};
  return {output.zone};
}

std::string writeFile(const Project& project, const EncoderInputs& inputs, const ConvertOutput& output) {
  switch (output.kind) {
    case PatternFileKind::AllZones:
      return writeAllZonesFile(output.path, project, inputs);
    case PatternFileKind::OneZone:
      return writeOneZoneFile(output.path, project, inputs, output.zone);
    case PatternFileKind::Export:
      break;
  }
  // Export breaks out of the switch and is written here.
  return writeExportFile(output.path, project, inputs, output.zone);
}

}  // namespace

int convertFailed(std::ostream& err, const std::string& message) {
  err << "hueloom-cli convert: " << message << '\n';
  return 1;
}

std::string takeConvertOutput(const std::string& path, int zone, ConvertOutput& output) {
  output = {path, patternFileKind(path), zone};
  // A path that comes back as AllZones without the .Aled extension is refused, so OUT must be one
  // of the three kinds.
  if (output.kind == PatternFileKind::AllZones && !hasExtension(path, std::string(kAllZonesExtension)))
    return path + ": OUT must end in .Aled, .led or .ZKD";
  return {};
}

std::string conversionLossRefusal(const Project& project, const std::string& in, int model, int lamps,
                                  const ConvertOutput& output) {
  // The zones checked depend on the model's family mode, which decides whether a .ZKD merges a
  // pair of zones.
  const ConversionTarget target{model, lamps, zonesWritten(output, controllerProfile(model).familyMode)};
  const auto loss = findConversionLoss(project, target);
  if (!loss) return {};
  return in + ": " + describeConversionLossEnglish(*loss, target) + "; nothing written";
}

std::string writeConvertOutput(const Project& project, const EncoderInputs& inputs, const ConvertOutput& output) {
  const std::string failure = writeFile(project, inputs, output);
  // An empty result stays empty; a failure is prefixed with OUT's path.
  return failure.empty() ? failure : output.path + ": " + failure;
}

}  // namespace hl::cli
