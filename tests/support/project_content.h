#pragma once
// Everything the user can change in a project, copied out so that two
// moments can be compared: the lit stretch of each lamp, the hold times
// that differ from the reset value, and the zone settings.
#include <array>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include "model/project.h"

namespace hl::test {

struct ProjectContent {
  std::map<std::pair<int, int>, std::vector<CellColor>> lamps;  // (zone, lamp) -> frames 0..last lit
  std::map<std::pair<int, int>, FrameTime> frameTimes;         // (zone, frame) -> time
  std::array<ZoneSettings, kZoneSlots> settings{};
  friend bool operator==(const ProjectContent&, const ProjectContent&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ProjectContent& c) {
    std::size_t lit = 0;
    for (const auto& [key, cells] : c.lamps)
      for (CellColor v : cells) lit += v != 0;
    return out << "{" << lit << " lit cells in " << c.lamps.size() << " lamps, " << c.frameTimes.size()
               << " frame times set}";
  }
};

// The whole project, or one zone of it.
inline ProjectContent contentOf(const Project& project, int onlyZone = -1) {
  ProjectContent c;
  for (int zone = 0; zone < kZoneSlots; ++zone) {
    if (onlyZone >= 0 && zone != onlyZone) continue;
    for (int lamp = 0; lamp < kStoreLamps; ++lamp) {
      const int last = project.lastNonZeroFrame(zone, lamp, kStoreFrames);
      if (last < 0) continue;
      std::vector<CellColor> cells(std::size_t(last) + 1);
      project.readCellRun(zone, lamp, 0, last + 1, cells.data());
      c.lamps.emplace(std::make_pair(zone, lamp), std::move(cells));
    }
    for (int frame = 0; frame < kStoreFrames; ++frame)
      if (const FrameTime t = project.frameTime(zone, frame); !(t == kResetFrameTime))
        c.frameTimes.emplace(std::make_pair(zone, frame), t);
    c.settings[std::size_t(zone)] = project.zoneSettings(zone);
  }
  return c;
}

}  // namespace hl::test
