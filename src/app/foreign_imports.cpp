// The "Plore" and "TXT" buttons: frame files and text channel lists into the
// zone shown. A file that cannot be opened or is empty leaves the zone as it
// was. Neither reads more of the file than it can use: a frame file is read
// a batch of blocks at a time, a text list only as far as its usable lines.
#include <string>

#include "app/file_dialog_start.h"
#include "app/form2.h"
#include "formats/channel_list_import.h"
#include "formats/frame_file_import.h"
#include "platform/file_bytes.h"

namespace hl {
namespace {

constexpr const char* kFrameFileFilter = "Pixlore Dat files (*.Dat)|*.Dat|Pixlore cfg files (*.cfg)|*.cfg";
constexpr const char* kTextListFilter = "(*.txt)|*.txt";

// The chosen file (the dialog takes one), or "" when it was cancelled.
std::string chooseImportFile(TForm2& form, FileDialogUse use, const char* filter) {
  return chooseFileFor(form, *form.OpenDialog1, use, filter, 2);
}

std::string pastCapacityNote(long long frames) {
  return std::to_string(frames) + " 帧超出本区容量，不会显示也不会保存";
}

std::string unreadableFrameFile(const std::string& path, const std::string& reason) {
  return "无法读取帧文件：" + path + " " + reason;
}

// Why an opened frame file cannot be imported, or "".
std::string frameFileProblem(const FileBlockReader& file, const std::string& path) {
  switch (file.status()) {
    case FileRead::Status::Missing:
      return "找不到帧文件：" + path;
    case FileRead::Status::Failed:
    case FileRead::Status::TooLarge:
      return unreadableFrameFile(path, file.reason());
    case FileRead::Status::Ok:
      break;
  }
  return file.size() == 0 ? "帧文件为空：" + path : std::string();
}

}  // namespace

void TForm2::BitBtn11Click(TObject*) {
  const EditStep step{history};
  const std::string chosen = chooseImportFile(*this, FileDialogUse::ImportFrameFile, kFrameFileFilter);
  if (chosen.empty()) return;
  const FrameFileNames names = frameFileNamesFor(chosen);
  FileBlockReader file(names.frameFile);
  if (const std::string problem = frameFileProblem(file, names.frameFile); !problem.empty()) {
    Label13->setCaption(problem);
    return;
  }
  BitBtn10Click(this);
  if (!writeFrameBlocks(project, project.currentZone, file)) {
    // Rare: the file shrank or failed while read. The frames before stay; undo restores the zone.
    Label13->setCaption(unreadableFrameFile(names.frameFile, file.reason()));
  } else {
    const long long past = framesPastCapacity(frameBlockCount(file.size()), project.frameColumns);
    Label13->setCaption(past > 0 ? names.companion + "（" + pastCapacityNote(past) + "）" : names.companion);
  }
  StringGrid1->repaint();
}

void TForm2::BitBtn15Click(TObject*) {
  const EditStep step{history};
  const std::string chosen = chooseImportFile(*this, FileDialogUse::ImportTextList, kTextListFilter);
  if (chosen.empty()) return;
  const FileRead file = readFileStart(chosen, kChannelListReadBytes);
  Memo1->clearLines();
  if (file.status != FileRead::Status::Ok) {
    Memo1->addLine("文件打开失败！");
    return;
  }
  const bool overlay = CheckBox8->checked();
  if (!overlay) BitBtn10Click(this);
  const ChannelList list = readChannelList(file.bytes);
  for (const std::string& line : list.lines) Memo1->addLine(line);
  const ChannelListOutcome outcome =
      writeChannelList(project, project.currentZone, list.values, editor.fillColour, overlay);
  if (list.longLine)
    Memo1->addLine("第 " + std::to_string(*list.longLine) + " 行有 80 个或更多字符，读取到此为止");
  if (list.linesLeftOver) Memo1->addLine("只使用前 " + std::to_string(kChannelListMaxLines) + " 行");
  if (outcome.ignoredValues > 0)
    Memo1->addLine(std::to_string(outcome.ignoredValues) + " 行不是有效的路号，未写入");
  if (const long long past = framesPastCapacity(outcome.frames, project.frameColumns); past > 0)
    Memo1->addLine(pastCapacityNote(past));
  StringGrid1->repaint();
}

}  // namespace hl
