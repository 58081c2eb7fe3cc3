#pragma once
// Big-endian byte fields, as pattern images and the controller's frames
// write them: a two-byte field holds the low 16 bits of its value, a
// one-byte field the low 8 bits.
#include <cstdint>

namespace hl {

inline void putU16(std::uint8_t* at, std::int64_t value) {
  at[0] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  at[1] = static_cast<std::uint8_t>(value & 0xFF);
}

inline void putU8(std::uint8_t* at, std::int64_t value) { at[0] = static_cast<std::uint8_t>(value & 0xFF); }

inline int getU16(const std::uint8_t* at) { return (at[0] << 8) | at[1]; }

}  // namespace hl
