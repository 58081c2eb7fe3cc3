#include "formats/workbook_compound_check.h"

#include <vector>

namespace hl {
namespace {

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::size_t kHeaderBytes = 512;
constexpr std::size_t kHeaderFatEntries = 109;
constexpr std::size_t kDirectoryEntryBytes = 128;
constexpr std::uint64_t kMiniStreamCutoff = 4096;
constexpr std::size_t kMiniSectorBytes = 64;

std::uint32_t u32(std::span<const std::uint8_t> d, std::size_t at) {
  return std::uint32_t(d[at]) | std::uint32_t(d[at + 1]) << 8 | std::uint32_t(d[at + 2]) << 16 |
         std::uint32_t(d[at + 3]) << 24;
}

class CompoundFile {
 public:
  explicit CompoundFile(std::span<const std::uint8_t> file) : file_(file) {}

  std::optional<std::string> check() {
    if (file_.size() < kHeaderBytes) return "shorter than its header";
    const unsigned shift = file_[30] | file_[31] << 8;
    if (shift != 9 && shift != 12) return "bad sector size";
    sectorBytes_ = std::size_t(1) << shift;
    // The header takes the whole first sector: with 4096-byte sectors the
    // 512 bytes of header are followed by padding up to 4096.
    if (file_.size() < sectorBytes_) return "shorter than its header";
    sectorCount_ = file_.size() / sectorBytes_ - 1;
    claimed_.resize(sectorCount_);
    if (auto problem = readFat()) return problem;
    const std::uint32_t directoryStart = u32(file_, 48);
    std::vector<std::uint32_t> directory;
    if (!walk(fat_, directoryStart, sectorCount_, claimed_, directory)) return "the directory's chain is broken";
    std::vector<std::uint32_t> miniFatChain;
    if (!walk(fat_, u32(file_, 60), sectorCount_, claimed_, miniFatChain)) return "the short-sector table's chain is broken";
    std::vector<std::uint32_t> miniFat;
    for (std::uint32_t s : miniFatChain)
      for (std::size_t i = 0; i < sectorBytes_ / 4; ++i) miniFat.push_back(u32(file_, offsetOf(s) + 4 * i));
    return checkStreams(directory, miniFat);
  }

 private:
  std::size_t offsetOf(std::uint32_t sector) const { return (std::size_t(sector) + 1) * sectorBytes_; }

  // Follows a chain from start; false when it loops, leaves the table or the
  // file, meets a sector of another chain (claimed) or ends other than with
  // the end mark. An empty chain starts at the end mark. Each sector belongs
  // to one chain at most, so all walks together stay linear in the file.
  static bool walk(const std::vector<std::uint32_t>& table, std::uint32_t start, std::size_t limit,
                   std::vector<bool>& claimed, std::vector<std::uint32_t>& chain) {
    if (claimed.size() < table.size()) claimed.resize(table.size());
    for (std::uint32_t s = start; s != kEndOfChain; s = table[s]) {
      if (s >= table.size() || s >= limit || claimed[s]) return false;
      claimed[s] = true;
      chain.push_back(s);
    }
    return true;
  }

  // The sector table: its sectors are listed in the header, then in a chain
  // of location sectors. It holds at most as many sectors as the file, each
  // once and belonging to no other chain, so it costs no more memory than
  // the file itself.
  std::optional<std::string> readFat() {
    const std::uint32_t declared = u32(file_, 44);
    if (declared == 0 || declared > sectorCount_) return "the sector table's size does not fit the file";
    std::vector<std::uint32_t> fatSectors;
    const auto take = [&](std::uint32_t s) {
      if (s == kFreeSector || fatSectors.size() == declared) return true;
      if (s >= sectorCount_ || claimed_[s]) return false;
      claimed_[s] = true;
      fatSectors.push_back(s);
      return true;
    };
    for (std::size_t i = 0; i < kHeaderFatEntries; ++i)
      if (!take(u32(file_, 76 + 4 * i))) return "the sector table leaves the file or repeats a sector";
    const std::size_t entries = sectorBytes_ / 4 - 1;  // the last one links to the next location sector
    for (std::uint32_t s = u32(file_, 68); s != kEndOfChain && s != kFreeSector && fatSectors.size() < declared;) {
      if (s >= sectorCount_ || claimed_[s]) return "the sector table's locations loop or leave the file";
      claimed_[s] = true;
      for (std::size_t i = 0; i < entries; ++i)
        if (!take(u32(file_, offsetOf(s) + 4 * i))) return "the sector table leaves the file or repeats a sector";
      s = u32(file_, offsetOf(s) + 4 * entries);
    }
    if (fatSectors.size() < declared) return "the sector table is incomplete";
    fat_.reserve(fatSectors.size() * (sectorBytes_ / 4));
    for (std::uint32_t s : fatSectors)
      for (std::size_t i = 0; i < sectorBytes_ / 4; ++i) fat_.push_back(u32(file_, offsetOf(s) + 4 * i));
    return std::nullopt;
  }

  std::optional<std::string> checkStreams(const std::vector<std::uint32_t>& directory,
                                          const std::vector<std::uint32_t>& miniFat) {
    std::uint64_t miniStreamSectors = 0;
    for (std::size_t d = 0; d < directory.size(); ++d) {
      for (std::size_t e = 0; e < sectorBytes_ / kDirectoryEntryBytes; ++e) {
        const std::size_t at = offsetOf(directory[d]) + e * kDirectoryEntryBytes;
        const std::uint8_t type = file_[at + 66];
        if (type != 2 && type != 5) continue;  // streams and the root, which holds the short sectors
        const bool root = d == 0 && e == 0;
        const std::uint64_t size = u32(file_, at + 120) | std::uint64_t(sectorBytes_ == 4096 ? u32(file_, at + 124) : 0) << 32;
        if (size == 0) continue;  // empty streams own no sector, whatever their start says
        const bool small = !root && size < kMiniStreamCutoff;
        const std::size_t unit = small ? kMiniSectorBytes : sectorBytes_;
        std::vector<std::uint32_t> chain;
        const std::size_t limit = small ? std::size_t(miniStreamSectors) : sectorCount_;
        if (!walk(small ? miniFat : fat_, u32(file_, at + 116), limit, small ? claimedMini_ : claimed_, chain))
          return "a stream's chain is broken";
        if (chain.size() < (size + unit - 1) / unit) return "a stream is longer than its chain";
        if (root) miniStreamSectors = chain.size() * (sectorBytes_ / kMiniSectorBytes);
      }
    }
    return std::nullopt;
  }

  std::span<const std::uint8_t> file_;
  std::size_t sectorBytes_ = 512;
  std::size_t sectorCount_ = 0;
  std::vector<std::uint32_t> fat_;
  std::vector<bool> claimed_, claimedMini_;
};

}  // namespace

std::optional<std::string> compoundFileDamage(std::span<const std::uint8_t> file) { return CompoundFile(file).check(); }

}  // namespace hl
