/*
 * Works out where a file dialog opens and which name it proposes. The folder is the last chosen
 * one while it is still a directory, otherwise the working folder. Save and export uses get a name
 * built from the zone counted from 1, so zone 0 gives "Zone 1.led", while every open use falls to
 * the empty default.
 */
#include "app/dialog_start.h"

#include <filesystem>
#include <system_error>

namespace hl {
namespace {

std::string zoneName(int zone, const char* extension) { return "Zone " + std::to_string(zone + 1) + extension; }

std::string suggestedName(FileDialogUse use, const DialogStartFacts& facts) {
  switch (use) {
    case FileDialogUse::SaveAllZones: return "Pattern.Aled";
    case FileDialogUse::SaveOneZone: return zoneName(facts.zone, ".led");
    case FileDialogUse::ExportZone: return facts.exportName;
    case FileDialogUse::ExportAnimation: return zoneName(facts.zone, ".gif");
    case FileDialogUse::ExportSequence: return zoneName(facts.zone, ".fseq");
    case FileDialogUse::ExportWorkbook: return zoneName(facts.zone, ".xlsx");
    default: return "";
  }
}

// The error_code overload makes a missing or unreadable path give false instead of throwing.
bool isFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

}  // namespace

DialogStart dialogStart(FileDialogUse use, const DialogStartFacts& facts) {
  return {isFolder(facts.lastFolder) ? facts.lastFolder : facts.workFolder, suggestedName(use, facts)};
}

std::string folderOfChosenFile(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path chosen = std::filesystem::absolute(path, ec);
  // An empty input, a failed absolute() or a path with no file-name part, such as one ending in a
  // separator, all give "".
  if (ec || path.empty() || !chosen.has_filename()) return "";
  return chosen.parent_path().string();
}

}  // namespace hl
