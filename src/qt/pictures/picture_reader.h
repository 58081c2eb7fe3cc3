#pragma once
// Picture files through Qt's image readers: every format the installed
// image plugins read (PNG, JPEG, BMP, GIF, WebP, ...), animated GIFs frame by
// frame with their delays, as plain pixel arrays for the core.
#include <string>

#include "formats/picture.h"

namespace hl::qt {

// Reads the picture at path. An animated picture of more than one frame
// gives its frames, each the whole picture as shown at that moment; a
// picture that cannot be read, or has no pixels, gives a problem.
PictureRead readPictureFile(const std::string& path);

}  // namespace hl::qt
