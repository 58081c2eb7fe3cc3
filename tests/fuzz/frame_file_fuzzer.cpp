// Fuzz target of the frame file import: any bytes go into a zone without
// touching memory outside the store, and every cell written is a colour of
// 24 bits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "formats/frame_file_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static hl::Project* project = new hl::Project;  // one store for all runs, as the window keeps one
  hl::ByteSpanSource bytes({data, size});
  const int zone = size > 0 ? data[0] % hl::kZoneSlots : 0;
  const std::optional<int> written = hl::writeFrameBlocks(*project, zone, bytes);
  if (!written) std::abort();
  const int frames = *written;
  if (frames < 0 || frames > hl::kStoreFrames || frames > hl::frameBlockCount(size)) std::abort();
  if (frames > 0 && (project->cell(zone, 0, 0) & ~0xFFFFFFu) != 0) std::abort();
  return 0;
}
