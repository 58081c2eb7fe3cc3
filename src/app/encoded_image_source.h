#pragma once
// A zone's upload image encoded as its packets fall due: the exchange reads
// the image a packet at a time, and only the records a read covers are
// encoded, into a small buffer kept between reads. A 61 MB zone is never
// held whole, and no turn of the window's thread encodes more than a block
// of records.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "formats/pattern_image.h"
#include "link/exchange_request.h"

namespace hl {

class EncodedImageSource final : public ZoneImageSource {
 public:
  // Makes the encoder of a zone's image, or nullopt when it cannot be made.
  // The project the encoder reads must not change until the zone ends.
  using Maker = std::function<std::optional<PatternImageEncoder>(int zone)>;
  explicit EncodedImageSource(Maker make) : make_(std::move(make)) {}

  // The length comes from the encoder's record count and size; no record is
  // encoded yet.
  std::optional<std::size_t> beginZone(int zone) override;
  // Reads may come in any order (a packet sent again goes back); a read
  // outside the buffered records encodes the block starting at the record
  // that holds its first byte.
  void read(std::size_t offset, std::span<std::uint8_t> out) override;
  void endZone() override;

  // Records encoded into the buffer at a time, at most.
  static constexpr int kBlockRecords = 64;

 private:
  // Fills the buffer with the block of records from record first on.
  void encodeBlock(int first);

  Maker make_;
  std::optional<PatternImageEncoder> encoder_;
  std::array<std::uint8_t, kImageHeaderBytes> header_{};
  std::vector<std::uint8_t> block_;  // records blockFirst_.. blockFirst_ + blockCount_ - 1
  int blockFirst_ = 0;
  int blockCount_ = 0;
};

}  // namespace hl
