#include "formats/workbook_zip.h"

#include <zip.h>

#include <sstream>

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
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive) {
    problem = zip_error_strerror(&error);
    zip_error_fini(&error);
    zip_source_free(source);
    return nullptr;
  }
  zip_error_fini(&error);
  auto package = std::unique_ptr<ZipPackage>(new ZipPackage(archive));
  if (zip_get_num_entries(archive, 0) > zip_int64_t(kMaxPackageEntries)) {
    problem = "too many entries";
    return nullptr;
  }
  return package;
}

ZipPackage::~ZipPackage() { zip_discard(archive_); }

ZipPackage::Part ZipPackage::read(const std::string& name, std::size_t limit) const {
  Part part;
  const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
  if (index < 0) return part;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive_, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    part.status = PartStatus::Damaged;
    return part;
  }
  if (stat.size > limit) {
    part.status = PartStatus::TooLarge;
    return part;
  }
  zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(index), 0);
  if (!file) {
    part.status = PartStatus::Damaged;
    return part;
  }
  part.bytes.resize(std::size_t(stat.size));
  const zip_int64_t got = zip_fread(file, part.bytes.data(), stat.size);
  // One more read must give nothing: the data may not outrun its size, and
  // reaching the end checks the stored checksum.
  char extra = 0;
  const zip_int64_t more = zip_fread(file, &extra, 1);
  zip_fclose(file);
  part.status = got == zip_int64_t(stat.size) && more == 0 ? PartStatus::Ok : PartStatus::Damaged;
  if (part.status != PartStatus::Ok) part.bytes.clear();
  return part;
}

std::string resolvePartName(const std::string& baseFolder, const std::string& target) {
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
