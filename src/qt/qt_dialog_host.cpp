/*
 * Maps the DialogHost calls onto modal Qt dialogs built on the stack and run with exec. Every
 * public method first calls prepareToShow, which runs the beforeShow hook and takes the active
 * window as the parent. Message box flags are split into button bits and icon bits, and the button
 * pressed is mapped back to an ID result. The colour and file dialogs read the request and write
 * the user's choices back into it only when accepted.
 */
#include "qt/qt_dialog_host.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "qt/colours.h"
#include "qt/custom_colours.h"
#include "qt/file_filter.h"
#include "qt/effect_dialog.h"
#include "qt/layout_dialog.h"
#include "qt/text.h"

namespace hl::qt {
namespace {

QMessageBox::StandardButtons buttonsOf(unsigned flags) {
  // Any button group not listed shows a single Ok button.
  switch (flags & MB_BUTTONMASK) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

QMessageBox::Icon iconOf(unsigned flags) {
  // The icon kind has bits of its own, masked out here; any value not listed shows no icon.
  switch (flags & 0xF0u) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// Closing the box without a button counts as its cancelling button.
QMessageBox::StandardButton escapeButtonOf(unsigned flags) {
  switch (flags & MB_BUTTONMASK) {
    case MB_OKCANCEL: case MB_YESNOCANCEL: return QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

// Any button not listed, Ok included, gives IDOK.
int resultOf(int button) {
  switch (button) {
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDOK;
  }
}

// Entries that parseCustomColour rejects are skipped. The others set the slot they name in Qt's
// application-wide custom colours, which stay set even if the dialog is cancelled.
void loadCustomColours(const std::vector<std::string>& entries) {
  for (const std::string& entry : entries)
    if (const auto parsed = parseCustomColour(entry)) QColorDialog::setCustomColor(parsed->first, toQColor(parsed->second));
}

std::vector<std::string> savedCustomColours() {
  std::vector<std::string> entries;
  // Every slot is written back, so after acceptance the request holds kCustomColourSlots entries
  // whatever it held before.
  for (int slot = 0; slot < kCustomColourSlots; ++slot)
    entries.push_back(formatCustomColour(slot, fromQColor(QColorDialog::customColor(slot))));
  return entries;
}

QString startFolderOf(const FileDialogRequest& request) {
  // initialDir wins. Otherwise an absolute preset name gives its folder, and a relative name gives
  // an empty folder, left to Qt.
  if (!request.initialDir.empty()) return toQString(request.initialDir);
  const QFileInfo preset(toQString(request.fileName));
  return preset.isAbsolute() ? preset.absolutePath() : QString();
}

bool runFileDialog(QWidget* parent, FileDialogRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, toQString(request.title), startFolderOf(request));
  dialog.setAcceptMode(mode);
  // An open dialog takes one existing file, never several: each caller reads one.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The program's save dialogs ask no overwrite question; it decides itself.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = toQtNameFilters(request.filter);
  // Patterns match names in any letter case: "*.Dat" also offers x.dat.
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // filterIndex counts from 1; a value of 0 or one out of range keeps the dialog's default
    // filter.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size()) dialog.selectNameFilter(filters[request.filterIndex - 1]);
  }
  if (!request.defaultExt.empty()) dialog.setDefaultSuffix(toQString(request.defaultExt));
  // Only the name part is preselected, since the folder is already the start folder.
  if (!request.fileName.empty()) dialog.selectFile(QFileInfo(toQString(request.fileName)).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  request.fileName = toUtf8(dialog.selectedFiles().first());
  // The chosen filter is written back, again counting from 1. If the filter is not in the list,
  // filterIndex keeps its old value.
  if (const int chosen = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())); chosen >= 0) request.filterIndex = chosen + 1;
  return true;
}

}  // namespace

QWidget* QtDialogHost::prepareToShow() {
  // The hook runs before the parent is chosen, so the state it brings up to date is what shows
  // behind the box.
  if (beforeShow_) beforeShow_();
  return QApplication::activeWindow();
}

int QtDialogHost::messageBox(const std::string& text, const std::string& caption, unsigned flags) {
  QMessageBox box(iconOf(flags), toQString(caption), toQString(text), buttonsOf(flags), prepareToShow());
  box.setEscapeButton(escapeButtonOf(flags));
  box.exec();
  const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
  // When no standard button was pressed, the escape button's result is given; for example,
  // MB_YESNO closed this way gives IDNO.
  return resultOf(pressed == QMessageBox::NoButton ? escapeButtonOf(flags) : pressed);
}

void QtDialogHost::showException(const std::string& title, const std::string& message) {
  QMessageBox box(QMessageBox::Critical, toQString(title), toQString(message), QMessageBox::Ok, prepareToShow());
  box.exec();
}

bool QtDialogHost::executeColorDialog(ColorDialogRequest& request) {
  QWidget* parent = prepareToShow();
  // The colours are loaded before the dialog is built, so the dialog shows them.
  loadCustomColours(request.customColors);
  QColorDialog dialog(toQColor(request.color), parent);
  // On cancel the request is left as it was.
  if (dialog.exec() != QDialog::Accepted) return false;
  request.color = fromQColor(dialog.selectedColor());
  request.customColors = savedCustomColours();
  return true;
}

bool QtDialogHost::executeOpenDialog(FileDialogRequest& request) {
  return runFileDialog(prepareToShow(), request, QFileDialog::AcceptOpen);
}

bool QtDialogHost::executeSaveDialog(FileDialogRequest& request) {
  return runFileDialog(prepareToShow(), request, QFileDialog::AcceptSave);
}

bool QtDialogHost::executeLayoutDialog(LayoutDialogRequest& request) {
  // LayoutDialog works on request itself; this method reports only whether it was accepted.
  LayoutDialog dialog(request, prepareToShow());
  return dialog.exec() == QDialog::Accepted;
}

bool QtDialogHost::executeEffectDialog(EffectDialogRequest& request) {
  EffectDialog dialog(request, prepareToShow());
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace hl::qt
