/*
 * Writes an animated GIF that loops for ever. open writes the screen descriptor and the loop
 * extension. It gives a global colour map only when a GifPalette is passed. Without one, each
 * frame is written whole with its own map, exact or quantised by giflib, once per delay piece.
 * With a palette, frames are indexed by GifPixelIndexer and only the box of changed pixels is kept
 * pending. It is written once a different frame arrives or at finish, so repeated frames only
 * lengthen its delay. Every failure goes through fail, which closes and removes the file and keeps
 * the message; later calls return that message.
 */
#include "formats/gif_writer.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace hl {
namespace {

// The file opened as every file the program writes is: read and write for
// all, less the umask (giflib's own open gives the owner alone).
GifFileType* openGifFile(const std::string& path, int& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  GifFileType* gif = EGifOpenFileHandle(fd, &error);
  if (!gif) {
    // Keeps errno from the failed giflib open, so close cannot change what openFile reports.
    const int reason = errno;
    ::close(fd);
    errno = reason;
  }
  return gif;
}

std::string gifError(int code) {
  const char* text = GifErrorString(code);
  // GifErrorString can give no text for an unknown code, so the number is reported instead.
  return text ? text : "GIF error " + std::to_string(code);
}

// A frame as palette indexes with its colour table.
struct IndexedFrame {
  std::vector<GifByteType> indexes;
  std::vector<GifColorType> palette;
};

// Exact palette when the frame has at most 256 colours.
bool indexExactly(const PictureFrame& frame, IndexedFrame& out) {
  std::unordered_map<std::uint32_t, GifByteType> seen;
  const std::size_t pixels = frame.rgba.size() / 4;
  out.indexes.resize(pixels);
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* p = &frame.rgba[4 * i];
    const std::uint32_t key = p[0] | p[1] << 8 | p[2] << 16;
    auto found = seen.find(key);
    if (found == seen.end()) {
      // The 257th distinct colour ends the exact attempt; indexReduced then assigns both vectors
      // afresh.
      if (seen.size() == kGifPaletteColours) return false;
      found = seen.emplace(key, static_cast<GifByteType>(seen.size())).first;
      out.palette.push_back(GifColorType{p[0], p[1], p[2]});
    }
    out.indexes[i] = found->second;
  }
  return true;
}

// giflib's own colour reduction for frames with more colours.
bool indexReduced(const PictureFrame& frame, IndexedFrame& out) {
  const std::size_t pixels = frame.rgba.size() / 4;
  std::vector<GifByteType> red(pixels), green(pixels), blue(pixels);
  for (std::size_t i = 0; i < pixels; ++i) {
    red[i] = frame.rgba[4 * i];
    green[i] = frame.rgba[4 * i + 1];
    blue[i] = frame.rgba[4 * i + 2];
  }
  int size = kGifPaletteColours;
  out.palette.assign(kGifPaletteColours, GifColorType{0, 0, 0});
  out.indexes.resize(pixels);
  if (GifQuantizeBuffer(static_cast<unsigned>(frame.width), static_cast<unsigned>(frame.height), &size, red.data(),
                        green.data(), blue.data(), out.indexes.data(), out.palette.data()) != GIF_OK)
    return false;
  // Shrinks the map to the colour count giflib reports, keeping at least one entry.
  out.palette.resize(static_cast<std::size_t>(std::max(size, 1)));
  return true;
}

// A colour map of the next power of two in size, black beyond the palette.
ColorMapObject* colourMapOf(const std::vector<GifColorType>& palette) {
  // Starts at 2, the smallest map: 1 colour gives 2, 5 give 8, 252 give 256.
  int size = 2;
  while (size < static_cast<int>(palette.size())) size *= 2;
  std::vector<GifColorType> colours(palette);
  colours.resize(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
  return GifMakeMapObject(size, colours.data());
}

std::vector<GifColorType> gifColoursOf(const std::vector<std::uint32_t>& packed) {
  std::vector<GifColorType> colours;
  for (const std::uint32_t c : packed)
    colours.push_back(GifColorType{static_cast<GifByteType>(c & 0xFF), static_cast<GifByteType>(c >> 8 & 0xFF),
                                   static_cast<GifByteType>(c >> 16 & 0xFF)});
  return colours;
}

bool putControl(GifFileType* gif, int hundredths) {
  GraphicsControlBlock control{};
  // Leaving each image in place is what lets a later rectangle draw over the earlier picture.
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = hundredths;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
}

// The changed rectangle of a frame written with the file's palette.
struct Rectangle {
  int left = 0, top = 0, width = 0, height = 0;
};

// The bounding box of the pixels that differ between two frames of indexes;
// empty (width 0) when none do.
Rectangle changedRectangle(const std::vector<GifByteType>& before, const std::vector<GifByteType>& after, int width,
                           int height) {
  Rectangle box;
  int right = -1, bottom = -1;
  // left and top start past the picture so the first differing row sets them through min.
  box.left = width;
  box.top = height;
  for (int y = 0; y < height; ++y) {
    const GifByteType* a = &before[static_cast<std::size_t>(y) * width];
    const GifByteType* b = &after[static_cast<std::size_t>(y) * width];
    // Rows that are equal are skipped, so in the rows that reach the two scans below both scans
    // stop inside the row.
    if (std::memcmp(a, b, static_cast<std::size_t>(width)) == 0) continue;
    box.top = std::min(box.top, y);
    bottom = y;
    int first = 0, last = width - 1;
    while (a[first] == b[first]) ++first;
    while (a[last] == b[last]) --last;
    box.left = std::min(box.left, first);
    right = std::max(right, last);
  }
  // No differing row leaves bottom at -1 and gives an empty box.
  if (bottom < 0) return {};
  // For differences at columns 3–5 on rows 2–4: left 3, width 3, top 2, height 3.
  box.width = right - box.left + 1;
  box.height = bottom - box.top + 1;
  return box;
}

}  // namespace

