#pragma once
// The channel data of a sequence file on its way to the file: as it is, or
// in blocks of whole frames, each compressed on its own as a zstd frame and
// streamed out as it is made, so that no block is held whole.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/file_bytes.h"

typedef struct ZSTD_CCtx_s ZSTD_CCtx;

namespace hl {

class FseqChannelWriter {
 public:
  // frames in the whole sequence, frameBytes each; compressed blocks hold
  // framesPerBlock frames, the last what is left.
  FseqChannelWriter(ReplacingFileWriter& file, bool compress, std::size_t frameBytes, std::uint32_t framesPerBlock,
                    std::uint32_t frames);
  ~FseqChannelWriter();
  FseqChannelWriter(const FseqChannelWriter&) = delete;
  FseqChannelWriter& operator=(const FseqChannelWriter&) = delete;

  struct Block {
    std::uint32_t firstFrame = 0;
    std::uint64_t bytes = 0;  // compressed
  };

  // Adds the next frame, frameBytes long; false with the reason on failure.
  bool addFrame(std::span<const std::uint8_t> channels);
  // After the last frame: what is gathered written; false when fewer frames
  // came than the sequence counts.
  bool finish();
  // The compressed blocks so far (none uncompressed).
  const std::vector<Block>& blocks() const { return blocks_; }
  const std::string& reason() const { return reason_.empty() ? file_.error() : reason_; }

 private:
  bool openBlock();
  bool compress(std::span<const std::uint8_t> in, bool endBlock);
  bool gather(std::span<const std::uint8_t> bytes);
  bool flush();
  bool failed(std::string reason);

  ReplacingFileWriter& file_;
  std::size_t frameBytes_;
  std::uint32_t framesPerBlock_;
  std::uint32_t frames_;
  ZSTD_CCtx* context_ = nullptr;
  std::vector<std::uint8_t> chunk_, pending_;
  std::vector<Block> blocks_;
  std::uint32_t added_ = 0, framesInBlock_ = 0, blockFrames_ = 0;
  std::string reason_;
};

}  // namespace hl
