#include "formats/pattern_reader.h"

#include <algorithm>

#include "model/family_rules.h"

namespace hl {
namespace {

constexpr int kMaxRowsRead = kStoreLamps;
constexpr int kMaxFramesRead = kStoreFrames;
constexpr int kReplacedZeroDefaults[kDefaultTimeCount] = {100, 500, 1000, 2000, 2500};
// Cells of a tile side. The image keeps each frame's bytes together and the
// store each row's cells, so reading transposes: a tile of 64 frames x 64
// rows (16 KB of cells) is gathered record by record and written row by row
// while it stays in the first-level cache.
constexpr int kTile = 64;

// Bytes of a file in memory.
class MemoryBytes final : public PatternBytes {
 public:
  explicit MemoryBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t size() const override { return bytes_.size(); }
  const std::uint8_t* bytesAt(std::size_t offset, std::size_t) override { return bytes_.data() + offset; }

 private:
  std::span<const std::uint8_t> bytes_;
};

// How one image's colour bytes land in its zone.
struct ZoneFill {
  bool levels = false;  // one byte per row, else a colour triple per row
  int rows = 0;         // rows written, from lamp 0 on
};

ZoneFill fillOf(FamilyMode mode, PatternReadUse use, int zone, int channelBytes) {
  const int triples = channelBytes / 3;
  if (!isSingleColourZone(mode, zone)) return {false, triples};
  // A SingleBank zone of the working pattern holds its three levels only.
  const bool threeLevels = mode == FamilyMode::SingleBank && use == PatternReadUse::WorkingPattern;
  return {true, threeLevels ? std::min(3, 3 * triples) : 3 * triples};
}

std::size_t recordSize(int channelBytes, bool merged) {
  return kFrameTimeBytes + recordColourBytes(channelBytes) * (merged ? 2 : 1);
}

bool isEndAction(int code) { return code >= EndAction::NextZone && code <= EndAction::AllOff; }

void readSettings(ZoneSettings& settings, const ImageHeader& header, PatternReadUse use) {
  for (int k = 0; k < kDefaultTimeCount; ++k) {
    DefaultTime time = header.defaultTimes[k];
    if (use != PatternReadUse::OneZone && time.value == 0) time.value = kReplacedZeroDefaults[k];
    settings.defaultTimes[k] = time;
  }
  settings.loopMode = header.loopMode;
  settings.loopCount = header.loopCount;
  // The working pattern's end actions come from the settings file, read
  // before it; a file the user opens brings its own.
  if (use != PatternReadUse::WorkingPattern && isEndAction(header.endAction)) settings.endAction = header.endAction;
}

// Gathers rows 0..rows-1 of count records (the first row's bytes at first)
// into tile[row * kTile + record].
template <bool Levels>
void gatherTile(const std::uint8_t* first, std::size_t recordSize, int rows, int count, CellColor* tile) {
  for (int i = 0; i < count; ++i, first += recordSize) {
    CellColor* cell = tile + i;
    for (int r = 0; r < rows; ++r, cell += kTile) {
      if constexpr (Levels) *cell = first[r];
      else *cell = getColour(first + 3 * std::size_t(r), kFileColourOrder);
    }
  }
}

// One zone's reading of records.
struct ZoneTarget {
  Project& project;
  Project::CellRectWriter cells;
  int zone;
  ZoneFill fill;
  std::size_t recordSize;
};

// Reads count consecutive records, the first being frame f0 (from 0).
void readRecords(ZoneTarget& target, const std::uint8_t* records, int f0, int count) {
  const ZoneFill& fill = target.fill;
  const std::size_t size = target.recordSize;
  const std::size_t bytesPerRow = fill.levels ? 1 : 3;
  FrameTime times[kTile];
  alignas(64) CellColor tile[kTile * kTile];
  for (int t0 = 0; t0 < count; t0 += kTile) {
    const int n = std::min(kTile, count - t0);
    const int frame = f0 + t0;
    const std::uint8_t* first = records + size * std::size_t(t0);
    for (int i = 0; i < n; ++i) {
      const std::uint8_t* record = first + size * std::size_t(i);
      times[i] = FrameTime{getU16(record), record[2]};
    }
    target.project.writeFrameTimeRun(target.zone, frame, n, times);
    for (int r0 = 0; r0 < fill.rows; r0 += kTile) {
      const int rows = std::min(kTile, fill.rows - r0);
      const std::uint8_t* at = first + kFrameTimeBytes + std::size_t(r0) * bytesPerRow;
      if (fill.levels)
        gatherTile<true>(at, size, rows, n, tile);
      else
        gatherTile<false>(at, size, rows, n, tile);
      for (int r = 0; r < rows; ++r) target.cells.writeRun(r0 + r, frame, n, tile + r * kTile);
    }
  }
}

// Frames fetched per block: whole tiles, about kReadBlockBytes.
int framesPerBlock(std::size_t recordSize) {
  const auto tiles = std::max<std::size_t>(1, kReadBlockBytes / (recordSize * kTile));
  return static_cast<int>(std::min<std::size_t>(tiles * kTile, kMaxFramesRead));
}

// Reads one checked image into its zone; false when a block cannot be fetched.
bool readImage(Project& project, PatternBytes& bytes, int zone, const ImageSpan& image, const ZoneFill& fill) {
  const int frames = image.header.frameCount;
  ZoneTarget target{project, project.cellRectWriter(zone, 0, fill.rows - 1, 0, frames - 1), zone, fill,
                    recordSize(image.header.channelBytes, false)};
  const int perBlock = framesPerBlock(target.recordSize);
  for (int f0 = 0; f0 < frames; f0 += perBlock) {
    const int count = std::min(perBlock, frames - f0);
    const std::size_t offset = image.offset + kImageHeaderBytes + target.recordSize * std::size_t(f0);
    const std::uint8_t* records = bytes.bytesAt(offset, target.recordSize * std::size_t(count));
    if (!records) return false;
    readRecords(target, records, f0, count);
  }
  return true;
}

// The checks of a use on walked images.
std::optional<ImageProblem> checkWalk(const ImageWalk& walk, const PatternReadRequest& request, FamilyMode mode) {
  if (walk.problem) return walk.problem;
  for (std::size_t i = 0; i < walk.images.size(); ++i) {
    const ImageSpan& image = walk.images[i];
    const int index = static_cast<int>(i);
    const ZoneFill fill = fillOf(mode, request.use, request.firstZone + index, image.header.channelBytes);
    if (fill.rows > kMaxRowsRead) return ImageProblem{ImageProblem::Kind::TooManyRows, index, image.offset, fill.rows};
    if (image.header.frameCount > kMaxFramesRead)
      return ImageProblem{ImageProblem::Kind::TooManyFrames, index, image.offset, image.header.frameCount};
  }
  return std::nullopt;
}

std::optional<ImageProblem> zoneRangeProblem(const PatternReadRequest& request) {
  if (request.firstZone < 0 || request.firstZone + imageCountOf(request.use) > kZoneSlots)
    return ImageProblem{ImageProblem::Kind::ZoneOutOfRange, 0, 0, request.firstZone};
  return std::nullopt;
}

}  // namespace

int imageCountOf(PatternReadUse use) { return use == PatternReadUse::OneZone ? 1 : kZoneSlots; }

ImageWalk walkPatternImages(std::span<const std::uint8_t> bytes, int maxImages, bool mergedRecords) {
  MemoryBytes memory(bytes);
  return walkPatternImages(memory, maxImages, mergedRecords);
}

ImageWalk walkPatternImages(PatternBytes& bytes, int maxImages, bool mergedRecords) {
  ImageWalk walk;
  const std::size_t total = bytes.size();
  std::size_t offset = 0;
  for (int i = 0; maxImages == 0 || i < maxImages; ++i) {
    if (maxImages == 0 && offset == total) break;
    const std::size_t left = total - offset;
    if (left < kImageHeaderBytes) {
      const bool cleanEnd = left == 0 && (i > 0 || maxImages > 1);
      walk.problem = cleanEnd ? ImageProblem{ImageProblem::Kind::TooFewImages, i, offset, i}
                              : ImageProblem{ImageProblem::Kind::EndsInsideImage, i, offset,
                                             static_cast<long long>(kImageHeaderBytes - left)};
      return walk;
    }
    const std::uint8_t* at = bytes.bytesAt(offset, kImageHeaderBytes);
    if (!at) {
      walk.unreadable = true;
      return walk;
    }
    const ImageHeader header = parseImageHeader(at);
    const std::size_t size = kImageHeaderBytes + recordSize(header.channelBytes, mergedRecords) * header.frameCount;
    if (size > left) {
      walk.problem = ImageProblem{ImageProblem::Kind::EndsInsideImage, i, offset, static_cast<long long>(size - left)};
      return walk;
    }
    walk.images.push_back({offset, size, header});
    offset += size;
  }
  return walk;
}

std::optional<ImageProblem> checkPatternImages(std::span<const std::uint8_t> bytes, const PatternReadRequest& request,
                                               FamilyMode mode) {
  if (auto problem = zoneRangeProblem(request)) return problem;
  return checkWalk(walkPatternImages(bytes, imageCountOf(request.use), false), request, mode);
}

PatternReadResult ReadPatternImages(Project& project, std::span<const std::uint8_t> bytes,
                                    const PatternReadRequest& request) {
  MemoryBytes memory(bytes);
  return ReadPatternImages(project, memory, request);
}

PatternReadResult ReadPatternImages(Project& project, PatternBytes& bytes, const PatternReadRequest& request) {
  PatternReadResult result;
  result.problem = zoneRangeProblem(request);
  if (result.problem) return result;
  const ImageWalk walk = walkPatternImages(bytes, imageCountOf(request.use), false);
  result.unreadable = walk.unreadable;
  if (result.unreadable) return result;
  result.problem = checkWalk(walk, request, project.familyMode);
  if (result.problem) return result;
  for (std::size_t i = 0; i < walk.images.size(); ++i) {
    const ImageSpan& image = walk.images[i];
    const int zone = request.firstZone + static_cast<int>(i);
    readSettings(project.zoneSettings(zone), image.header, request.use);
    const ZoneFill fill = fillOf(project.familyMode, request.use, zone, image.header.channelBytes);
    if (!readImage(project, bytes, zone, image, fill)) {
      result.unreadable = true;
      return result;
    }
    result.headers.push_back(image.header);
  }
  return result;
}

}  // namespace hl
