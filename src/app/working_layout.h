#pragma once
// Where the working pattern's layout is kept, and the layouts kept beside
// pattern files as the window opens and saves them.
#include <string>

#include "layout/layout.h"

namespace hl {

class TForm2;

// working.layout.json in the user's own settings folder
// ($XDG_CONFIG_HOME/hueloom); "" when the user has none.
std::string workingLayoutPath(const TForm2& form);
// Writes layout there: "" or why it could not be.
std::string keepWorkingLayout(const TForm2& form, const Layout& layout);
// At start-up: the kept layout, if any, becomes the window's (a layout
// file that is refused is said on the status line and not used).
void readWorkingLayout(TForm2& form);
// After a pattern file was read: the layout kept beside it, if any, is used
// and kept as the working pattern's; a refused one is said and not used.
void readLayoutBeside(TForm2& form, const std::string& patternPath);
// A layout the user chose becomes the window's, as a layout read beside a
// pattern does; a failure to keep it is said on the status line.
void applyChosenLayout(TForm2& form, Layout layout);
// After a pattern file was written: the layout in use, if any, beside it.
// "" or why it could not be written.
std::string writeLayoutBeside(const TForm2& form, const std::string& patternPath);

}  // namespace hl
