#pragma once
// Where each open and save dialog of the window starts and the name it
// suggests: the folder of the last file chosen in any of them while it still
// exists, else the working folder; never the program's own folder.
#include <string>

namespace hl {

enum class FileDialogUse {
  SaveAllZones,
  SaveOneZone,
  ExportZone,
  ExportAnimation,
  ExportSequence,
  ExportWorkbook,
  OpenAllZones,
  OpenOneZone,
  ImportFrameFile,
  ImportTextList,
  ImportPicture,
  ImportWorkbook,
  OpenLayout,
  OpenMusic,
};

struct DialogStartFacts {
  std::string lastFolder;  // of the last file chosen; "" before the first
  std::string workFolder;  // the folder the program works in
  int zone = 0;            // the zone shown, counted from 0
  std::string exportName;  // the model's preset name for the zone export
};

struct DialogStart {
  std::string folder;
  std::string fileName;  // "" for the open dialogs: they name nothing before the user does
};

DialogStart dialogStart(FileDialogUse use, const DialogStartFacts& facts);

// The folder of a chosen file, "" when the path names none.
std::string folderOfChosenFile(const std::string& path);

}  // namespace hl
