// "导出FSEQ": the zone shown written as a sequence for show players. The
// save dialog's file types offer the steps and the compression; the first
// is the default, 25 ms in compressed blocks (hueloom-cli fseq offers any
// step).
#include <array>
#include <string>

#include "app/app_texts.h"
#include "app/file_dialog_start.h"
#include "app/form2.h"
#include "formats/fseq_export.h"
#include "formats/project_files.h"

namespace hl {
namespace {

// One file type in the save dialog: how far apart the frames are and whether the blocks are
// compressed.
struct FseqChoice {
  int stepMs;
  FseqCompression compression;
};

// Order matters. Dialog type n, counted from 1, picks entry n-1, and the first entry is both the
// default and the fallback.
constexpr std::array kFseqChoices = {
    FseqChoice{kFseqDefaultStepMs, FseqCompression::Zstd}, FseqChoice{50, FseqCompression::Zstd},
    FseqChoice{20, FseqCompression::Zstd},                 FseqChoice{40, FseqCompression::Zstd},
    FseqChoice{100, FseqCompression::Zstd},                FseqChoice{kFseqDefaultStepMs, FseqCompression::None},
};

// "FSEQ, 25 ms steps (*.fseq)|*.fseq|...", one file type per choice.
std::string fseqFilter() {
  std::string filter;
  for (const FseqChoice& choice : kFseqChoices) {
    // A separator goes only between entries, so the filter neither starts nor ends with '|'.
    if (!filter.empty()) filter += '|';
    filter += "FSEQ, " + std::to_string(choice.stepMs) + " ms steps" +
              (choice.compression == FseqCompression::None ? ", uncompressed" : "") + " (*.fseq)|*.fseq";
  }
  return filter;
}

FseqChoice chosenFseqType(int filterIndex) {
  // A type outside 1..size falls back to the first choice. Index 0 or 7 gives 25 ms compressed,
  // and index 6 gives entry 5, which is uncompressed.
  const bool known = filterIndex >= 1 && filterIndex <= static_cast<int>(kFseqChoices.size());
  return kFseqChoices[known ? static_cast<std::size_t>(filterIndex - 1) : 0];
}

}  // namespace

void TForm2::BitBtnFseqClick(TObject*) {
  const int zone = editor.zone;
  const int lamps = StrToInt(ComboBox4->text());
  // Checked before the dialog opens, so an empty zone never asks for a path.
  if (lastUsedFrame(project, zone, lamps) < 0) {
    showInfo(app_text::kNothingToExport);
    return;
  }
  const std::string filter = fseqFilter();
  std::string path = chooseFileFor(*this, *SaveDialog1, FileDialogUse::ExportSequence, filter.c_str(), 1);
  if (path.empty()) return;
  path = withExtension(path, ".fseq");
  // Read after the dialog closes, so it is the type the user picked.
  const FseqChoice choice = chosenFseqType(SaveDialog1->settings().filterIndex);
  FseqExportOptions options;
  options.stepMs = choice.stepMs;
  options.compression = choice.compression;
  const FseqExportResult result = exportFseq(project, zone, lamps, options, path);
  // The export can still find nothing to play. That case gets the same message as the check before
  // the dialog.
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
