#include "app/encoded_image_source.h"

#include <algorithm>

namespace hl {

std::optional<std::size_t> EncodedImageSource::beginZone(int zone) {
  endZone();
  std::optional<PatternImageEncoder> made = make_(zone);
  if (!made) return std::nullopt;
  encoder_.emplace(*made);  // the encoder holds the project by reference: built anew, never assigned
  // The header is written now, as a whole image would be: it holds the
  // zone's settings as they are when the zone starts.
  encoder_->writeHeader(header_.data());
  return encoder_->size();
}

void EncodedImageSource::endZone() {
  encoder_.reset();
  blockCount_ = 0;
  // The buffer goes with the zone; the next may have another record size.
  std::vector<std::uint8_t>().swap(block_);
}

void EncodedImageSource::encodeBlock(int first) {
  const std::size_t recordSize = encoder_->recordSize();
  blockFirst_ = first;
  blockCount_ = std::min(kBlockRecords, encoder_->records() - first);
  block_.resize(recordSize * std::size_t(kBlockRecords));
  encoder_->writeRecords(blockFirst_, blockCount_, block_.data());
}

void EncodedImageSource::read(std::size_t offset, std::span<std::uint8_t> out) {
  // Bytes past the image (which the exchange never asks for) are the
  // padding a short packet carries.
  const std::size_t size = encoder_ ? encoder_->size() : 0;
  const std::size_t inside = std::min(out.size(), size - std::min(offset, size));
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(inside), out.end(), std::uint8_t{0xFF});
  out = out.first(inside);
  if (out.empty()) return;  // also without an open zone
  std::size_t at = offset;
  std::size_t done = 0;
  if (at < kImageHeaderBytes && done < out.size()) {
    const std::size_t n = std::min(out.size(), kImageHeaderBytes - at);
    std::copy_n(header_.begin() + static_cast<std::ptrdiff_t>(at), n, out.begin());
    at += n;
    done += n;
  }
  const std::size_t recordSize = encoder_->recordSize();
  while (done < out.size()) {
    const std::size_t inRecords = at - kImageHeaderBytes;
    const int record = static_cast<int>(inRecords / recordSize);
    if (blockCount_ == 0 || record < blockFirst_ || record >= blockFirst_ + blockCount_) encodeBlock(record);
    const std::size_t blockStart = std::size_t(blockFirst_) * recordSize;
    const std::size_t blockEnd = blockStart + std::size_t(blockCount_) * recordSize;
    const std::size_t n = std::min(out.size() - done, blockEnd - inRecords);
    std::copy_n(block_.begin() + static_cast<std::ptrdiff_t>(inRecords - blockStart), n,
                out.begin() + static_cast<std::ptrdiff_t>(done));
    at += n;
    done += n;
  }
}

}  // namespace hl
