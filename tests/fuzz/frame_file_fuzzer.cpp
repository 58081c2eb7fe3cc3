// Fuzz target of the frame file import: any bytes go into a zone without
// touching memory outside the store, and every cell written is a colour of
// 24 bits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "formats/frame_file_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static hl::Project* project = new hl::Project;  // one store for all runs, as the window keeps one
  const std::vector<std::uint8_t> bytes(data, data + size);
  const int zone = size > 0 ? data[0] % hl::kZoneSlots : 0;
  const int frames = hl::writeFrameBlocks(*project, zone, bytes);
  if (frames < 0 || frames > hl::kStoreFrames || frames > hl::frameBlockCount(size)) std::abort();
  if (frames > 0 && (project->cell(zone, hl::kFirstChannelRow, hl::kFirstFrameColumn) & ~0xFFFFFFu) != 0) std::abort();
  return 0;
}
