#pragma once
// The pattern image encoder: the byte image of one zone that is both the
// upload payload and the content of every pattern file (layout in
// image_layout.h).
#include <cstdint>
#include <vector>

#include "formats/image_layout.h"
#include "model/project.h"

namespace hl {

enum class ImagePurpose {
  File,    // colour bytes in kFileColourOrder; zones never merged
  Upload,  // colour bytes in the chosen colour order; port pairs merged when asked
};

// Window-wide values the encoder reads besides the project.
struct EncoderInputs {
  int lampCount = 1;                              // 1..1024
  int model = 0;                                  // controller model 0..15
  ColourOrder colourOrder = kDefaultColourOrder;  // of upload images
  int pixelChip = -1;  // into kPixelChips, -1 none; written for a model with a chip choice only
};

using PatternImage = std::vector<std::uint8_t>;

// Encodes zone 0..9. The image length is the size of the result.
PatternImage EncodePatternImage(const Project& project, const EncoderInputs& inputs, int zone, ImagePurpose purpose,
                                bool mergePortPairs);

// Rows of a zone the encoder writes, from kFirstChannelRow on: one colour per
// lamp, or in a single-colour zone one brightness level per channel (three
// channels per lamp, or the three of a SingleBank zone).
int encodedChannelRows(FamilyMode mode, int zone, int lampCount);

// Highest store column of the zone holding a non-black cell, or 0.
int FindLastUsedColumn(const Project& project, int zone, int lampCount);

// True when some zone has a non-black cell in its second frame or later.
bool HasAnyPattern(const Project& project, int lampCount);

}  // namespace hl
