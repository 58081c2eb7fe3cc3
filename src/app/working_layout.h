#pragma once
// Where the working pattern's layout and preview look are kept, and those
// kept beside pattern files as the window opens and saves them.
#include <string>

#include "layout/layout.h"
#include "layout/preview_look.h"

namespace hl {

class TForm2;

// working.layout.json in the user's own settings folder
// ($XDG_CONFIG_HOME/hueloom); "" when the user has none.
std::string workingLayoutPath(const TForm2& form);
// Writes layout there: "" or why it could not be.
std::string keepWorkingLayout(const TForm2& form, const Layout& layout);
// At start-up: the kept layout and preview look, if any, become the
// window's (a file that is refused is said on the status line and not used).
void readWorkingLayout(TForm2& form);
// After a pattern file was read: the layout and the preview look kept
// beside it, if any, are used and kept as the working pattern's; a refused
// one is said and not used.
void readLayoutBeside(TForm2& form, const std::string& patternPath);
// A layout the user chose becomes the window's, as a layout read beside a
// pattern does; a failure to keep it is said on the status line.
void applyChosenLayout(TForm2& form, Layout layout);
// After a pattern file was written: the layout in use and the preview's
// look beside it (the look alone when it is not the default one).
// "" or why they could not be written.
std::string writeLayoutBeside(const TForm2& form, const std::string& patternPath);

// working.hueloom.json in the user's own settings folder: the working
// pattern's sidecar, which keeps its preview look; "" when the user has none.
std::string workingSidecarPath(const TForm2& form);
// The background picture, its opacity and the boost the preview shows.
PreviewLook previewLookOf(const TForm2& form);
// Shows look in the preview; its picture is read when the preview next
// plays (the picture reader may not be there yet at start-up).
void usePreviewLook(TForm2& form, const PreviewLook& look);
// Keeps the look the preview shows as the working pattern's; a failure is
// said on the status line.
void keepWorkingPreviewLook(TForm2& form);
// Reads the look kept in a sidecar file, if any, and shows it (true); a
// refused one is said (on the status line or in a box) and changes nothing.
enum class Saying { OnTheStatusLine, InABox };
bool readPreviewLookFrom(TForm2& form, const std::string& sidecarFile, Saying saying);
// Reads the background picture of the look shown, unless it was read
// already; a picture that cannot be read is said on the status line and
// left out.
void readPreviewBackground(TForm2& form);

}  // namespace hl
