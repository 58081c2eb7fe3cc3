/*
 * Checks, zone by zone, whether converting to a target model and lamp count would drop lit cells.
 * litExtent scans every lamp for the highest lit lamp and the latest lit frame. zoneLoss compares
 * these with the target's profile: first zone kind, then channel rows, then frame capacity. It
 * reports the first check that fails. describeConversionLossEnglish turns a loss into a sentence.
 */
#include "formats/conversion_loss.h"

#include <algorithm>

#include "formats/pattern_image.h"
#include "model/controller_profiles.h"
#include "model/family_rules.h"

namespace hl {
namespace {

// The last lit lamp and frame of a zone, or -1 for a dark zone.
struct LitExtent {
  int lastLamp = -1;
  int lastFrame = -1;
};

LitExtent litExtent(const Project& project, int zone) {
  LitExtent extent;
  for (int lamp = 0; lamp < kStoreLamps; ++lamp) {
    // A negative result means the lamp is dark in this zone, and the lamp is skipped.
    const int frame = project.lastNonZeroFrame(zone, lamp, kStoreFrames);
    if (frame < 0) continue;
    // Lamps ascend, so lastLamp ends as the highest lit lamp. lastFrame is the maximum over all
    // lamps and may belong to a different lamp.
    extent.lastLamp = lamp;
    extent.lastFrame = std::max(extent.lastFrame, frame);
  }
  return extent;
}

std::optional<ConversionLoss> zoneLoss(const Project& source, const ConversionTarget& target, int zone) {
  const LitExtent lit = litExtent(source, zone);
  // A dark zone is never a loss, even when the target's zone kind differs.
  if (lit.lastLamp < 0) return std::nullopt;
  const ControllerProfile& profile = controllerProfile(target.model);
  const bool levels = isSingleColourZone(source.familyMode, zone);
  // A kind mismatch is returned before any row or frame check, since the other counts would not
  // apply to it.
  if (levels != isSingleColourZone(profile.familyMode, zone))
    return ConversionLoss{ConversionLoss::Kind::ZoneKind, zone, levels};

  // Counted from 1. For example, last lit lamp 99 gives channel 100; against 64 rows it is
  // reported as found 100, kept 64.
  const int channel = lit.lastLamp + 1;
  const int rows = encodedChannelRows(profile.familyMode, zone, target.lampCount);
  if (channel > rows) return ConversionLoss{ConversionLoss::Kind::Channels, zone, levels, channel, rows};

  const int frames = frameCapacity(profile.memoryBytes, target.lampCount, profile.familyMode, zone);
  // lastFrame counts from 0. With 500 frames of room, a last lit frame of 500 is a loss, reported
  // as found 501, kept 500.
  if (lit.lastFrame >= frames)
    return ConversionLoss{ConversionLoss::Kind::Frames, zone, levels, lit.lastFrame + 1, frames};
  return std::nullopt;
}

std::string counted(int count, const std::string& word) {
  // Gives "1 lamp" but "3 frames", and "0 frames".
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

}  // namespace

std::optional<ConversionLoss> findConversionLoss(const Project& source, const ConversionTarget& target) {
  // Zones that fail isZone are skipped rather than reported.
  for (int zone : target.zones)
    if (Project::isZone(zone))
      if (auto loss = zoneLoss(source, target, zone)) return loss;
  return std::nullopt;
}

std::string describeConversionLossEnglish(const ConversionLoss& loss, const ConversionTarget& target) {
  const std::string zone = "zone " + std::to_string(loss.zone + 1);
  const std::string targetText = "model " + std::to_string(target.model) + " with " + counted(target.lampCount, "lamp");
  const std::string channel = loss.levels ? "brightness channel" : "lamp";
  switch (loss.kind) {
    case ConversionLoss::Kind::ZoneKind:
      return loss.levels ? zone + " holds brightness levels, model " + std::to_string(target.model) +
                               " has full-colour lamps there: the levels would be lost"
                         : zone + " holds colours, model " + std::to_string(target.model) +
                               " has single-colour channels there: the colours would be lost";
    case ConversionLoss::Kind::Channels:
      return zone + " lights " + channel + " " + std::to_string(loss.found) + ", " + targetText + " writes only " +
             counted(loss.kept, channel) + ": the rest would be lost";
    case ConversionLoss::Kind::Frames:
      return zone + " lights frame " + std::to_string(loss.found) + ", " + targetText + " holds only " +
             counted(loss.kept, "frame") + ": the rest would be lost";
  }
  // Reached only when kind holds a value outside the enum.
  return zone + " would lose cells";
}

}  // namespace hl
