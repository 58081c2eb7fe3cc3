// The "Plore" and "TXT" buttons: frame files and text channel lists into the
// zone shown. A file that cannot be opened or is empty leaves the zone as it
// was. Neither reads more of the file than it can use: a frame file is read
// a batch of blocks at a time, a text list only as far as its usable lines.
#include <optional>
#include <string>

#include "app/app_texts.h"

#include "app/file_dialog_start.h"
#include "app/form2.h"
#include "formats/channel_list_import.h"
#include "formats/frame_file_import.h"
#include "platform/file_bytes.h"

namespace hl {
namespace {

constexpr const char* kFrameFileFilter = "Pixlore Dat files (*.Dat)|*.Dat|Pixlore cfg files (*.cfg)|*.cfg";
constexpr const char* kTextListFilter = "(*.txt)|*.txt";

Phrase pastCapacityNote(long long frames) { return Phrase(app_text::kFramesPastCapacity).with("frames", frames); }

Phrase unreadableFrameFile(const std::string& path, const std::string& reason) {
  return Phrase(app_text::kFrameFileUnreadable).with("path", path).with("reason", reason);
}

// Why an opened frame file cannot be imported, if it cannot.
std::optional<Phrase> frameFileProblem(const FileBlockReader& file, const std::string& path) {
  switch (file.status()) {
    case FileRead::Status::Missing:
      return Phrase(app_text::kFrameFileMissing).with("path", path);
    case FileRead::Status::Failed:
    case FileRead::Status::TooLarge:
      return unreadableFrameFile(path, file.reason());
    case FileRead::Status::Ok:
      break;
  }
  if (file.size() == 0) return Phrase(app_text::kFrameFileEmpty).with("path", path);
  return std::nullopt;
}

}  // namespace

void TForm2::BitBtn11Click(TObject*) {
  const EditStep step{history};
  const std::string chosen = chooseFileToOpen(*this, FileDialogUse::ImportFrameFile, kFrameFileFilter, 2);
  if (chosen.empty()) return;
  const FrameFileNames names = frameFileNamesFor(chosen);
  FileBlockReader file(names.frameFile);
  if (const std::optional<Phrase> problem = frameFileProblem(file, names.frameFile)) {
    showStatus(*problem);
    return;
  }
  BitBtn10Click(this);
  if (!writeFrameBlocks(project, editor.zone, file)) {
    // Rare: the file shrank or failed while read. The frames before stay; undo restores the zone.
    showStatus(unreadableFrameFile(names.frameFile, file.reason()));
  } else {
    const long long past = framesPastCapacity(frameBlockCount(file.size()), project.maxFrames);
    showStatus(
        past > 0
            ? Phrase(app_text::kNameWithNote).with("name", names.companion).withPhrase("note", pastCapacityNote(past))
            : verbatim(names.companion));
  }
  StringGrid1->repaint();
}

void TForm2::BitBtn15Click(TObject*) {
  const EditStep step{history};
  const std::string chosen = chooseFileToOpen(*this, FileDialogUse::ImportTextList, kTextListFilter, 2);
  if (chosen.empty()) return;
  const FileRead file = readFileStart(chosen, kChannelListReadBytes);
  Memo1->clearLines();
  if (file.status != FileRead::Status::Ok) {
    Memo1->addLine(text(app_text::kFileOpenFailed));
    return;
  }
  const bool overlay = CheckBox8->checked();
  if (!overlay) BitBtn10Click(this);
  const ChannelList list = readChannelList(file.bytes);
  for (const std::string& line : list.lines) Memo1->addLine(line);
  const ChannelListOutcome outcome = writeChannelList(project, editor.zone, list.values, editor.fillColour, overlay);
  if (list.longLine)
    Memo1->addLine(text(Phrase(app_text::kLongLine).with("line", *list.longLine)));
  if (list.linesLeftOver) Memo1->addLine(text(Phrase(app_text::kOnlyFirstLines).with("lines", kChannelListMaxLines)));
  if (outcome.ignoredValues > 0)
    Memo1->addLine(text(Phrase(app_text::kInvalidChannelLines).with("count", outcome.ignoredValues)));
  if (const long long past = framesPastCapacity(outcome.frames, project.maxFrames); past > 0)
    Memo1->addLine(text(pastCapacityNote(past)));
  StringGrid1->repaint();
}

}  // namespace hl
