// The pattern image encoder.
//
// The image is built in memory rather than in a temporary file: there is no
// temporary-file failure that could silently drop a zone from a saved file,
// the bytes are produced once and handed on without a copy back from disk,
// and the size is bounded by the largest controller memory (64 MiB, and a
// zone of 1024 lamps at the 20003-column cap is about 61 MB), which fits in
// memory next to the project.
#include "formats/pattern_image.h"

#include <algorithm>

#include "model/controller_profiles.h"
#include "model/family_rules.h"

namespace hl {
namespace {

// Columns encoded per pass: each row's cells of a block are read in one run
// while the block's records stay in cache.
constexpr int kColumnBlock = 64;

int clampedLampCount(int lampCount) { return std::clamp(lampCount, 1, kMaxLampCount); }

// What one zone contributes to each frame record.
struct ZonePart {
  bool levels = false;  // one brightness byte per row instead of a colour triple
  int rows = 0;         // rows encoded, from kFirstChannelRow on
  int bytes = 0;        // colour bytes per record (the channel-bytes field)
};

ZonePart partOf(FamilyMode mode, int zone, int lamps) {
  const bool levels = isSingleColourZone(mode, zone);
  const int rows = encodedChannelRows(mode, zone, lamps);
  return {levels, rows, levels ? rows : 3 * rows};
}

ColourOrder orderFor(ImagePurpose purpose, ColourOrder chosen) {
  return purpose == ImagePurpose::File ? kFileColourOrder : chosen;
}

void writeHeader(std::uint8_t* h, const ZoneSettings& s, int channelBytes, int frameCount, const EncoderInputs& inputs,
                 FamilyMode mode) {
  putU16(h + kChannelBytesAt, channelBytes);
  putU16(h + kFrameCountAt, frameCount);
  for (int k = 0; k < kDefaultTimeCount; ++k) {
    putU16(h + defaultTimeAt(k), s.defaultTimes[k].value);
    putU8(h + defaultTimeAt(k) + 2, s.defaultTimes[k].unit);
  }
  h[kReservedOneAt] = 1;
  putU8(h + kLoopModeAt, s.loopMode);
  putU16(h + kLoopCountAt, s.loopCount);
  putU8(h + kEndActionAt, s.endAction);
  putU8(h + kModelAt, inputs.model);
  const bool chipChosen = inputs.pixelChip >= 0 && inputs.pixelChip < static_cast<int>(kPixelChips.size());
  if (controllerProfile(inputs.model).chipButton && chipChosen)
    std::copy_n(kPixelChips[static_cast<std::size_t>(inputs.pixelChip)].flags.data(), kChipFlagBytes, h + kChipFlagsAt);
  h[kReservedZeroAt] = 0;
  putU8(h + kFamilyModeAt, static_cast<int>(mode));
}

// Writes the colour data of columns c0..c1 of one zone into consecutive
// records; out points at this zone's part of the first record.
void writePart(const Project& project, int zone, const ZonePart& part, ColourOrder order, int c0, int c1,
               std::uint8_t* out, std::size_t recordSize) {
  // Rows past the store (single-colour rows of a lamp count the store cannot
  // hold) stay 0, so every record keeps its size.
  const int rows = std::min(part.rows, kStoreRows - kFirstChannelRow);
  const int bytesPerRow = part.levels ? 1 : 3;
  const int count = c1 - c0 + 1;
  CellColor cells[kColumnBlock];
  for (int r = 0; r < rows; ++r) {
    project.readCellRun(zone, kFirstChannelRow + r, c0, count, cells);
    std::uint8_t* at = out + std::size_t(r) * bytesPerRow;
    if (part.levels) {
      for (int i = 0; i < count; ++i, at += recordSize) at[0] = static_cast<std::uint8_t>(cells[i]);
    } else {
      for (int i = 0; i < count; ++i, at += recordSize) putColour(at, cells[i], order);
    }
  }
}

}  // namespace

int encodedChannelRows(FamilyMode mode, int zone, int lampCount) {
  const int lamps = clampedLampCount(lampCount);
  if (!isSingleColourZone(mode, zone)) return lamps;
  return mode == FamilyMode::SingleBank ? 3 : 3 * lamps;
}

int FindLastUsedColumn(const Project& project, int zone, int lampCount) {
  if (!Project::isZone(zone)) return 0;
  const int lamps = clampedLampCount(lampCount);
  // The zone's own capacity as well as the grid shown: in SingleBank the grid
  // of a single-colour zone is narrower than a full-colour zone's, and a
  // full-colour zone must not lose its later frames while another is shown.
  const int zoneColumns = frameCapacity(project.memoryBytes, lamps, project.familyMode, zone);
  const int columns = std::min(kStoreColumns, std::max(project.frameColumns, zoneColumns));
  // Every row the encoder writes for the zone (3 per lamp in the
  // single-colour zones of SingleAlternate), and as always three rows beyond
  // the last channel: a frame lit only in a row that is written is a frame.
  const int encodedLastRow = kFirstChannelRow + partOf(project.familyMode, zone, lamps).rows - 1;
  const int lastRow = std::min(std::max(lamps + 5, encodedLastRow), kStoreRows - 1);
  int result = 0;
  for (int row = 0; row <= lastRow; ++row) result = std::max(result, project.lastNonZeroColumn(zone, row, columns));
  return result;
}

bool HasAnyPattern(const Project& project, int lampCount) {
  for (int zone = 0; zone < kZoneSlots; ++zone)
    if (FindLastUsedColumn(project, zone, lampCount) > kFirstFrameColumn) return true;
  return false;
}

PatternImage EncodePatternImage(const Project& project, const EncoderInputs& inputs, int zone, ImagePurpose purpose,
                                bool mergePortPairs) {
  if (!Project::isZone(zone)) return {};
  const int lamps = clampedLampCount(inputs.lampCount);
  const FamilyMode mode = project.familyMode;
  const bool merged = mergePortPairs && mode == FamilyMode::PortPairs;
  if (merged) zone &= ~1;
  int last = FindLastUsedColumn(project, zone, lamps);
  if (merged) last = std::max(last, FindLastUsedColumn(project, zone + 1, lamps));

  const ZonePart part = partOf(mode, zone, lamps);
  const ZonePart pairPart = merged ? partOf(mode, zone + 1, lamps) : ZonePart{};
  const int frameCount = last != 0 ? last - 1 : 0;
  const std::size_t recordSize = kFrameTimeBytes + std::size_t(part.bytes) + std::size_t(pairPart.bytes);
  const int firstColumn = kFirstFrameColumn;
  const int records = last >= firstColumn ? last - firstColumn + 1 : 0;

  PatternImage image(kImageHeaderBytes + recordSize * std::size_t(records));
  writeHeader(image.data(), project.zoneSettings(zone), part.bytes, frameCount, inputs, mode);
  const ColourOrder order = orderFor(purpose, inputs.colourOrder);
  std::uint8_t* const records0 = image.data() + kImageHeaderBytes;
  for (int c = firstColumn; c <= last; ++c) {
    std::uint8_t* record = records0 + recordSize * std::size_t(c - firstColumn);
    const FrameTime time = project.frameTime(zone, c);
    putU16(record, time.value);
    putU8(record + 2, time.unit);
  }
  for (int c0 = firstColumn; c0 <= last; c0 += kColumnBlock) {
    const int c1 = std::min(last, c0 + kColumnBlock - 1);
    std::uint8_t* first = records0 + recordSize * std::size_t(c0 - firstColumn) + kFrameTimeBytes;
    writePart(project, zone, part, order, c0, c1, first, recordSize);
    if (merged) writePart(project, zone + 1, pairPart, order, c0, c1, first + part.bytes, recordSize);
  }
  return image;
}

}  // namespace hl
