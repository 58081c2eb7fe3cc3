/*
 * Streams a sequence's channel data to the file, either raw or as one zstd frame per block of
 * whole frames. Each frame goes through addFrame: uncompressed bytes go straight to gather, while
 * compressed ones pass through compress, which hands zstd's output chunk by chunk to gather and
 * adds its length to the current Block. gather collects bytes in pending_ and writes them once 256
 * KiB are held, and finish writes the rest. The first failure is kept in reason_, and every later
 * call returns false.
 */
#include "formats/fseq_channel_writer.h"

#include <zstd.h>

#include <algorithm>

namespace hl {
namespace {

constexpr std::size_t kFlushBytes = std::size_t{1} << 18;  // output gathered before a write

}  // namespace

FseqChannelWriter::FseqChannelWriter(ReplacingFileWriter& file, bool compress, std::size_t frameBytes,
                                     std::uint32_t framesPerBlock, std::uint32_t frames)
    : file_(file), frameBytes_(frameBytes), framesPerBlock_(framesPerBlock), frames_(frames) {
  // pending_ stays below kFlushBytes between calls, so appending one uncompressed frame never
  // reallocates.
  pending_.reserve(kFlushBytes + frameBytes);
  if (!compress) return;
  context_ = ZSTD_createCCtx();
  // A non-empty chunk_ is what marks the writer as compressing.
  chunk_.resize(ZSTD_CStreamOutSize());
  if (context_ == nullptr) failed("no memory for the compressor");
}

FseqChannelWriter::~FseqChannelWriter() { ZSTD_freeCCtx(context_); }

bool FseqChannelWriter::addFrame(std::span<const std::uint8_t> channels) {
  if (!reason_.empty()) return false;
  // added_ counts the frames accepted, so a frame past frames_ is refused before it is counted.
  if (added_ == frames_) return failed("more frames than the sequence counts");
  ++added_;
  if (chunk_.empty()) return gather(channels);
  if (framesInBlock_ == 0 && !openBlock()) return false;
  if (!compress(channels, false)) return false;
  // For example, with 250 frames and 100 per block, blockFrames_ is 100, 100, then 50, so the last
  // block also ends on its own last frame.
  if (++framesInBlock_ < blockFrames_) return true;
  framesInBlock_ = 0;
  return compress({}, true);
}

bool FseqChannelWriter::finish() {
  if (!reason_.empty()) return false;
  // Every compressed block is already ended in addFrame, so only the gathered bytes remain to be
  // written.
  if (added_ != frames_) return failed("fewer frames than the sequence counts");
  return flush();
}

// Starts a block at frame added_ - 1.
bool FseqChannelWriter::openBlock() {
  const std::uint32_t first = added_ - 1;
  // For the third block of 250 frames at 100 per block, first is 200 and blockFrames_ is min(100,
  // 50) = 50.
  blockFrames_ = std::min(framesPerBlock_, frames_ - first);
  // Resetting only the session keeps the compression parameters while starting a new zstd frame.
  ZSTD_CCtx_reset(context_, ZSTD_reset_session_only);
  // The exact size goes into the block's own header, for readers that size
  // their buffer from it.
  if (ZSTD_isError(ZSTD_CCtx_setPledgedSrcSize(context_, std::uint64_t{blockFrames_} * frameBytes_)))
    return failed("the compressor refused the block size");
  blocks_.push_back({first, 0});
  return true;
}

bool FseqChannelWriter::compress(std::span<const std::uint8_t> in, bool endBlock) {
  ZSTD_inBuffer input{in.data(), in.size(), 0};
  for (;;) {
    ZSTD_outBuffer output{chunk_.data(), chunk_.size(), 0};
    const std::size_t left = ZSTD_compressStream2(context_, &output, &input, endBlock ? ZSTD_e_end : ZSTD_e_continue);
    if (ZSTD_isError(left)) return failed(std::string("compression failed: ") + ZSTD_getErrorName(left));
    blocks_.back().bytes += output.pos;
    if (!gather({chunk_.data(), output.pos})) return false;
    // Continuing, the compressor may keep what it took until later calls;
    // ending, it is called until all of the block is out.
    if (endBlock ? left == 0 : input.pos == input.size) return true;
  }
}

bool FseqChannelWriter::gather(std::span<const std::uint8_t> bytes) {
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
  return pending_.size() < kFlushBytes || flush();
}

bool FseqChannelWriter::flush() {
  // pending_ is cleared even on failure; reason() then reports the file's error.
  const bool written = file_.append(pending_);
  pending_.clear();
  return written;
}

bool FseqChannelWriter::failed(std::string reason) {
  reason_ = std::move(reason);
  return false;
}

}  // namespace hl
