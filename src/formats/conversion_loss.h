#pragma once
// What converting a pattern for another controller model or lamp count would
// lose. The encoder writes each zone by the target's family, lamp count and
// memory and silently leaves out lit cells it has no room for, so a
// conversion that would drop one is refused rather than written.
//
// Only lit cells count: a dark zone may change between colours and levels,
// and dark channels or frames past the target's room are no loss.
#include <optional>
#include <string>
#include <vector>

#include "model/project.h"

namespace hl {

// The model and lamp count a pattern is converted for, and the zones the
// converted file holds.
struct ConversionTarget {
  int model = 0;
  int lampCount = 1;
  std::vector<int> zones;
};

struct ConversionLoss {
  enum class Kind {
    ZoneKind,  // a lit zone would change between colours and brightness levels
    Channels,  // a lit channel past the rows the target writes
    Frames,    // a lit frame past the frames the target's memory holds
  };
  Kind kind = Kind::ZoneKind;
  int zone = 0;         // 0-based
  bool levels = false;  // the zone holds brightness levels in the source
  int found = 0;        // Channels: the highest lit channel; Frames: the last lit frame (both from 1)
  int kept = 0;         // Channels, Frames: how many the target writes
};

// The first loss, zone by zone in the order of target.zones. source holds
// the pattern under the family it was written for (source.familyMode).
std::optional<ConversionLoss> findConversionLoss(const Project& source, const ConversionTarget& target);

// The loss in words for the command-line tool: zone (from 1), what it holds
// and what the target keeps.
std::string describeConversionLossEnglish(const ConversionLoss& loss, const ConversionTarget& target);

}  // namespace hl
