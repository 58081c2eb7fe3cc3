#pragma once
// One zone of a pattern written as a show sequence (FSEQ v2): the zone's
// frames as the preview plays them, resampled to a fixed step, one channel
// byte per colour component (or per level in a single-colour zone).
#include <cstdint>
#include <string>

#include "model/project.h"

namespace hl {

inline constexpr int kFseqMinStepMs = 1;
inline constexpr int kFseqMaxStepMs = 255;  // the step is one byte of the header
inline constexpr int kFseqDefaultStepMs = 25;

enum class FseqCompression {
  None,  // the channel data as it is
  Zstd,  // in blocks of whole frames, each compressed on its own
};

struct FseqExportOptions {
  int stepMs = kFseqDefaultStepMs;
  FseqCompression compression = FseqCompression::Zstd;
  // The header's identifier of the sequence; 0 takes the time of the export
  // in microseconds.
  std::uint64_t uniqueId = 0;
};

struct FseqExportResult {
  // BadStep and TooLong write nothing, as NothingToPlay does; WriteFailed
  // leaves no partial file and an existing one as it was.
  enum class Status { Written, NothingToPlay, BadStep, TooLong, WriteFailed };
  Status status = Status::Written;
  std::string reason;        // why, when not Written
  std::uint32_t frames = 0;  // frames written
  std::uint32_t channels = 0;
};

// "" or why the step cannot be used.
std::string fseqStepProblem(int stepMs);

// Channels per frame: 3 per lamp (red, green, blue), or in a single-colour
// zone one level per encoded row (see fseq_export.cpp).
int fseqChannelCount(const Project& project, int zone, int lampCount);

// Writes zone (0..9) of project, lampCount lamps, as the sequence at path:
// frames 0..lastUsedFrame, each held for its hold time (model/frame_hold.h).
// The file is replaced whole or not at all.
FseqExportResult exportFseq(const Project& project, int zone, int lampCount, const FseqExportOptions& options,
                            const std::string& path);

}  // namespace hl
