// The sequence export. File layout (FSEQ v2.0, every number little-endian):
//
//   0-3    "PSEQ"
//   4-5    offset of the channel data
//   6, 7   minor version 0, major version 2
//   8-9    length of the fixed header and the block index (where variable
//          headers would start; none are written, so it equals 4-5)
//   10-13  channels per frame        14-17  frame count
//   18     step in ms                19     flags, 0
//   20     compression type in bits 0-3 (0 none, 1 zstd); bits 4-7, the high
//          bits of the block count of later minor versions, stay 0
//   21     block count (0 uncompressed)   22  sparse ranges, 0   23  0
//   24-31  identifier of the sequence
//   32     block index: per block its first frame (4 bytes) and its
//          compressed length (4 bytes)
//
// then the channel data, frame after frame (compressed: block after block).
// The channel count is not padded: the layout asks for no alignment.
//
// Memory stays bounded whatever the zone's length: one frame's channels and
// a buffer of output are held, and a block is compressed as a stream whose
// output goes to the file as it comes (fseq_channel_writer.h). The index is
// reserved before the blocks and filled in once their lengths are known.
#include "formats/fseq_export.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <vector>

#include "formats/fseq_channel_writer.h"
#include "formats/pattern_image.h"
#include "model/family_rules.h"
#include "model/frame_hold.h"
#include "platform/file_bytes.h"

