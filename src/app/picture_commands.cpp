// "导入图片" in the grid's menu and the "导出动画" button: thin glue between
// the file dialogs, the front-end's picture reader, and the picture import
// and preview export of the editor.
#include <algorithm>
#include <string>

#include "editor/picture_layout_import.h"
#include "layout/printed_grid.h"
#include "app/app_texts.h"
#include "app/file_dialog_start.h"
#include "app/form2.h"
#include "app/picture_choice.h"
#include "app/grid_edit.h"
#include "editor/picture_import.h"
#include "editor/picture_import_text.h"
#include "editor/preview_export.h"
#include "formats/project_files.h"

namespace hl {
namespace {

constexpr const char* kPictureFilter =
    "Pictures (*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.webp)|*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.webp|All files (*.*)|*.*";
constexpr const char* kGifFilter = "GIF files (*.gif)|*.gif|All files (*.*)|*.*";

// Where the import may write: from the anchor cell, the lamps and frames the
// grid shows for the zone.
PictureImportRequest importRequestOf(const TForm2& form) {
  PictureImportRequest request;
  request.zone = form.editor.zone;
  request.lamp = lampOfRow(form.editor.anchorCell.y);
  request.frame = frameIndexOfColumn(form.editor.anchorCell.x);
  request.zoneLamps = lampOfRow(form.StringGrid1->rowCount());
  request.zoneFrames = frameIndexOfColumn(form.StringGrid1->colCount());
  request.levels = form.project.isSingleColourZone(request.zone);
  return request;
}

// A picture into the zone from the anchor cell: through the layout when
// the lamps hang as a panel, ring or custom grid, else along the channels.
PictureImportOutcome importPictureAtAnchor(TForm2& form, const Picture& picture) {
  const PictureImportRequest request = importRequestOf(form);
  if (!form.layoutPlacesLamps()) return importPicture(form.project, picture, request);
  return importPictureThroughLayout(form.project, picture, lampGeometry(*form.lampLayout),
                                    {request.zone, request.frame, request.zoneFrames, request.levels, std::nullopt});
}

// The lamps as the preview lays them out.
PreviewRenderOptions previewLayoutOf(const TForm2& form) {
  PreviewRenderOptions options;
  options.lampCount = form.previewLampCount() == 0 ? std::max(StrToInt(form.ComboBox4->text()), 1)
                                                   : form.previewLampCount();
  options.lampsPerRow = form.project.pattern.previewWidth > 0 ? form.project.pattern.previewWidth : options.lampCount;
  if (form.lampLayout) options.layout = lampGeometry(*form.lampLayout);
  return options;
}

}  // namespace

std::optional<ChosenPicture> choosePicture(TForm2& form) {
  const std::string path = chooseFileToOpen(form, FileDialogUse::ImportPicture, kPictureFilter, 1);
  if (path.empty()) return std::nullopt;
  if (!form.readPicture) {
    form.showInfo(app_text::kNoPictureReader);
    return std::nullopt;
  }
  PictureRead read = form.readPicture(path);
  if (read.failure != PictureRead::Failure::None) {
    form.showInfo(pictureReadPhrase(read, path));
    return std::nullopt;
  }
  return ChosenPicture{path, std::move(read.picture)};
}

void TForm2::Picture1Click(TObject*) {
  const std::optional<ChosenPicture> chosen = choosePicture(*this);
  if (!chosen) return;
  const GridEdit edit{*this};
  const PictureImportOutcome outcome = importPictureAtAnchor(*this, chosen->picture);
  const Phrase text = pictureImportPhrase(outcome);
  if (outcome.problem != PictureProblem::None || outcome.framesCut > 0 || outcome.channelsCut > 0) showInfo(text);
  showStatus(text);
}

void TForm2::BitBtnGifClick(TObject*) {
  const int zone = editor.zone;
  const int lastFrame = lastUsedFrame(project, zone, StrToInt(ComboBox4->text()));
  if (lastFrame < 0) {
    showInfo(app_text::kNothingToExport);
    return;
  }
  std::string path = chooseFileFor(*this, *SaveDialog1, FileDialogUse::ExportAnimation, kGifFilter, 1);
  if (path.empty()) return;
  path = withExtension(path, ".gif");
  const PreviewExportResult result = exportPreviewGif(project, zone, lastFrame, previewLayoutOf(*this), path);
  if (result.status == PreviewExportResult::Status::WriteFailed) {
    showInfo(Phrase(app_text::kCannotSaveFile).with("path", path).with("reason", result.reason));
    return;
  }
  showStatus(Phrase(app_text::kExportedFrames).with("frames", result.frames));
}

}  // namespace hl
