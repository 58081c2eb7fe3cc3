/*
 * Lookups over the image layout tables: colour orders by box index or by name, the chip that a
 * header's flag bytes stand for, and the decoded header with its family. An unknown index, flag
 * pattern or family byte falls back to a default instead of failing; an unknown name gives
 * nullopt.
 */
#include "formats/image_layout.h"

#include <algorithm>

namespace hl {
namespace {

// Index of the first flag byte that is 1, or kChipFlagBytes when none is.
std::size_t firstSetFlag(const std::uint8_t* flags) {
  return static_cast<std::size_t>(std::find(flags, flags + kChipFlagBytes, 1) - flags);
}

}  // namespace

ColourOrder colourOrderAt(int index) {
  // A negative or past-the-end index, such as -1 when no item is chosen, gives
  // kDefaultColourOrder.
  const bool known = index >= 0 && index < static_cast<int>(kColourOrders.size());
  return known ? kColourOrders[static_cast<std::size_t>(index)].order : kDefaultColourOrder;
}

std::optional<ColourOrder> colourOrderNamed(std::string_view name) {
  for (const ColourOrderInfo& info : kColourOrders)
    if (info.name == name) return info.order;
  return std::nullopt;
}

std::string colourOrderNameList() {
  std::string text;
  for (std::size_t i = 0; i < kColourOrders.size(); ++i) {
    // Only the last name gets " or ": with six orders, i = 5 gives " or BRG", and every earlier i
    // > 0 gets ", ".
    if (i > 0) text += i + 1 == kColourOrders.size() ? " or " : ", ";
    text += kColourOrders[i].name;
  }
  return text;
}

// Matches on the first set byte only. Flags {0,1,0} give first = 1 and match WS2814 (1); {1,0,0}
// match TM1814 (2). {0,0,1} give first = 2, which no chip has, so the result is the chip with no
// set byte, UCS2904 (0).
int pixelChipOfFlags(const std::uint8_t* flags) {
  const std::size_t first = firstSetFlag(flags);
  int chipWithoutFlags = 0;
  for (std::size_t chip = 0; chip < kPixelChips.size(); ++chip) {
    const std::size_t chipFirst = firstSetFlag(kPixelChips[chip].flags.data());
    if (chipFirst == kChipFlagBytes) chipWithoutFlags = static_cast<int>(chip);
    else if (chipFirst == first) return static_cast<int>(chip);
  }
  return chipWithoutFlags;
}

ImageHeader parseImageHeader(const std::uint8_t* h) {
  ImageHeader header;
  header.channelBytes = getU16(h + kChannelBytesAt);
  header.frameCount = getU16(h + kFrameCountAt);
  for (int k = 0; k < kDefaultTimeCount; ++k)
    header.defaultTimes[k] = DefaultTime{getU16(h + defaultTimeAt(k)), h[defaultTimeAt(k) + 2]};
  header.loopMode = h[kLoopModeAt];
  header.loopCount = getU16(h + kLoopCountAt);
  header.endAction = h[kEndActionAt];
  header.model = h[kModelAt];
  std::copy_n(h + kChipFlagsAt, kChipFlagBytes, header.chipFlags);
  header.familyMode = h[kFamilyModeAt];
  return header;
}

FamilyMode familyOfImage(const ImageHeader& header, FamilyMode fallback) {
  // A family byte outside these four values, as another writer may leave, gives the fallback.
  for (FamilyMode mode :
       {FamilyMode::Standard, FamilyMode::PortPairs, FamilyMode::SingleBank, FamilyMode::SingleAlternate})
    if (header.familyMode == static_cast<int>(mode)) return mode;
  return fallback;
}

}  // namespace hl
