#pragma once
// The pattern image: the bytes of one zone, as uploaded to a controller and
// as stored in every pattern file (.Aled holds ten back to back, .led and
// .ZKD one). The encoder, the reader and the tools that describe images all
// take the layout from here.
//
// Two-byte fields are big-endian and hold the low 16 bits of their value;
// one-byte fields the low 8 bits.
//
// Header, kImageHeaderBytes (30) bytes:
//   offset width  field
//    0     2      channel bytes: colour bytes of one zone in a frame record
//    2     2      frame count: the records that follow
//    4     3 x 5  default times 1..5: value (2), DefaultTimeUnit code (1)
//   19     1      reserved, always 1
//   20     1      loop mode (LoopMode code)
//   21     2      loop count
//   23     1      end action (EndAction code)
//   24     1      controller model 0..15
//   25     3      chip flags (kPixelChips) of the model with a chip choice, else 0
//   28     1      reserved, always 0
//   29     1      family mode (FamilyMode value) the image was written for
//
// Frame record, one per frame from the first frame column to the zone's
// last non-black frame:
//   offset width  field
//    0     2      time value
//    2     1      time unit (TimeUnit code)
//    3     ...    the colour bytes, channel by channel from the first channel row
//
// Colour bytes of a full-colour zone: three per lamp. File images hold them
// in kFileColourOrder (green, blue, red); upload images, .ZKD exports
// included, in the colour order chosen in the window (kDefaultColourOrder
// until one is chosen).
//
// Single-colour records: one brightness byte per row instead of a triple;
// three rows in SingleBank, three rows per lamp in SingleAlternate. The
// channel-bytes field counts these bytes.
//
// Merged port-pair records: an upload image of a PortPairs zone carries
// both ports of its pair. The header is the even zone's, its channel-bytes
// field that zone's share alone, and each record holds the even zone's colour
// bytes followed by the odd zone's.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/byte_fields.h"
#include "model/limits.h"
#include "model/pattern_settings.h"
#include "model/types.h"

namespace hl {

inline constexpr std::size_t kImageHeaderBytes = 30;
inline constexpr std::size_t kFrameTimeBytes = 3;  // two-byte time value, one-byte unit
inline constexpr std::size_t kChipFlagBytes = 3;

// Header offsets.
inline constexpr std::size_t kChannelBytesAt = 0;
inline constexpr std::size_t kFrameCountAt = 2;
inline constexpr std::size_t kDefaultTimesAt = 4;  // five times of value (2) and unit (1)
inline constexpr std::size_t kReservedOneAt = 19;
inline constexpr std::size_t kLoopModeAt = 20;
inline constexpr std::size_t kLoopCountAt = 21;
inline constexpr std::size_t kEndActionAt = 23;
inline constexpr std::size_t kModelAt = 24;
inline constexpr std::size_t kChipFlagsAt = 25;
inline constexpr std::size_t kReservedZeroAt = 28;
inline constexpr std::size_t kFamilyModeAt = 29;

// Offset of default time k (0-based) in the header.
constexpr std::size_t defaultTimeAt(int k) { return kDefaultTimesAt + kFrameTimeBytes * std::size_t(k); }

// The largest value a two-byte field holds. The window, the settings file
// and the command line refuse a larger time or count rather than let the
// field keep its low 16 bits.
inline constexpr int kMaxTwoByteValue = 0xFFFF;


struct ColourOrderInfo {
  ColourOrder order;
  std::string_view name;      // as the command-line tool takes it
  std::string_view itemText;  // as the colour-order box lists it
  std::array<int, 3> shifts;  // bit positions in a CellColor of the bytes, in byte order
};

// Every colour order, in ColourOrder order. A CellColor holds red in bits
// 0-7, green 8-15, blue 16-23.
inline constexpr std::array<ColourOrderInfo, 6> kColourOrders = {{
    {ColourOrder::RGB, "RGB", "RGB", {0, 8, 16}},
    {ColourOrder::RBG, "RBG", "RBG", {0, 16, 8}},
    {ColourOrder::GRB, "GRB", "GRB(WS2812)", {8, 0, 16}},
    {ColourOrder::GBR, "GBR", "GBR", {8, 16, 0}},
    {ColourOrder::BGR, "BGR", "BGR", {16, 8, 0}},
    {ColourOrder::BRG, "BRG", "BRG", {16, 0, 8}},
}};

inline constexpr ColourOrder kFileColourOrder = ColourOrder::GBR;

constexpr const ColourOrderInfo& colourOrderInfo(ColourOrder order) {
  return kColourOrders[static_cast<std::size_t>(order)];
}

// The order at an index of the colour-order box; an index outside the table
// (no item chosen) is the default order.
ColourOrder colourOrderAt(int index);

// The order of a name of kColourOrders, or nullopt.
std::optional<ColourOrder> colourOrderNamed(std::string_view name);

// The names of kColourOrders as a sentence: "RGB, RBG, ... or BRG".
std::string colourOrderNameList();

// The three colour bytes of a lamp in an order, and back.
inline void putColour(std::uint8_t* at, CellColor colour, ColourOrder order) {
  const auto& shifts = colourOrderInfo(order).shifts;
  const auto v = static_cast<std::uint32_t>(colour);
  at[0] = static_cast<std::uint8_t>(v >> shifts[0]);
  at[1] = static_cast<std::uint8_t>(v >> shifts[1]);
  at[2] = static_cast<std::uint8_t>(v >> shifts[2]);
}
inline CellColor getColour(const std::uint8_t* at, ColourOrder order) {
  const auto& shifts = colourOrderInfo(order).shifts;
  return (at[0] << shifts[0]) | (at[1] << shifts[1]) | (at[2] << shifts[2]);
}

// The pixel chips of the model with a chip choice, in the order its chip
// list shows them, with the flag bytes an image carries for each.
struct PixelChipInfo {
  std::string_view name;
  std::array<std::uint8_t, kChipFlagBytes> flags;
};
inline constexpr std::array<PixelChipInfo, 3> kPixelChips = {{
    {"UCS2904", {0, 0, 0}},
    {"WS2814", {0, 1, 0}},
    {"TM1814", {1, 1, 1}},
}};

// The chip (index into kPixelChips) whose flags an image carries. A flag
// byte is set when it is 1; flags no chip writes are read by their first set
// byte: the chip whose first set byte it is, else the chip with none set.
int pixelChipOfFlags(const std::uint8_t* flags);

// The header fields of one image as stored.
struct ImageHeader {
  int channelBytes = 0;
  int frameCount = 0;
  DefaultTime defaultTimes[kDefaultTimeCount] = {};
  int loopMode = 0;
  int loopCount = 0;
  int endAction = 0;
  int model = 0;
  std::uint8_t chipFlags[kChipFlagBytes] = {};
  int familyMode = 0;
};

// Reads the header at the start of at, which must hold kImageHeaderBytes.
ImageHeader parseImageHeader(const std::uint8_t* at);

// The family an image was written for, by its family byte; fallback when the
// byte names no family (a file from another writer).
FamilyMode familyOfImage(const ImageHeader& header, FamilyMode fallback);

}  // namespace hl
