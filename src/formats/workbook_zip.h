#pragma once
// Entries of a zip package read from memory with libzip, each bounded in size,
// unpacked piece by piece and checked against its stored checksum.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct zip;

namespace hl {

inline constexpr std::size_t kMaxPackageEntries = 10000;
inline constexpr std::size_t kZipPieceBytes = 64u << 10;

class ZipPackage {
 public:
  // nullptr when the bytes are not a sound zip archive; problem says why.
  static std::unique_ptr<ZipPackage> open(std::span<const std::uint8_t> bytes, std::string& problem);
  ~ZipPackage();
  ZipPackage(const ZipPackage&) = delete;
  ZipPackage& operator=(const ZipPackage&) = delete;

  // Stopped: the consumer asked to stop before the end.
  enum class EntryStatus { Ok, Missing, TooLarge, Damaged, Stopped };
  using Consumer = std::function<bool(std::span<const char> piece)>;
  // Unpacks the entry named name (no leading slash) and hands it to consume in
  // order, at most kZipPieceBytes at a time; consume returns false to stop.
  // An entry whose stated size passes limit is refused before any piece; one
  // whose data outruns its stated size or fails its checksum is Damaged,
  // possibly after some pieces were handed on.
  EntryStatus stream(const std::string& name, std::size_t limit, const Consumer& consume) const;

 private:
  explicit ZipPackage(zip* archive) : archive_(archive) {}
  zip* archive_;
};

// Resolves a relationship target against the folder of the entry that names
// it ("xl/" for "xl/workbook.xml"); an absolute target starts at the root.
std::string resolveEntryName(const std::string& baseFolder, const std::string& target);

}  // namespace hl
