// Fuzz target of the text channel list import: any text is read within its
// line limits, reads the same from its first kChannelListReadBytes bytes
// (all the import reads of a file) as whole, and its values go into a zone
// without touching memory outside the store.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "formats/channel_list_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static hl::Project* project = new hl::Project;  // one store for all runs, as the window keeps one
  const hl::ChannelList list = hl::readChannelList(std::vector<std::uint8_t>(data, data + size));
  if (list.lines.size() > std::size_t(hl::kChannelListMaxLines) || list.values.size() != list.lines.size()) std::abort();
  for (const std::string& line : list.lines)
    if (line.size() >= std::size_t(hl::kChannelListLineLimit)) std::abort();
  if (size > std::size_t(hl::kChannelListReadBytes)) {
    const hl::ChannelList start = hl::readChannelList(std::vector<std::uint8_t>(data, data + hl::kChannelListReadBytes));
    if (start.lines != list.lines || start.longLine != list.longLine || start.linesLeftOver != list.linesLeftOver)
      std::abort();
  }
  const int zone = size > 0 ? data[size - 1] % hl::kZoneSlots : 0;
  const hl::ChannelListOutcome outcome = hl::writeChannelList(*project, zone, list.values, 0x123456, size % 2 == 0);
  if (outcome.frames < 0 || outcome.frames > static_cast<int>(list.values.size()) || outcome.ignoredValues < 0)
    std::abort();
  return 0;
}
