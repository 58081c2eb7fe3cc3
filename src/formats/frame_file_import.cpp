#include "formats/frame_file_import.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace hl {
namespace {

bool isDatExtension(const std::filesystem::path& path) {
  return strcasecmp(path.extension().string().c_str(), ".dat") == 0;
}

// The first regular file beside path with path's stem and a "dat" extension
// in any letter case, in name order so the choice does not depend on the
// directory's order; "" when there is none.
std::string siblingDatFile(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::vector<std::string> found;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& entry = it->path();
    if (entry.stem() == path.stem() && isDatExtension(entry) && it->is_regular_file(ec))
      found.push_back(entry.string());
  }
  if (found.empty()) return {};
  return *std::min_element(found.begin(), found.end());
}

}  // namespace

FrameFileNames frameFileNamesFor(const std::string& chosen) {
  // The extension's three letters are replaced; the dot stays.
  const std::string base = chosen.size() >= 3 ? chosen.substr(0, chosen.size() - 3) : std::string();
  FrameFileNames names{chosen, base + "cfg"};
  if (isDatExtension(chosen)) return names;
  names.frameFile = base + "Dat";
  std::error_code ec;
  if (std::filesystem::exists(names.frameFile, ec)) return names;
  if (std::string sibling = siblingDatFile(chosen); !sibling.empty()) names.frameFile = std::move(sibling);
  return names;
}

long long frameBlockCount(std::size_t fileBytes) {
  return (static_cast<long long>(fileBytes) + kFrameBlockBytes - 1) / kFrameBlockBytes;
}

int writeFrameBlocks(Project& project, int zone, const std::vector<std::uint8_t>& bytes) {
  const int frames = static_cast<int>(std::min<long long>(frameBlockCount(bytes.size()), kStoreFrames));
  auto byteAt = [&bytes](std::size_t offset) -> CellColor { return offset < bytes.size() ? bytes[offset] : 0; };
  std::vector<CellColor> run(static_cast<std::size_t>(frames));
  // One channel row at a time, so each row is written as one run.
  for (int pixel = 0; pixel < kFrameFilePixels; ++pixel) {
    for (int k = 0; k < frames; ++k) {
      const std::size_t at = static_cast<std::size_t>(k) * kFrameBlockBytes + 3u * static_cast<std::size_t>(pixel);
      run[static_cast<std::size_t>(k)] = byteAt(at) | byteAt(at + 1) << 8 | byteAt(at + 2) << 16;
    }
    project.writeCellRun(zone, kFirstChannelRow + pixel, kFirstFrameColumn, frames, run.data());
  }
  return frames;
}

}  // namespace hl
