#pragma once
// Asking the user for a picture file and reading it with the front-end's
// picture reader.
#include <optional>
#include <string>

#include "formats/picture.h"

namespace hl {

class TForm2;

struct ChosenPicture {
  std::string path;
  Picture picture;
};

// The picture in the file the user chose; none when the user cancelled or it
// could not be read (then a box said why).
std::optional<ChosenPicture> choosePicture(TForm2& form);

}  // namespace hl
