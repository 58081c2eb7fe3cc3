#pragma once
// Smooth scaling of a picture frame to a size of cells, down the columns,
// then along the rows: shrinking averages the source pixels each cell
// covers (by how much of each it covers), enlarging interpolates linearly
// between neighbours. A frame kept at its own size comes back unchanged.
#include <cstdint>
#include <vector>

#include "formats/picture.h"

namespace hl {

// Colours laid over black (a cell colour each, red in bits 0-7), row by row.
struct ScaledColours {
  int width = 0;
  int height = 0;
  std::vector<std::int32_t> colours;
  std::int32_t at(int x, int y) const { return colours[static_cast<std::size_t>(y) * width + x]; }
};

// The frame scaled to outWidth x outHeight, of which only the left
// keepColumns columns are computed, so a picture scaled far wider than
// anything can hold costs only what is kept. Needs a well-formed frame,
// outWidth and outHeight of at least 1 and keepColumns in 1..outWidth.
ScaledColours scaleFrame(const PictureFrame& frame, long long outWidth, int outHeight, int keepColumns);

}  // namespace hl
