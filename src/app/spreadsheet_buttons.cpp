// The spreadsheet import box and the export button: the box's numbers are
// read first, the workbook is opened (read and checked whole) before any
// cell is written, and only the cells that land inside the zone shown are
// read; what did not fit is reported as a picture import reports it.
#include <optional>
#include <string>

#include "app/app_texts.h"
#include "app/file_dialog_start.h"
#include "app/form2.h"
#include "editor/picture_import_text.h"
#include "editor/sheet_import.h"
#include "formats/spreadsheet_export.h"
#include "formats/workbook_writer.h"

namespace hl {
namespace {

constexpr const char* kImportFilter = "Excel files (*.xls;*.xlsx)|*.xls;*.xlsx|Excel 97-2003 (*.xls)|*.xls|Excel (*.xlsx)|*.xlsx";
constexpr const char* kExportFilter = "Excel files (*.xlsx)|*.xlsx";

// Shows the hourglass while it lives; the normal cursor returns on every way out.
class HourglassCursor {
 public:
  explicit HourglassCursor(Application& app) : app_(app) { app_.setCursor(crHourGlass); }
  ~HourglassCursor() { app_.setCursor(crDefault); }
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;

 private:
  Application& app_;
};

// Asks the stand-in application to quit when the import ends, however it ends.
class QuitOnExit {
 public:
  explicit QuitOnExit(SpreadsheetApplication& app) : app_(app) {}
  ~QuitOnExit() { app_.Quit(); }
  QuitOnExit(const QuitOnExit&) = delete;
  QuitOnExit& operator=(const QuitOnExit&) = delete;

 private:
  SpreadsheetApplication& app_;
};

// Raises the conversion error for a box that does not hold an integer.
SpreadsheetImportBoxes readImportBoxes(const TForm2& form) {
  SpreadsheetImportBoxes boxes;
  boxes.firstFrame = StrToInt(form.Edit21->text());
  boxes.firstChannel = StrToInt(form.Edit22->text());
  boxes.frames = StrToInt(form.Edit24->text());
  boxes.channels = StrToInt(form.Edit25->text());
  return boxes;
}

// The lamps (or level rows) and frames the grid shows for the zone.
SpreadsheetImportRoom shownRoom(const TForm2& form) {
  return {lampOfRow(form.StringGrid1->rowCount()), frameIndexOfColumn(form.StringGrid1->colCount())};
}

}  // namespace

void TForm2::EXCEL1Click(TObject*) {
  Edit21->setText(std::to_string(editor.anchorCell.x - 1));
  Edit22->setText(std::to_string(editor.anchorCell.y - 2));
  GroupBox11->show();
}

void TForm2::Button22Click(TObject*) { GroupBox11->hide(); }

void TForm2::BitBtn13Click(TObject*) {
  const SpreadsheetImportPlan plan = planSpreadsheetImport(readImportBoxes(*this), shownRoom(*this));
  if (plan.outside) {
    showInfo(pictureImportPhrase({PictureProblem::NoRoom}));
    return;
  }
  const std::string path = chooseFileToOpen(*this, FileDialogUse::ImportWorkbook, kImportFilter, 1);
  if (path.empty()) return;
  std::optional<Phrase> refusal;
  PictureImportOutcome outcome;
  {
    auto excel = SpreadsheetApplication::GetActiveObject();  // there is never a running instance to share
    if (!excel) excel = SpreadsheetApplication::CreateObject();
    const QuitOnExit quit(*excel);
    const HourglassCursor hourglass(application());
    try {
      SpreadsheetWorkbook& book = excel->Workbooks().Open(path, false, true, plan.window());
      excel->setVisible(true);
      const EditStep step{history};
      outcome = importSheetCells(project, editor.zone, book.Sheets(1), plan, [this](long long row, long long column) {
        cxLabel3->setCaption(std::to_string(row) + "/" + std::to_string(column));
      });
    } catch (const AutomationError& error) {
      refusal = error.phrase();
    }
  }
  // Shown once the workbook is released and the normal cursor is back.
  if (refusal) {
    showInfo(*refusal);
    return;
  }
  StringGrid1->repaint();
  GroupBox11->hide();
  const Phrase text = pictureImportPhrase(outcome);
  if (outcome.framesCut > 0 || outcome.channelsCut > 0) showInfo(text);
  showStatus(text);
}

void TForm2::BitBtn14Click(TObject*) {
  const std::string chosen = chooseFileFor(*this, *SaveDialog1, FileDialogUse::ExportWorkbook, kExportFilter, 1);
  if (chosen.empty()) return;
  const int lamps = encoderInputs().lampCount;
  if (!zoneHasPattern(project, editor.zone, lamps)) {
    showInfo(app_text::kNothingToSave);
    return;
  }
  const std::string path = workbookExportPath(chosen);
  const HourglassCursor hourglass(application());
  if (const auto problem = writeZoneWorkbook(path, project, editor.zone, lamps))
    showInfo(Phrase(app_text::kCannotSaveFile)
                 .with("path", path)
                 .withPhrase("reason", workbookWriteProblemPhrase(*problem)));
}

}  // namespace hl