struct GifAnimationWriter::File {
  GifFileType* gif = nullptr;
  // Set when opened with a palette.
  std::unique_ptr<GifPixelIndexer> indexer;
  // The indexes of the last frame given, and those of the frame being given.
  std::vector<GifByteType> shown, next;
  bool anyFrame = false;
  // The last frame given waits for the next, which may only lengthen it.
  Rectangle pending;
  // Delay the pending frame has gathered, including that of identical frames that followed it.
  long long pendingHundredths = 0;
};

std::vector<int> gifDelaysOf(long long delayMs) {
  // Rounds to the nearest hundredth, e.g. 1234 ms to 123; a negative delay counts as 0 and is then
  // raised to kGifMinDelayHundredths.
  return gifDelayPiecesOf(std::max<long long>((std::max(delayMs, 0LL) + 5) / 10, kGifMinDelayHundredths));
}

std::vector<int> gifDelayPiecesOf(long long hundredths) {
  std::vector<int> pieces;
  // A total of two maximum delays plus 3 becomes three pieces: max, max and 3 (raised to the
  // minimum if lower).
  while (hundredths > kGifMaxDelayHundredths) {
    pieces.push_back(kGifMaxDelayHundredths);
    hundredths -= kGifMaxDelayHundredths;
  }
  pieces.push_back(static_cast<int>(std::max<long long>(hundredths, kGifMinDelayHundredths)));
  return pieces;
}

GifAnimationWriter::GifAnimationWriter() = default;

GifAnimationWriter::~GifAnimationWriter() {
  // A writer dropped before finish removes its partial file.
  if (file_) fail("unfinished");
}

std::string GifAnimationWriter::fail(const std::string& problem) {
  if (file_ && file_->gif) {
    int ignored = 0;
    EGifCloseFile(file_->gif, &ignored);
  }
  if (file_) std::remove(path_.c_str());
  file_.reset();
  // problem_ stays set, so every later open, addFrame or finish returns it.
  problem_ = problem;
  return problem_;
}

std::string GifAnimationWriter::open(const std::string& path, int width, int height) {
  return openFile(path, width, height, nullptr);
}

std::string GifAnimationWriter::open(const std::string& path, int width, int height, const GifPalette& palette) {
  return openFile(path, width, height, &palette);
}

std::string GifAnimationWriter::openFile(const std::string& path, int width, int height, const GifPalette* palette) {
  if (!problem_.empty()) return problem_;
  // The GIF screen descriptor stores each dimension in 16 bits.
  if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return problem_ = "picture size out of range";
  path_ = path;
  width_ = width;
  height_ = height;
  int error = 0;
  // Cleared so a stale errno is not mistaken for the open's failure.
  errno = 0;
  GifFileType* gif = openGifFile(path, error);
  if (!gif) return problem_ = errno != 0 ? std::strerror(errno) : gifError(error);
  file_ = std::make_unique<File>();
  file_->gif = gif;
  EGifSetGifVersion(gif, true);
  ColorMapObject* map = nullptr;
  if (palette) {
    std::vector<std::uint32_t> colours = gifMapColours(*palette);
    // An empty colour list still gets one entry, so a map exists to write.
    if (colours.empty()) colours.push_back(0);
    map = colourMapOf(gifColoursOf(colours));
    if (!map) return fail("out of memory");
    file_->indexer = std::make_unique<GifPixelIndexer>(*palette);
  }
  // The map is null without a palette, so each frame then brings its own.
  const bool described = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
  GifFreeMapObject(map);
  if (!described) return fail(gifError(gif->Error));
  // Loop for ever: the application extension viewers look for.
  static const GifByteType kNetscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType kLoopForever[] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
      EGifPutExtensionBlock(gif, sizeof kNetscape, kNetscape) != GIF_OK ||
      EGifPutExtensionBlock(gif, sizeof kLoopForever, kLoopForever) != GIF_OK ||
      EGifPutExtensionTrailer(gif) != GIF_OK)
    return fail(gifError(gif->Error));
  return {};
}

