#pragma once
// Parts of a zip package read from memory with libzip, each bounded in size
// and checked against its stored checksum.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct zip;

namespace hl {

inline constexpr std::size_t kMaxPackageEntries = 10000;

class ZipPackage {
 public:
  // nullptr when the bytes are not a sound zip archive; problem says why.
  static std::unique_ptr<ZipPackage> open(std::span<const std::uint8_t> bytes, std::string& problem);
  ~ZipPackage();
  ZipPackage(const ZipPackage&) = delete;
  ZipPackage& operator=(const ZipPackage&) = delete;

  enum class PartStatus { Ok, Missing, TooLarge, Damaged };
  struct Part {
    PartStatus status = PartStatus::Missing;
    std::vector<char> bytes;
  };
  // The part named name (no leading slash), at most limit bytes unpacked.
  Part read(const std::string& name, std::size_t limit) const;

 private:
  explicit ZipPackage(zip* archive) : archive_(archive) {}
  zip* archive_;
};

// Resolves a relationship target against the folder of the part that names
// it ("xl/" for "xl/workbook.xml"); an absolute target starts at the root.
std::string resolvePartName(const std::string& baseFolder, const std::string& target);

}  // namespace hl
