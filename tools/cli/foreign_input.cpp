#include "cli/foreign_input.h"

#include <algorithm>
#include <cctype>

#include "cli/pattern_file_kinds.h"
#include "formats/channel_list_import.h"
#include "formats/frame_file_import.h"
#include "platform/file_bytes.h"

namespace hl::cli {
namespace {

// A lit pixel in a block past the store's last frame, which no import keeps.
bool litPastStore(const std::vector<std::uint8_t>& bytes) {
  for (std::size_t block = kStoreFrames * std::size_t{kFrameBlockBytes}; block < bytes.size(); block += kFrameBlockBytes)
    for (std::size_t i = block; i < std::min(bytes.size(), block + 3 * kFrameFilePixels); ++i)
      if (bytes[i] != 0) return true;
  return false;
}

}  // namespace

ForeignInputKind foreignInputKind(const std::string& path) {
  if (hasExtension(path, ".dat") || hasExtension(path, ".cfg")) return ForeignInputKind::FrameFile;
  if (hasExtension(path, ".txt")) return ForeignInputKind::ChannelList;
  return ForeignInputKind::None;
}

std::string readForeignInput(Project& project, ForeignInputKind kind, const std::string& path, int zone,
                             CellColor light) {
  const std::string file = kind == ForeignInputKind::FrameFile ? frameFileNamesFor(path).frameFile : path;
  const FileRead read = readFileBytes(file);
  if (read.status != FileRead::Status::Ok) return file + ": " + read.reason;
  if (kind == ForeignInputKind::FrameFile) {
    if (read.bytes.empty()) return file + ": the frame file is empty";
    if (litPastStore(read.bytes))
      return file + ": lit frames past frame " + std::to_string(kStoreFrames) + " would be lost";
    writeFrameBlocks(project, zone, read.bytes);
    return {};
  }
  const ChannelList list = readChannelList(read.bytes);
  if (list.longLine)
    return file + ": line " + std::to_string(*list.longLine) + " has 80 or more characters; the lines from it on would be lost";
  if (list.linesLeftOver)
    return file + ": more than " + std::to_string(kChannelListMaxLines) + " lines; the lines past them would be lost";
  writeChannelList(project, zone, list.values, light, false);
  return {};
}

std::optional<CellColor> colourFromHex(const std::string& text) {
  if (text.size() != 6 || !std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  const unsigned long rgb = std::stoul(text, nullptr, 16);
  const CellColor red = static_cast<CellColor>(rgb >> 16 & 0xFF), green = static_cast<CellColor>(rgb >> 8 & 0xFF),
                  blue = static_cast<CellColor>(rgb & 0xFF);
  return red | green << 8 | blue << 16;
}

int highestLitChannel(const Project& project, int zone) {
  for (int row = kStoreRows - 1; row >= kFirstChannelRow; --row)
    if (project.lastNonZeroColumn(zone, row, kStoreColumns) >= kFirstFrameColumn) return row - kFirstChannelRow + 1;
  return 0;
}

}  // namespace hl::cli
