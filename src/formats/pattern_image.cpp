// The pattern image encoder.
//
// Neither an upload nor a file holds the image whole: an upload encodes the
// records each packet carries as it falls due (app/encoded_image_source.h;
// a zone of 1024 lamps at the 20003-column cap is about 61 MB), and files
// are encoded a block of records at a time into the replacing file writer
// (project_files.cpp), so a save never holds a second copy of the zone, and
// a failed write still leaves the old file whole.
#include "formats/pattern_image.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/controller_profiles.h"
#include "model/family_rules.h"

namespace hl {
namespace {

using Share = PatternImageEncoder::Share;

// Cells of a tile side. The store keeps each row's cells together and the
// image each frame's, so encoding transposes: a tile of 64 rows x 64 frames
// (16 KB of cells) is read row by row from the store and written record by
// record while it stays in the first-level cache.
constexpr int kTile = 64;

int clampedLampCount(int lampCount) { return std::clamp(lampCount, 1, kMaxLampCount); }

Share shareOf(FamilyMode mode, int zone, int lamps) {
  const bool levels = isSingleColourZone(mode, zone);
  const int rows = encodedChannelRows(mode, zone, lamps);
  return {levels, rows, levels ? rows : 3 * rows};
}

ColourOrder orderFor(ImagePurpose purpose, ColourOrder chosen) {
  return purpose == ImagePurpose::File ? kFileColourOrder : chosen;
}

void writeHeader(std::uint8_t* h, const ZoneSettings& s, int channelBytes, int frameCount, const EncoderInputs& inputs,
                 FamilyMode mode) {
  std::fill_n(h, kImageHeaderBytes, 0);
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

// Writes a tile of cells (tile[row * kTile + frame]) into count records,
// the tile's first row at out in the first record.
using TileWriter = void (*)(const CellColor* tile, int rows, int count, std::uint8_t* out, std::size_t recordSize);

template <int Shift0, int Shift1, int Shift2>
void writeColourTile(const CellColor* tile, int rows, int count, std::uint8_t* out, std::size_t recordSize) {
  for (int i = 0; i < count; ++i, out += recordSize) {
    const CellColor* cell = tile + i;
    std::uint8_t* at = out;
    for (int r = 0; r < rows; ++r, at += 3, cell += kTile) {
      const auto v = static_cast<std::uint32_t>(*cell);
      at[0] = static_cast<std::uint8_t>(v >> Shift0);
      at[1] = static_cast<std::uint8_t>(v >> Shift1);
      at[2] = static_cast<std::uint8_t>(v >> Shift2);
    }
  }
}

void writeLevelTile(const CellColor* tile, int rows, int count, std::uint8_t* out, std::size_t recordSize) {
  for (int i = 0; i < count; ++i, out += recordSize) {
    const CellColor* cell = tile + i;
    for (int r = 0; r < rows; ++r, cell += kTile) out[r] = static_cast<std::uint8_t>(*cell);
  }
}

// One tile writer per colour order, each with its byte order fixed at
// compile time.
template <std::size_t... I>
constexpr std::array<TileWriter, sizeof...(I)> colourTileWriters(std::index_sequence<I...>) {
  return {&writeColourTile<kColourOrders[I].shifts[0], kColourOrders[I].shifts[1], kColourOrders[I].shifts[2]>...};
}
constexpr auto kColourTileWriters = colourTileWriters(std::make_index_sequence<kColourOrders.size()>());

TileWriter tileWriterFor(const Share& share, ColourOrder order) {
  return share.levels ? &writeLevelTile : kColourTileWriters[static_cast<std::size_t>(order)];
}

// Writes one zone's colour bytes of frames f0..f0+count-1 (count <= kTile)
// into consecutive records; out points at this zone's share of the first.
void writeShare(const Project& project, int zone, const Share& share, ColourOrder order, int f0, int count,
                std::uint8_t* out, std::size_t recordSize) {
  // Rows past the store (single-colour rows of a lamp count the store cannot
  // hold) are written as 0, so every record keeps its size.
  const int storedRows = std::min(share.rows, kStoreLamps);
  const std::size_t bytesPerRow = share.levels ? 1 : 3;
  const TileWriter writeTile = tileWriterFor(share, order);
  alignas(64) CellColor tile[kTile * kTile];
  for (int r0 = 0; r0 < storedRows; r0 += kTile) {
    const int rows = std::min(kTile, storedRows - r0);
    for (int r = 0; r < rows; ++r) project.readCellRun(zone, r0 + r, f0, count, tile + r * kTile);
    writeTile(tile, rows, count, out + std::size_t(r0) * bytesPerRow, recordSize);
  }
  if (storedRows == share.rows) return;
  const std::size_t stored = std::size_t(storedRows) * bytesPerRow;
  for (int i = 0; i < count; ++i)
    std::fill(out + recordSize * std::size_t(i) + stored, out + recordSize * std::size_t(i) + std::size_t(share.bytes),
              0);
}

}  // namespace

int encodedChannelRows(FamilyMode mode, int zone, int lampCount) {
  const int lamps = clampedLampCount(lampCount);
  if (!isSingleColourZone(mode, zone)) return lamps;
  return mode == FamilyMode::SingleBank ? 3 : 3 * lamps;
}

int lastUsedFrame(const Project& project, int zone, int lampCount) {
  if (!Project::isZone(zone)) return -1;
  const int lamps = clampedLampCount(lampCount);
  // The zone's own capacity as well as the grid shown: in SingleBank the grid
  // of a single-colour zone is narrower than a full-colour zone's, and a
  // full-colour zone must not lose its later frames while another is shown.
  const int zoneFrames = frameCapacity(project.memoryBytes, lamps, project.familyMode, zone);
  const int frameEnd = std::min(kStoreFrames, std::max(project.maxFrames, zoneFrames));
  // Every row the encoder writes for the zone (3 per lamp in the
  // single-colour zones of SingleAlternate), and as always three rows beyond
  // the last lamp: a frame lit only in a row that is written is a frame.
  const int encodedLastRow = shareOf(project.familyMode, zone, lamps).rows - 1;
  const int lastRow = std::min(std::max(lamps + 2, encodedLastRow), kStoreLamps - 1);
  int result = -1;
  for (int row = 0; row <= lastRow; ++row) result = std::max(result, project.lastNonZeroFrame(zone, row, frameEnd));
  return result;
}

bool HasAnyPattern(const Project& project, int lampCount) {
  for (int zone = 0; zone < kZoneSlots; ++zone)
    if (lastUsedFrame(project, zone, lampCount) > 0) return true;
  return false;
}

PatternImageEncoder::PatternImageEncoder(const Project& project, const EncoderInputs& inputs, int zone,
                                         ImagePurpose purpose, bool mergePortPairs)
    : project_(project), inputs_(inputs), valid_(Project::isZone(zone)) {
  if (!valid_) return;
  const int lamps = clampedLampCount(inputs.lampCount);
  const FamilyMode mode = project.familyMode;
  merged_ = mergePortPairs && mode == FamilyMode::PortPairs;
  zone_ = merged_ ? zone & ~1 : zone;
  int last = lastUsedFrame(project, zone_, lamps);
  if (merged_) last = std::max(last, lastUsedFrame(project, zone_ + 1, lamps));
  share_ = shareOf(mode, zone_, lamps);
  if (merged_) pairShare_ = shareOf(mode, zone_ + 1, lamps);
  order_ = orderFor(purpose, inputs.colourOrder);
  recordSize_ = kFrameTimeBytes + std::size_t(share_.bytes) + std::size_t(pairShare_.bytes);
  records_ = last + 1;
}

void PatternImageEncoder::writeHeader(std::uint8_t* out) const {
  if (!valid_) return;
  hl::writeHeader(out, project_.zoneSettings(zone_), share_.bytes, records_, inputs_, project_.familyMode);
}

void PatternImageEncoder::writeRecords(int first, int count, std::uint8_t* out) const {
  if (!valid_ || first < 0 || count <= 0 || count > records_ - first) return;
  FrameTime times[kTile];
  for (int done = 0; done < count; done += kTile) {
    const int n = std::min(kTile, count - done);
    const int f0 = first + done;
    std::uint8_t* records = out + recordSize_ * std::size_t(done);
    project_.readFrameTimeRun(zone_, f0, n, times);
    for (int i = 0; i < n; ++i) {
      std::uint8_t* record = records + recordSize_ * std::size_t(i);
      putU16(record, times[i].value);
      putU8(record + 2, times[i].unit);
    }
    writeShare(project_, zone_, share_, order_, f0, n, records + kFrameTimeBytes, recordSize_);
    if (merged_)
      writeShare(project_, zone_ + 1, pairShare_, order_, f0, n, records + kFrameTimeBytes + share_.bytes, recordSize_);
  }
}

PatternImage PatternImageEncoder::image() const {
  PatternImage image(size());
  if (image.empty()) return image;
  writeHeader(image.data());
  writeRecords(0, records_, image.data() + kImageHeaderBytes);
  return image;
}

PatternImage EncodePatternImage(const Project& project, const EncoderInputs& inputs, int zone, ImagePurpose purpose,
                                bool mergePortPairs) {
  return PatternImageEncoder(project, inputs, zone, purpose, mergePortPairs).image();
}

PatternImage EncodePatternImage(const Project& project, int zone, ImagePurpose purpose, bool mergePortPairs) {
  return EncodePatternImage(project, project.pattern, zone, purpose, mergePortPairs);
}

}  // namespace hl
