/*
 * Reads an FSEQ v2 file held in a string into a Sequence. readSequence decodes the 32-byte
 * header's little-endian fields, then either takes every byte from dataOffset as raw frame data or
 * walks the block index after the header, decompressing each zstd block in order and appending it
 * to data. Sequence::frame then slices data by channel count. Problems are reported as gtest
 * failures, and the Sequence read so far is returned.
 */
#pragma once
// A reader of sequence files (FSEQ v2) of the tests' own, as a player reads
// them: the header, the block index, and every frame's channels with zstd
// blocks decompressed.
#include <gtest/gtest.h>
#include <zstd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace hl::test {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kHeaderBytes = 32;

inline std::uint64_t le(const std::string& bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
  return value;
}

struct Block {
  std::uint32_t firstFrame = 0;
  std::uint32_t length = 0;
  Bytes channels;  // decompressed
};

// A sequence file as a player reads it.
struct Sequence {
  std::string magic;
  int minor = -1, major = -1;
  std::size_t dataOffset = 0, headerLength = 0;
  std::uint32_t channels = 0, frames = 0;
  int step = 0, flags = -1, compression = -1, blockCount = -1, sparseRanges = -1;
  std::uint64_t id = 0;
  std::vector<Block> blocks;
  Bytes data;  // every frame's channels, uncompressed
  // Frame i is the channels bytes starting at i * channels; with 3 channels, frame 2 is bytes 6 to
  // 8.
  Bytes frame(std::uint32_t i) const {
    return {data.begin() + std::ptrdiff_t(i) * channels, data.begin() + std::ptrdiff_t(i + 1) * channels};
  }
};

inline Sequence readSequence(const std::string& file) {
  Sequence s;
  if (file.size() < kHeaderBytes) {
    ADD_FAILURE() << "file of " << file.size() << " bytes";
    return s;
  }
  s.magic = file.substr(0, 4);
  s.dataOffset = le(file, 4, 2);
  s.minor = file[6];
  s.major = file[7];
  s.headerLength = le(file, 8, 2);
  s.channels = std::uint32_t(le(file, 10, 4));
  s.frames = std::uint32_t(le(file, 14, 4));
  s.step = std::uint8_t(file[18]);
  s.flags = std::uint8_t(file[19]);
  s.compression = std::uint8_t(file[20]) & 0x0F;
  // The high nibble of byte 20 holds the block count's top four bits, so 0x12 and 0x05 give
  // compression 2 and 0x105 (261) blocks.
  s.blockCount = (std::uint8_t(file[20]) >> 4) << 8 | std::uint8_t(file[21]);
  s.sparseRanges = std::uint8_t(file[22]);
  s.id = le(file, 24, 8);
  if (s.compression == 0) {
    s.data.assign(file.begin() + std::ptrdiff_t(s.dataOffset), file.end());
    return s;
  }
  std::size_t at = s.dataOffset;
  for (int b = 0; b < s.blockCount; ++b) {
    // Each index entry is 8 bytes from offset 32: first frame, then compressed length; blocks lie
    // back to back from dataOffset.
    Block block{std::uint32_t(le(file, kHeaderBytes + 8 * b, 4)), std::uint32_t(le(file, kHeaderBytes + 8 * b + 4, 4)),
                {}};
    const std::string compressed = file.substr(at, block.length);
    at += block.length;
    const unsigned long long size = ZSTD_getFrameContentSize(compressed.data(), compressed.size());
    // The output size comes from the zstd frame header, so a block without it cannot be sized and
    // reading stops.
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN) {
      ADD_FAILURE() << "block " << b << " names no size";
      return s;
    }
    block.channels.resize(size);
    const std::size_t got = ZSTD_decompress(block.channels.data(), size, compressed.data(), compressed.size());
    EXPECT_EQ(got, size) << "block " << b << (ZSTD_isError(got) ? ZSTD_getErrorName(got) : "");
    s.data.insert(s.data.end(), block.channels.begin(), block.channels.end());
    s.blocks.push_back(std::move(block));
  }
  EXPECT_EQ(at, file.size()) << "the blocks end where the file does";
  return s;
}

}  // namespace hl::test
