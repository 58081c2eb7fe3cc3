/*
 * Prepares a file dialog from dialogStart's folder and suggested name, runs it, and on a choice
 * remembers that file's folder so the next dialog of any use starts there.
 */
#include "app/file_dialog_start.h"

#include "app/form2.h"
#include "formats/project_files.h"

namespace hl {

std::string chooseFileFor(TForm2& form, TFileDialog& dialog, FileDialogUse use, const char* filter, int filterIndex) {
  // The export preset name comes from ComboBox6's current index.
  const DialogStartFacts facts{form.dialogFolder.folder(), form.environment.startupDir, form.editor.zone,
                               exportPresetName(form.ComboBox6->itemIndex())};
  const DialogStart start = dialogStart(use, facts);
  dialog.setFilter(filter);
  dialog.setFilterIndex(filterIndex);
  dialog.setInitialDir(start.folder);
  dialog.setFileName(start.fileName);
  if (!dialog.execute()) return "";
  // A cancelled dialog leaves the remembered folder as it was.
  form.dialogFolder.remember(folderOfChosenFile(dialog.fileName()));
  return dialog.fileName();
}

std::string chooseFileToOpen(TForm2& form, FileDialogUse use, const char* filter, int filterIndex) {
  return chooseFileFor(form, *form.OpenDialog1, use, filter, filterIndex);
}

}  // namespace hl
