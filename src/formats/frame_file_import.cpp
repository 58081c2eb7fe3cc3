#include "formats/frame_file_import.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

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

// Blocks read and written together: rows are written in runs this long.
constexpr int kBlocksAtOnce = 256;

// The bytes the import uses of a block into `into` (kFrameBlockUsedBytes);
// those past the end of the file are zero.
bool readUsedBytes(ByteSource& blocks, long long block, std::span<std::uint8_t> into) {
  const std::uint64_t offset = static_cast<std::uint64_t>(block) * kFrameBlockBytes;
  const std::uint64_t present = blocks.size() > offset ? std::min<std::uint64_t>(into.size(), blocks.size() - offset) : 0;
  std::fill(into.begin() + static_cast<std::ptrdiff_t>(present), into.end(), std::uint8_t{0});
  return present == 0 || blocks.readAt(offset, into.first(static_cast<std::size_t>(present)));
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

long long frameBlockCount(std::uint64_t fileBytes) {
  return static_cast<long long>(fileBytes / kFrameBlockBytes + (fileBytes % kFrameBlockBytes != 0 ? 1 : 0));
}

std::optional<int> writeFrameBlocks(Project& project, int zone, ByteSource& blocks) {
  const int frames = static_cast<int>(std::min<long long>(frameBlockCount(blocks.size()), kStoreFrames));
  if (frames == 0) return 0;
  Project::CellRectWriter writer = project.cellRectWriter(zone, 0, kFrameFilePixels - 1, 0, frames - 1);
  std::vector<std::uint8_t> used(std::size_t{kBlocksAtOnce} * kFrameBlockUsedBytes);
  std::vector<CellColor> run(kBlocksAtOnce);
  for (int first = 0; first < frames; first += kBlocksAtOnce) {
    const int count = std::min(kBlocksAtOnce, frames - first);
    for (int k = 0; k < count; ++k)
      if (!readUsedBytes(blocks, first + k, std::span(used).subspan(std::size_t(k) * kFrameBlockUsedBytes, kFrameBlockUsedBytes)))
        return std::nullopt;
    // One lamp at a time, so each lamp's frames of the batch are written as one
    // run.
    for (int pixel = 0; pixel < kFrameFilePixels; ++pixel) {
      for (int k = 0; k < count; ++k) {
        const std::uint8_t* rgb = used.data() + std::size_t(k) * kFrameBlockUsedBytes + 3 * std::size_t(pixel);
        run[std::size_t(k)] = CellColor{rgb[0]} | CellColor{rgb[1]} << 8 | CellColor{rgb[2]} << 16;
      }
      writer.writeRun(pixel, first, count, run.data());
    }
  }
  return frames;
}

std::optional<bool> litPastStore(ByteSource& blocks) {
  std::vector<std::uint8_t> used(kFrameBlockUsedBytes);
  for (long long block = kStoreFrames; block < frameBlockCount(blocks.size()); ++block) {
    if (!readUsedBytes(blocks, block, used)) return std::nullopt;
    if (std::any_of(used.begin(), used.end(), [](std::uint8_t byte) { return byte != 0; })) return true;
  }
  return false;
}

}  // namespace hl
