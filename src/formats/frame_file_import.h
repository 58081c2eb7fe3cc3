#pragma once
// Frame files of the foreign pattern tool: blocks of kFrameBlockBytes bytes,
// one per frame, each 2048 pixels of red, green, blue with no header. The
// import keeps pixels 0..kFrameFilePixels-1 of each block as channels 1..1024.
// The tool writes a companion .cfg beside each frame file; its content plays
// no part, but users may choose either file.
#include <cstdint>
#include <string>
#include <vector>

#include "model/project.h"

namespace hl {

inline constexpr int kFrameBlockBytes = 6144;
inline constexpr int kFrameFilePixels = 1024;
// Frames the store holds from the first frame column to its last column.
inline constexpr int kStoreFrames = kStoreColumns - kFirstFrameColumn;

struct FrameFileNames {
  std::string frameFile;  // the file to read
  std::string companion;  // the .cfg of the same name, shown to the user
};

// From a chosen path: a file whose extension is "dat" in any letter case is
// the frame file itself. From anything else (the .cfg), the path with its
// last three characters replaced by "Dat" when that file exists, else a
// sibling of the same stem whose extension is "dat" in any case, else the
// derived "...Dat" path (which then does not exist).
FrameFileNames frameFileNamesFor(const std::string& chosen);

// Blocks a file of this many bytes holds: a block cut short counts.
long long frameBlockCount(std::size_t fileBytes);

// Writes the blocks of bytes as frames 1.. of zone: pixel p of block k goes
// to row p + kFirstChannelRow, column k + kFirstFrameColumn. Missing bytes
// of a block cut short are black; blocks past the store's last column are
// not read. Meant for a cleared zone: black pixels are written as well.
// Gives the number of frames written.
int writeFrameBlocks(Project& project, int zone, const std::vector<std::uint8_t>& bytes);

}  // namespace hl

namespace hl {

// Frames of an import that lie past the zone's frame columns, which the grid
// does not show and the pattern files do not keep; 0 when all fit.
inline long long framesPastCapacity(long long frames, int frameColumns) {
  const long long capacity = frameColumns > kFirstFrameColumn ? frameColumns - kFirstFrameColumn : 0;
  return frames > capacity ? frames - capacity : 0;
}

}  // namespace hl
