/*
 * Checks that a zone has a pattern and settles the export file name.
 */
#include "formats/spreadsheet_export.h"

#include <cctype>
#include <filesystem>
#include <string_view>

#include "formats/pattern_image.h"

namespace hl {
namespace {

constexpr std::string_view kExportExtension = ".xlsx";

std::string lowerCase(std::string text) {
  // Cast to unsigned char first, since tolower on a negative char is undefined.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

bool zoneHasPattern(const Project& project, int zone, int lampCount) {
  return lastUsedFrame(project, zone, lampCount) > 0;
}

std::string workbookExportPath(const std::string& chosen) {
  std::filesystem::path path(chosen);
  const std::string extension = lowerCase(path.extension().string());
  // The extension was lower-cased, so ".XLSX" is kept as typed and ".XLS" is replaced.
  if (extension == kExportExtension) return chosen;
  // replace_extension keeps the directory and stem, so "dir/a.XLS" becomes "dir/a.xlsx".
  if (extension == ".xls") return path.replace_extension(kExportExtension).string();
  return chosen + std::string(kExportExtension);
}

}  // namespace hl
