#pragma once
// Frame files of the foreign pattern tool: blocks of kFrameBlockBytes bytes,
// one per frame, each 2048 pixels of red, green, blue with no header. The
// import keeps pixels 0..kFrameFilePixels-1 of each block as channels 1..1024.
// The tool writes a companion .cfg beside each frame file; its content is
// never read, but users may choose either file.
#include <cstdint>
#include <optional>
#include <string>

#include "model/project.h"
#include "platform/file_bytes.h"

namespace hl {

inline constexpr int kFrameBlockBytes = 6144;
inline constexpr int kFrameFilePixels = 1024;
inline constexpr int kFrameBlockUsedBytes = 3 * kFrameFilePixels;  // the start of each block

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
long long frameBlockCount(std::uint64_t fileBytes);

// Writes the blocks of a frame file as the frames of zone: pixel p of block
// k becomes lamp p of frame k (both from 0). Reads a
// batch of blocks at a time and only the bytes of each that it uses, so the
// file's size costs no memory. Missing bytes of a block cut short are black;
// blocks past the store's last frame are not read. Meant for a cleared
// zone: black pixels are written as well. Gives the number of frames
// written, or nullopt when a read failed (blocks.reason() says why), with
// the frames before it written.
std::optional<int> writeFrameBlocks(Project& project, int zone, ByteSource& blocks);

// Whether a block past the store's last frame lights a pixel the import
// uses, which no import can keep. Looks at those blocks one at a time;
// nullopt when a read failed (blocks.reason() says why).
std::optional<bool> litPastStore(ByteSource& blocks);

}  // namespace hl

namespace hl {

// Frames of an import that lie past the zone's capacity of maxFrames, which
// the grid does not show and the pattern files do not keep; 0 when all fit.
inline long long framesPastCapacity(long long frames, int maxFrames) {
  const long long capacity = maxFrames > 0 ? maxFrames : 0;
  return frames > capacity ? frames - capacity : 0;
}

}  // namespace hl