namespace hl {
namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kIndexEntryBytes = 8;
constexpr std::uint8_t kMinorVersion = 0;
constexpr std::uint8_t kMajorVersion = 2;
constexpr std::uint8_t kCompressionNone = 0;
constexpr std::uint8_t kCompressionZstd = 1;
// Version 2.0 counts blocks in one byte. A sequence whose channel data
// passes 255 blocks of kBlockBytes gets longer blocks instead.
constexpr std::size_t kMaxBlocks = 255;
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;  // uncompressed channel data per block, about

void putLe(std::uint8_t* at, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Where each pattern frame plays: frame f on [start, start + hold) ms.
struct FramePlan {
  int lastFrame = -1;
  long long totalMs = 0;
};

FramePlan planFrames(const Project& project, int zone, int lampCount) {
  FramePlan plan;
  plan.lastFrame = std::min(lastUsedFrame(project, zone, lampCount), kStoreFrames - 1);
  long long hold = 0;
  for (int f = 0; f <= plan.lastFrame; ++f) plan.totalMs += previewHoldMs(project, zone, f, hold);
  return plan;
}

long long ceilDiv(long long a, long long b) { return (a + b - 1) / b; }

// One frame's channel bytes from the zone's cells.
void fillChannels(const Project& project, int zone, int rows, bool levels, int frame, std::vector<std::uint8_t>& out) {
  std::uint8_t* at = out.data();
  for (int row = 0; row < rows; ++row) {
    // Rows past the store (levels of a lamp count the store cannot hold) are 0.
    const CellColor cell = Project::cellInStore(zone, row, frame) ? project.cell(zone, row, frame) : 0;
    if (levels) {
      *at++ = static_cast<std::uint8_t>(cell & 0xFF);
    } else {
      *at++ = static_cast<std::uint8_t>(cell & 0xFF);
      *at++ = static_cast<std::uint8_t>(cell >> 8 & 0xFF);
      *at++ = static_cast<std::uint8_t>(cell >> 16 & 0xFF);
    }
  }
}

struct Layout {
  std::uint32_t frames = 0;
  std::uint32_t channels = 0;
  std::uint32_t framesPerBlock = 0;  // 0 uncompressed
  std::size_t blockCount = 0;
  std::size_t dataOffset() const { return kHeaderBytes + blockCount * kIndexEntryBytes; }
};

Layout layoutOf(std::uint32_t frames, std::uint32_t channels, bool compress) {
  Layout layout{frames, channels, 0, 0};
  if (!compress) return layout;
  const std::uint64_t byBytes = std::max<std::uint64_t>(1, kBlockBytes / channels);
  const std::uint64_t byCount = ceilDiv(frames, kMaxBlocks);
  layout.framesPerBlock = static_cast<std::uint32_t>(std::min<std::uint64_t>(std::max(byBytes, byCount), frames));
  layout.blockCount = static_cast<std::size_t>(ceilDiv(frames, layout.framesPerBlock));
  return layout;
}

std::array<std::uint8_t, kHeaderBytes> headerOf(const Layout& layout, int stepMs, bool compress, std::uint64_t id) {
  std::array<std::uint8_t, kHeaderBytes> h{};
  h[0] = 'P', h[1] = 'S', h[2] = 'E', h[3] = 'Q';
  putLe(&h[4], layout.dataOffset(), 2);
  h[6] = kMinorVersion;
  h[7] = kMajorVersion;
  putLe(&h[8], layout.dataOffset(), 2);
  putLe(&h[10], layout.channels, 4);
  putLe(&h[14], layout.frames, 4);
  h[18] = static_cast<std::uint8_t>(stepMs);
  h[20] = compress ? kCompressionZstd : kCompressionNone;
  h[21] = static_cast<std::uint8_t>(layout.blockCount);
  putLe(&h[24], id, 8);
  return h;
}

std::uint64_t idOf(const FseqExportOptions& options) {
  if (options.uniqueId != 0) return options.uniqueId;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

FseqExportResult failedWith(FseqExportResult::Status status, std::string reason) {
  FseqExportResult result;
  result.status = status;
  result.reason = std::move(reason);
  return result;
}

// The channel data: output frame i shows the pattern frame playing at
// i * step, so frame f fills the output frames from ceil(start / step) up to
// ceil((start + hold) / step). A frame held 0 ms (or less than a step,
// between two step times) fills none and is not seen.
bool writeChannels(const Project& project, int zone, int lastFrame, int rows, const Layout& layout, int stepMs,
                   FseqChannelWriter& writer) {
  const bool levels = project.isSingleColourZone(zone);
  std::vector<std::uint8_t> channels(layout.channels);
  long long start = 0, hold = 0;
  for (int f = 0; f <= lastFrame; ++f) {
    const long long end = start + previewHoldMs(project, zone, f, hold);
    const long long first = ceilDiv(start, stepMs), past = ceilDiv(end, stepMs);
    start = end;
    if (past <= first) continue;
    fillChannels(project, zone, rows, levels, f, channels);
    for (long long i = first; i < past; ++i)
      if (!writer.addFrame(channels)) return false;
  }
  return writer.finish();
}

int channelRows(const Project& project, int zone, int lampCount) {
  const int lamps = std::clamp(lampCount, 1, kMaxLampCount);
  return std::max(lamps, encodedChannelRows(project.familyMode, zone, lamps));
}

}  // namespace

std::string fseqStepProblem(int stepMs) {
  if (stepMs >= kFseqMinStepMs && stepMs <= kFseqMaxStepMs) return {};
  return "the step must be " + std::to_string(kFseqMinStepMs) + " to " + std::to_string(kFseqMaxStepMs) +
         " ms, not " + std::to_string(stepMs);
}

// A single-colour zone gets one level channel for each row the grid shows
// for its lamps or the controller receives (three per lamp in
// SingleAlternate), as the workbook export takes its rows.
int fseqChannelCount(const Project& project, int zone, int lampCount) {
  const int rows = channelRows(project, zone, lampCount);
  return project.isSingleColourZone(zone) ? rows : 3 * rows;
}

FseqExportResult exportFseq(const Project& project, int zone, int lampCount, const FseqExportOptions& options,
                            const std::string& path) {
  using Status = FseqExportResult::Status;
  if (std::string problem = fseqStepProblem(options.stepMs); !problem.empty())
    return failedWith(Status::BadStep, std::move(problem));
  if (!Project::isZone(zone)) return failedWith(Status::NothingToPlay, "no such zone");
  const FramePlan plan = planFrames(project, zone, lampCount);
  if (plan.lastFrame < 0) return failedWith(Status::NothingToPlay, "the zone has no lit frame");
  const long long frames = ceilDiv(plan.totalMs, options.stepMs);
  if (frames == 0) return failedWith(Status::NothingToPlay, "every frame of the zone is held 0 ms");
  if (frames > std::numeric_limits<std::uint32_t>::max())
    return failedWith(Status::TooLong, "the zone plays for " + std::to_string(plan.totalMs) + " ms, more than " +
                                           std::to_string(std::numeric_limits<std::uint32_t>::max()) +
                                           " frames of the step");

  const bool compress = options.compression == FseqCompression::Zstd;
  const int rows = channelRows(project, zone, lampCount);
  const Layout layout = layoutOf(static_cast<std::uint32_t>(frames),
                                 static_cast<std::uint32_t>(fseqChannelCount(project, zone, lampCount)), compress);
  ReplacingFileWriter file(path);
  const auto header = headerOf(layout, options.stepMs, compress, idOf(options));
  std::vector<std::uint8_t> index(layout.blockCount * kIndexEntryBytes);
  file.append(header);
  file.append(index);  // reserved; filled in below
  FseqChannelWriter writer(file, compress, layout.channels, layout.framesPerBlock, layout.frames);
  if (!file.ok() || !writeChannels(project, zone, plan.lastFrame, rows, layout, options.stepMs, writer))
    return failedWith(Status::WriteFailed, writer.reason());
  if (compress) {
    const auto& blocks = writer.blocks();
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      if (blocks[b].bytes > std::numeric_limits<std::uint32_t>::max())
        return failedWith(Status::WriteFailed, "a compressed block is longer than 4 GiB");
      putLe(&index[b * kIndexEntryBytes], blocks[b].firstFrame, 4);
      putLe(&index[b * kIndexEntryBytes + 4], blocks[b].bytes, 4);
    }
    file.writeAt(kHeaderBytes, index);
  }
  if (!file.commit()) return failedWith(Status::WriteFailed, file.error());
  FseqExportResult result;
  result.frames = layout.frames;
  result.channels = layout.channels;
  return result;
}

}  // namespace hl
