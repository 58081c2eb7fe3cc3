/*
 * A zip package is opened from bytes in memory, and one entry at a time is unpacked to a consumer,
 * piece by piece. The buffer source reads the bytes in place and never frees them, so the bytes
 * must outlive the ZipPackage. Each entry's stated size is checked against a limit before reading.
 * The unpacked data must match that size exactly. resolveEntryName turns relationship targets into
 * entry names.
 */
#include "formats/workbook_zip.h"

#include <zip.h>

#include <sstream>
#include <vector>

namespace hl {

std::unique_ptr<ZipPackage> ZipPackage::open(std::span<const std::uint8_t> bytes, std::string& problem) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) {
    problem = zip_error_strerror(&error);
    zip_error_fini(&error);
    return nullptr;
  }
  // ZIP_CHECKCONS makes libzip check the archive's consistency while opening.
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive) {
    problem = zip_error_strerror(&error);
    zip_error_fini(&error);
    // The source is released here only because no archive took ownership of it.
    zip_source_free(source);
    return nullptr;
  }
  zip_error_fini(&error);
  // From here the package owns the archive, so the early return below discards it through the
  // destructor.
  auto package = std::unique_ptr<ZipPackage>(new ZipPackage(archive));
  if (zip_get_num_entries(archive, 0) > zip_int64_t(kMaxPackageEntries)) {
    problem = "too many entries";
    return nullptr;
  }
  return package;
}

ZipPackage::~ZipPackage() { zip_discard(archive_); }

ZipPackage::EntryStatus ZipPackage::stream(const std::string& name, std::size_t limit, const Consumer& consume) const {
  const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
  if (index < 0) return EntryStatus::Missing;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive_, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
    return EntryStatus::Damaged;
  // Refused from the stated size alone, before anything is unpacked.
  if (stat.size > limit) return EntryStatus::TooLarge;
  zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(index), 0);
  if (!file) return EntryStatus::Damaged;
  std::vector<char> piece(kZipPieceBytes);
  zip_uint64_t total = 0;
  EntryStatus status = EntryStatus::Ok;
  // Reading on to the end, where a read gives nothing, checks the stored
  // checksum; the data may not outrun its stated size.
  for (;;) {
    const zip_int64_t got = zip_fread(file, piece.data(), piece.size());
    // total never passes stat.size, so the subtraction cannot wrap.
    if (got < 0 || zip_uint64_t(got) > stat.size - total) {
      status = EntryStatus::Damaged;
      break;
    }
    if (got == 0) {
      // Data that ends short of its stated size is also Damaged.
      if (total != stat.size) status = EntryStatus::Damaged;
      break;
    }
    total += zip_uint64_t(got);
    if (!consume(std::span<const char>(piece.data(), std::size_t(got)))) {
      status = EntryStatus::Stopped;
      break;
    }
  }
  zip_fclose(file);
  return status;
}

std::string resolveEntryName(const std::string& baseFolder, const std::string& target) {
  // Base "xl/" with target "../docProps/app.xml" gives "docProps/app.xml". A ".." at the root is
  // dropped, so no name climbs above it.
  std::string path = !target.empty() && target.front() == '/' ? target.substr(1) : baseFolder + target;
  std::vector<std::string> segments;
  std::stringstream in(path);
  for (std::string segment; std::getline(in, segment, '/');) {
    if (segment.empty() || segment == ".") continue;
    if (segment == "..") {
      if (!segments.empty()) segments.pop_back();
      continue;
    }
    segments.push_back(segment);
  }
  std::string joined;
  for (const std::string& s : segments) joined += (joined.empty() ? "" : "/") + s;
  return joined;
}

}  // namespace hl
