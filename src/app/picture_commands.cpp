// "导入图片" in the grid's menu and the "导出动画" button: thin glue between
// the file dialogs, the front-end's picture reader, and the picture import
// and preview export of the editor.
#include <algorithm>
#include <string>

#include "app/file_dialog_start.h"
#include "app/form2.h"
#include "app/grid_edit.h"
#include "editor/picture_import.h"
#include "editor/picture_import_text.h"
#include "editor/preview_export.h"
#include "formats/project_files.h"

namespace hl {
namespace {

constexpr const char* kInfoTitle = "信息提示";
constexpr const char* kPictureFilter =
    "Pictures (*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.webp)|*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.webp|All files (*.*)|*.*";
constexpr const char* kGifFilter = "GIF files (*.gif)|*.gif|All files (*.*)|*.*";

void showMessage(TForm2& form, const std::string& text) {
  form.application().dialogs().messageBox(text, kInfoTitle, MB_OK);
}

// Where the import may write: the channel rows and frame columns the grid
// shows for the zone.
PictureImportRequest importRequestOf(const TForm2& form) {
  PictureImportRequest request;
  request.zone = form.project.currentZone;
  request.anchor = form.editor.anchorCell;
  request.extent = {form.StringGrid1->rowCount() - 1, form.StringGrid1->colCount() - 1};
  request.levels = form.project.isSingleColourZone(request.zone);
  return request;
}

// The lamps as the preview lays them out.
PreviewRenderOptions previewLayoutOf(const TForm2& form) {
  PreviewRenderOptions options;
  options.lampCount = form.previewLamps.empty() ? std::max(StrToInt(form.ComboBox4->text()), 1)
                                                : static_cast<int>(form.previewLamps.size());
  options.lampsPerRow = form.previewLampsPerRow > 0 ? form.previewLampsPerRow : options.lampCount;
  return options;
}

}  // namespace

void TForm2::Picture1Click(TObject*) {
  const std::string path = chooseFileFor(*this, *OpenDialog1, FileDialogUse::ImportPicture, kPictureFilter, 1);
  if (path.empty()) return;
  if (!readPicture) {
    showMessage(*this, "此版本不能读取图片");
    return;
  }
  const PictureRead read = readPicture(path);
  if (read.failure != PictureRead::Failure::None) {
    showMessage(*this, describePictureRead(read, path));
    return;
  }
  const GridEdit edit{*this};
  const PictureImportOutcome outcome = importPicture(project, read.picture, importRequestOf(*this));
  const std::string text = describePictureImport(outcome);
  if (outcome.problem != PictureProblem::None || outcome.framesCut > 0 || outcome.channelsCut > 0)
    showMessage(*this, text);
  Label13->setCaption(text);
}

void TForm2::BitBtnGifClick(TObject*) {
  const int zone = project.currentZone;
  const int lastColumn = FindLastUsedColumn(project, zone, StrToInt(ComboBox4->text()));
  if (lastColumn <= 0) {
    showMessage(*this, "没有花样需要导出");
    return;
  }
  std::string path = chooseFileFor(*this, *SaveDialog1, FileDialogUse::ExportAnimation, kGifFilter, 1);
  if (path.empty()) return;
  path = withExtension(path, ".gif");
  const PreviewExportResult result = exportPreviewGif(project, zone, lastColumn, previewLayoutOf(*this), path);
  if (result.status == PreviewExportResult::Status::WriteFailed) {
    showMessage(*this, "无法保存文件：\n" + path + "\n" + result.reason);
    return;
  }
  Label13->setCaption("已导出 " + std::to_string(result.frames) + " 帧动画");
}

}  // namespace hl
