#pragma once
// Shows one of the window's open or save dialogs for a use: it starts in
// the folder and with the name dialogStart gives, and the folder of a file
// the user chooses is where the next dialog starts.
#include <string>

#include "app/dialog_start.h"

namespace hl {

class TForm2;
class TFileDialog;

// The chosen path, or "" when the dialog was cancelled.
std::string chooseFileFor(TForm2& form, TFileDialog& dialog, FileDialogUse use, const char* filter, int filterIndex);
// The same with the window's open dialog: the one file chosen to read in.
std::string chooseFileToOpen(TForm2& form, FileDialogUse use, const char* filter, int filterIndex);

}  // namespace hl
