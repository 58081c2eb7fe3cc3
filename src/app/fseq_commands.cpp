// "导出FSEQ": the zone shown written as a sequence for show players, at the
// default step, in compressed blocks (hueloom-cli fseq offers the others).
#include "app/app_texts.h"
#include "app/file_dialog_start.h"
#include "app/form2.h"
#include "formats/fseq_export.h"
#include "formats/project_files.h"

namespace hl {
namespace {

constexpr const char* kFseqFilter = "FSEQ sequences (*.fseq)|*.fseq|All files (*.*)|*.*";

}  // namespace

void TForm2::BitBtnFseqClick(TObject*) {
  const int zone = editor.zone;
  const int lamps = StrToInt(ComboBox4->text());
  if (lastUsedFrame(project, zone, lamps) < 0) {
    showInfo(app_text::kNothingToExport);
    return;
  }
  std::string path = chooseFileFor(*this, *SaveDialog1, FileDialogUse::ExportSequence, kFseqFilter, 1);
  if (path.empty()) return;
  path = withExtension(path, ".fseq");
  const FseqExportOptions options;
  const FseqExportResult result = exportFseq(project, zone, lamps, options, path);
  if (result.status == FseqExportResult::Status::NothingToPlay) {
    showInfo(app_text::kNothingToExport);
    return;
  }
  if (result.status != FseqExportResult::Status::Written) {
    showInfo(Phrase(app_text::kCannotSaveFile).with("path", path).with("reason", result.reason));
    return;
  }
  showStatus(Phrase(app_text::kExportedSequence)
                 .with("frames", static_cast<long long>(result.frames))
                 .with("step", options.stepMs)
                 .with("channels", static_cast<long long>(result.channels)));
}

}  // namespace hl
