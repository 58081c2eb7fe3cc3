#pragma once
// Pictures as plain pixel arrays: what a picture reader hands to the import
// and what the preview render hands to an animation writer. No file format
// lives here.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hl {

// One frame: width x height pixels, row by row, four bytes each (red, green,
// blue, alpha), and how long it is shown.
struct PictureFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  int delayMs = 0;  // 0 for a still picture

  // Pixels exist and the array holds exactly width x height of them.
  bool wellFormed() const;
  // Red, green and blue of pixel (x, y) laid over black by its alpha, packed
  // as a cell colour (red in bits 0-7): transparent pixels are lamps off.
  std::int32_t colourOverBlack(int x, int y) const;
};

struct Picture {
  std::vector<PictureFrame> frames;
  bool animated = false;  // frames follow each other in time, with their delays
};

// A picture read from a file, or why it could not be read.
struct PictureRead {
  enum class Failure {
    None,
    Missing,     // no file at the path
    Unreadable,  // not a picture a reader knows, or damaged
    TooLarge,    // more pixels than an import takes
  } failure = Failure::None;
  Picture picture;     // no frames unless failure is None
  std::string detail;  // the reader's own words on an unreadable file
};

// Reads the picture file at a path. The front-end and the command-line tool
// provide one; the core never decodes files itself.
using PictureFileReader = std::function<PictureRead(const std::string& path)>;

}  // namespace hl
