#pragma once
// Animated GIF files, written frame by frame so that a long animation never
// sits in memory whole. The animation loops endlessly.
//
// Delays: GIF counts them in hundredths of a second, so a delay is rounded
// to the nearest 10 ms. Delays below 20 ms are written as 20 ms, because
// viewers play shorter ones as 100 ms; a delay longer than a GIF frame can
// hold (655.35 s) repeats the frame until it is over. A frame with more than
// 256 colours is reduced to 256.
#include <memory>
#include <string>
#include <vector>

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
  // The frame must be well formed and of the opened size; alpha is ignored.
  std::string addFrame(const PictureFrame& frame);
  std::string finish();

 private:
  struct File;
  std::string fail(const std::string& problem);
  std::unique_ptr<File> file_;
  std::string path_, problem_;
  int width_ = 0, height_ = 0;
};

// The delays, in hundredths of a second, of the GIF frames that show one
// frame for delayMs: one entry unless it is longer than one GIF frame holds.
std::vector<int> gifDelaysOf(long long delayMs);

}  // namespace hl
