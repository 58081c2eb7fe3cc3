#pragma once
// Test workbooks: the committed ones made by a spreadsheet application, and
// packages put together in a test from their entries.
#include <zip.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace hl::test {

inline std::string spreadsheetFixture(const std::string& name) { return std::string(HUELOOM_SPREADSHEETS_DIR) + "/" + name; }

inline std::vector<std::uint8_t> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A new zip archive at path with the given entries, still open for more;
// the entries' texts must live until it is closed.
inline zip_t* openZipWithEntries(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error("cannot create " + path);
  for (const auto& [name, content] : entries) {
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0)
      throw std::runtime_error("cannot add " + name);
  }
  return archive;
}

// A zip archive of the given entries, written to path.
inline void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
  if (zip_close(openZipWithEntries(path, entries)) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace hl::test