std::string GifAnimationWriter::addFrame(const PictureFrame& frame) {
  if (!problem_.empty()) return problem_;
  if (!file_) return problem_ = "no file is open";
  // A frame of the wrong size ends the whole file, not only the frame.
  if (!frame.wellFormed() || frame.width != width_ || frame.height != height_) return fail("frame size differs");
  return file_->indexer ? addChangedRectangle(frame) : addWholeFrame(frame);
}

std::string GifAnimationWriter::addWholeFrame(const PictureFrame& frame) {
  IndexedFrame indexed;
  if (!indexExactly(frame, indexed) && !indexReduced(frame, indexed)) return fail("cannot reduce the colours");
  GifFileType* gif = file_->gif;
  // Each delay piece repeats the whole image under its own control block, since one control block
  // holds at most kGifMaxDelayHundredths.
  for (const int hundredths : gifDelaysOf(frame.delayMs)) {
    ColorMapObject* map = colourMapOf(indexed.palette);
    const bool written =
        map && putControl(gif, hundredths) && EGifPutImageDesc(gif, 0, 0, width_, height_, false, map) == GIF_OK;
    GifFreeMapObject(map);
    if (!written) return fail(gifError(gif->Error));
    for (int y = 0; y < height_; ++y)
      if (EGifPutLine(gif, &indexed.indexes[static_cast<std::size_t>(y) * width_], width_) != GIF_OK)
        return fail(gifError(gif->Error));
  }
  return {};
}

std::string GifAnimationWriter::addChangedRectangle(const PictureFrame& frame) {
  File& f = *file_;
  long long hundredths = 0;
  // The frame's delay as gifDelaysOf rounds and clamps it, summed back into one value.
  for (const int piece : gifDelaysOf(frame.delayMs)) hundredths += piece;
  f.indexer->indexFrame(frame, f.next);
  // The first frame has nothing to compare against, so it is pending as the whole picture.
  Rectangle changed{0, 0, width_, height_};
  if (f.anyFrame) {
    changed = changedRectangle(f.shown, f.next, width_, height_);
    // An unchanged frame only adds its delay to the pending one.
    if (changed.width == 0) {
      f.pendingHundredths += hundredths;
      return {};
    }
    // The pending rectangle must be written from shown before the swap replaces it.
    if (std::string problem = writePending(); !problem.empty()) return problem;
  }
  // The old shown buffer is reused as next for the following frame.
  f.shown.swap(f.next);
  f.anyFrame = true;
  f.pending = changed;
  f.pendingHundredths = hundredths;
  return {};
}

// The waiting frame: its rectangle for as long as a GIF frame holds, then
// 1x1 frames that redraw its top-left pixel for the rest of its delay.
std::string GifAnimationWriter::writePending() {
  File& f = *file_;
  GifFileType* gif = f.gif;
  const std::vector<int> pieces = gifDelayPiecesOf(f.pendingHundredths);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Later pieces redraw one pixel of the rectangle with its own colour, only to carry the
    // remaining delay.
    const Rectangle r = i == 0 ? f.pending : Rectangle{f.pending.left, f.pending.top, 1, 1};
    // Passing no local map makes the image use the global palette map.
    if (!putControl(gif, pieces[i]) || EGifPutImageDesc(gif, r.left, r.top, r.width, r.height, false, nullptr) != GIF_OK)
      return fail(gifError(gif->Error));
    for (int y = r.top; y < r.top + r.height; ++y)
      if (EGifPutLine(gif, &f.shown[static_cast<std::size_t>(y) * width_ + r.left], r.width) != GIF_OK)
        return fail(gifError(gif->Error));
  }
  return {};
}

std::string GifAnimationWriter::finish() {
  if (!problem_.empty()) return problem_;
  if (!file_) return problem_ = "no file is open";
  // Without a frame, no image is written before the file is closed.
  if (file_->anyFrame)
    if (std::string problem = writePending(); !problem.empty()) return problem;
  int error = 0;
  GifFileType* gif = file_->gif;
  // gif_ is cleared first, so fail cannot close the handle a second time if closing fails.
  file_->gif = nullptr;
  if (EGifCloseFile(gif, &error) != GIF_OK) return fail(gifError(error));
  // Resetting without fail keeps the finished file.
  file_.reset();
  return {};
}

}  // namespace hl
