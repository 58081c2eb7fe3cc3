// The buttons that save, open and export pattern files: thin glue between
// the file dialogs and the pattern files of the formats layer.
#include <string>

#include "app/app_texts.h"
#include "app/file_dialog_start.h"
#include "app/form2.h"
#include "app/working_layout.h"
#include "formats/format_texts.h"
#include "formats/project_files.h"
#include "layout/layout_file.h"
#include "model/problem_messages.h"

namespace hl {
namespace {

constexpr const char* kAllZonesFilter = "All files (*.*)|*.*|led files (*.Aled)|*.Aled";
constexpr const char* kOneZoneFilter = "All files (*.*)|*.*|led files (*.led)|*.led";
constexpr const char* kExportFilter = "All files (*.*)|*.*|ZKD files (*.ZKD)|*.ZKD";

// The saves refuse when no zone has a non-black cell in its second frame.
bool somethingToSave(TForm2& form) {
  if (HasAnyPattern(form.project, form.encoderInputs().lampCount)) return true;
  form.showInfo(app_text::kNothingToSave);
  return false;
}

// The file chosen in the dialog for use, or "" when it was cancelled.
std::string choosePatternFile(TForm2& form, TFileDialog& dialog, FileDialogUse use, const char* filter) {
  return chooseFileFor(form, dialog, use, filter, 2);
}

// Shows the failure of a save, if any.
void reportSave(TForm2& form, const std::string& path, const std::string& failure) {
  if (!failure.empty()) form.showInfo(Phrase(app_text::kCannotSaveFile).with("path", path).with("reason", failure));
}

// What the file is instead of a pattern file, and the grid menu's command
// that imports it, in the interface language.
Phrase notAPatternText(TForm2& form, ForeignFileKind kind) {
  switch (kind) {
    case ForeignFileKind::Workbook:
      return problemMessage(ProblemMessage::WorkbookNotPattern, {}, form.EXCEL1->caption());
    case ForeignFileKind::Picture:
      return problemMessage(ProblemMessage::PictureNotPattern, {}, form.Picture1->caption());
    case ForeignFileKind::Unknown: break;
  }
  return problemMessage(ProblemMessage::NotAPatternFile);
}

// Reads the chosen file; a file that cannot be read or fails the check is
// reported and changes nothing.
bool readChosenFile(TForm2& form, const std::string& path, const PatternReadRequest& request,
                    std::vector<ImageHeader>& headers) {
  const PatternFileResult result = readPatternFile(form.project, path, request);
  if (result.status == PatternFileResult::Status::Read) {
    headers = result.headers;
    return true;
  }
  if (result.notAPattern) {
    form.showInfo(Phrase(app_text::kPathAbove).with("path", path).withPhrase("message", notAPatternText(form, result.foreignKind)));
    return false;
  }
  const TextId what =
      result.status == PatternFileResult::Status::Malformed ? app_text::kPatternFileFaulty : format_text::kCannotReadFile;
  form.showInfo(Phrase(what).with("path", path).withPhrase("reason", result.reasonPhrase));
  return false;
}

}  // namespace

void TForm2::BitBtn6Click(TObject*) {
  if (!somethingToSave(*this)) return;
  const std::string chosen = choosePatternFile(*this, *SaveDialog1, FileDialogUse::SaveAllZones, kAllZonesFilter);
  if (chosen.empty()) return;
  const std::string path = withExtension(chosen, kAllZonesExtension);
  Memo1->clearLines();
  reportSave(*this, path, writeAllZonesFile(path, project, encoderInputs()));
  reportSave(*this, sidecarPath(path), writeLayoutBeside(*this, path));
}

void TForm2::BitBtn8Click(TObject*) {
  if (!somethingToSave(*this)) return;
  const std::string chosen = choosePatternFile(*this, *SaveDialog1, FileDialogUse::SaveOneZone, kOneZoneFilter);
  if (chosen.empty()) return;
  const std::string path = withExtension(chosen, kOneZoneExtension);
  reportSave(*this, path, writeOneZoneFile(path, project, encoderInputs(), editor.zone));
  reportSave(*this, sidecarPath(path), writeLayoutBeside(*this, path));
}

void TForm2::BitBtn17Click(TObject*) {
  if (!somethingToSave(*this)) return;
  const std::string chosen = choosePatternFile(*this, *SaveDialog1, FileDialogUse::ExportZone, kExportFilter);
  if (chosen.empty()) return;
  const std::string path = withExtension(chosen, kExportExtension);
  reportSave(*this, path, writeExportFile(path, project, encoderInputs(), editor.zone));
}

void TForm2::BitBtn4Click(TObject*) {
  const EditStep step{history};
  const std::string chosen = choosePatternFile(*this, *OpenDialog1, FileDialogUse::OpenAllZones, kAllZonesFilter);
  if (chosen.empty()) return;
  std::vector<ImageHeader> headers;
  if (!readChosenFile(*this, chosen, {PatternReadUse::AllZones, 0}, headers)) return;
  readLayoutBeside(*this, chosen);
  Label13->setCaption("");  // a message about what was imported no longer holds
  TabControl1Change(this);
  StringGrid1->repaint();
}

void TForm2::BitBtn9Click(TObject*) {
  const EditStep step{history};
  const std::string chosen = choosePatternFile(*this, *OpenDialog1, FileDialogUse::OpenOneZone, kOneZoneFilter);
  if (chosen.empty()) return;
  std::vector<ImageHeader> headers;
  if (!readChosenFile(*this, chosen, {PatternReadUse::OneZone, editor.zone}, headers)) return;
  readLayoutBeside(*this, chosen);
  // The default-time fields show what the file holds, then the panel shows
  // the zone's record (which in PortPairs is the pair's even record).
  showDefaultTimes(headers.front().defaultTimes);
  TabControl1Change(this);
  StringGrid1->repaint();
}

}  // namespace hl
