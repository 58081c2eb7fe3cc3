#pragma once
// Animated GIF files, written frame by frame so that a long animation never
// sits in memory whole. The animation loops endlessly.
//
// Delays: GIF counts them in hundredths of a second, so a delay is rounded
// to the nearest 10 ms. Delays below 20 ms are written as 20 ms, because
// viewers play shorter ones as 100 ms; a delay longer than a GIF frame can
// hold (655.35 s) is made up by further frames that change nothing (1x1
// ones when opened with a palette).
//
// Opened with a palette (the fast way, for whole animations): one colour map
// for the file, each frame written as the rectangle that changed since the
// frame before, drawn over it; a frame equal to the one before only adds its
// delay to it. Opened without one: every frame whole with its own colour
// map, a frame with more than 256 colours reduced to 256.
#include <memory>
#include <string>
#include <vector>

#include "formats/gif_palette.h"
#include "formats/picture.h"

namespace hl {

inline constexpr int kGifMinDelayHundredths = 2;
inline constexpr int kGifMaxDelayHundredths = 65535;

class GifAnimationWriter {
 public:
  GifAnimationWriter();
  ~GifAnimationWriter();  // an unfinished file is closed and removed
  GifAnimationWriter(const GifAnimationWriter&) = delete;
  GifAnimationWriter& operator=(const GifAnimationWriter&) = delete;

  // Each gives "" or why the file cannot be written; after a problem the
  // file is removed and every later call gives the same problem.
  std::string open(const std::string& path, int width, int height);
  // With the colour map of every frame to come; a pixel whose colour the
  // exact palette lacks is written as its first colour.
  std::string open(const std::string& path, int width, int height, const GifPalette& palette);
  // The frame must be well formed and of the opened size; alpha is ignored.
  std::string addFrame(const PictureFrame& frame);
  std::string finish();

 private:
  struct File;
  std::string fail(const std::string& problem);
  std::string openFile(const std::string& path, int width, int height, const GifPalette* palette);
  std::string addWholeFrame(const PictureFrame& frame);
  std::string addChangedRectangle(const PictureFrame& frame);
  std::string writePending();
  std::unique_ptr<File> file_;
  std::string path_, problem_;
  int width_ = 0, height_ = 0;
};

// The delays, in hundredths of a second, of the GIF frames that show one
// frame for delayMs: one entry unless it is longer than one GIF frame holds.
std::vector<int> gifDelaysOf(long long delayMs);
// The same for a delay already in hundredths.
std::vector<int> gifDelayPiecesOf(long long hundredths);

}  // namespace hl
