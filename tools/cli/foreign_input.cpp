/*
 * Reads files made outside the system into one zone of a project: frame files a block at a time,
 * and text channel lists from their first bytes only. foreignInputKind chooses the reader by
 * extension. readForeignInput passes a frame-file path through frameFileNamesFor before reading.
 * Each reader gives "" or the file name with the problem. highestLitChannel scans lamps from the
 * top down to find how many channels are in use.
 */
#include "cli/foreign_input.h"

#include <algorithm>
#include <cctype>

#include "cli/pattern_file_kinds.h"
#include "formats/channel_list_import.h"
#include "formats/frame_file_import.h"
#include "platform/file_bytes.h"

namespace hl::cli {
namespace {

// Read a block at a time: a frame file's size costs no memory, though the
// blocks past the store are still looked at for lit pixels.
std::string readFrameFile(Project& project, const std::string& file, int zone) {
  FileBlockReader blocks(file);
  if (blocks.status() != FileRead::Status::Ok) return file + ": " + blocks.reason();
  if (blocks.size() == 0) return file + ": the frame file is empty";
  // An empty result means the read failed, and true means lit pixels lie past kStoreFrames. Both
  // cases are checked before writeFrameBlocks, so a refusal here writes no frames.
  const std::optional<bool> lost = litPastStore(blocks);
  if (!lost) return file + ": " + blocks.reason();
  if (*lost) return file + ": lit frames past frame " + std::to_string(kStoreFrames) + " would be lost";
  if (!writeFrameBlocks(project, zone, blocks)) return file + ": " + blocks.reason();
  return {};
}

// Only as much of the file is read as a list can use.
std::string readChannelListFile(Project& project, const std::string& file, int zone, CellColor light) {
  const FileRead read = readFileStart(file, kChannelListReadBytes);
  if (read.status != FileRead::Status::Ok) return file + ": " + read.reason;
  const ChannelList list = readChannelList(read.bytes);
  // Over-long lines and extra lines are refused rather than silently dropped.
  if (list.longLine)
    return file + ": line " + std::to_string(*list.longLine) + " has 80 or more characters; the lines from it on would be lost";
  if (list.linesLeftOver)
    return file + ": more than " + std::to_string(kChannelListMaxLines) + " lines; the lines past them would be lost";
  writeChannelList(project, zone, list.values, light, false);
  return {};
}

}  // namespace

ForeignInputKind foreignInputKind(const std::string& path) {
  if (hasExtension(path, ".dat") || hasExtension(path, ".cfg")) return ForeignInputKind::FrameFile;
  if (hasExtension(path, ".txt")) return ForeignInputKind::ChannelList;
  return ForeignInputKind::None;
}

std::string readForeignInput(Project& project, ForeignInputKind kind, const std::string& path, int zone,
                             CellColor light) {
  if (kind == ForeignInputKind::FrameFile) return readFrameFile(project, frameFileNamesFor(path).frameFile, zone);
  // Every kind other than FrameFile, None included, is read as a channel list.
  return readChannelListFile(project, path, zone, light);
}

int highestLitChannel(const Project& project, int zone) {
  // The first lamp found, counting down, with any non-zero frame sets the count: lamp index 11
  // gives 12, and no lit lamp gives 0.
  for (int lamp = kStoreLamps - 1; lamp >= 0; --lamp)
    if (project.lastNonZeroFrame(zone, lamp, kStoreFrames) >= 0) return lamp + 1;
  return 0;
}

}  // namespace hl::cli
