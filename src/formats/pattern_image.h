#pragma once
// The pattern image encoder: the byte image of one zone that is both the
// upload payload and the content of every pattern file (layout in
// image_layout.h).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/image_layout.h"
#include "model/project.h"

namespace hl {

enum class ImagePurpose {
  File,    // colour bytes in kFileColourOrder; zones never merged
  Upload,  // colour bytes in the chosen colour order; port pairs merged when asked
};

// The pattern's facts the encoder reads besides the cells: the project's own
// (Project::pattern), or others given, as a conversion to another model does.
using EncoderInputs = PatternSettings;

using PatternImage = std::vector<std::uint8_t>;

// Encodes zone 0..9. The image length is the size of the result; a zone
// outside 0..9 gives no bytes.
PatternImage EncodePatternImage(const Project& project, const EncoderInputs& inputs, int zone, ImagePurpose purpose,
                                bool mergePortPairs);
// The same with the project's own facts.
PatternImage EncodePatternImage(const Project& project, int zone, ImagePurpose purpose, bool mergePortPairs);

// The same image encoded piece by piece: the header, then records in any
// blocks, so that a file can be written through a small buffer instead of
// holding the whole image. The project must not change while it is used.
class PatternImageEncoder {
 public:
  PatternImageEncoder(const Project& project, const EncoderInputs& inputs, int zone, ImagePurpose purpose,
                      bool mergePortPairs);

  // Bytes of the whole image; 0 for a zone outside 0..9.
  std::size_t size() const noexcept { return valid_ ? kImageHeaderBytes + recordSize_ * std::size_t(records_) : 0; }
  std::size_t recordSize() const noexcept { return recordSize_; }
  int records() const noexcept { return records_; }

  // kImageHeaderBytes bytes into out.
  void writeHeader(std::uint8_t* out) const;
  // Records first..first+count-1 (from 0) into out, recordSize() bytes each.
  void writeRecords(int first, int count, std::uint8_t* out) const;
  // The whole image at once.
  PatternImage image() const;

  // What one zone contributes to each record.
  struct Share {
    bool levels = false;  // one brightness byte per row instead of a colour triple
    int rows = 0;         // rows encoded, from lamp 0 on
    int bytes = 0;        // colour bytes per record (the channel-bytes field)
  };

 private:
  const Project& project_;
  EncoderInputs inputs_;
  bool valid_ = false;
  bool merged_ = false;
  int zone_ = 0;
  ColourOrder order_ = kFileColourOrder;
  Share share_, pairShare_;
  std::size_t recordSize_ = 0;
  int records_ = 0;
};

// Rows of a zone the encoder writes, from lamp 0 on: one colour per
// lamp, or in a single-colour zone one brightness level per channel (three
// channels per lamp, or the three of a SingleBank zone).
int encodedChannelRows(FamilyMode mode, int zone, int lampCount);

// The zone's last frame holding a non-black cell, or -1.
int lastUsedFrame(const Project& project, int zone, int lampCount);

// True when some zone has a non-black cell in its second frame or later.
bool HasAnyPattern(const Project& project, int lampCount);

}  // namespace hl
