#include "editor/preview_export.h"

#include <algorithm>

#include "formats/gif_writer.h"

namespace hl {

PreviewExportResult exportPreviewGif(const Project& project, int zone, int lastFrame,
                                     const PreviewRenderOptions& options, const std::string& path) {
  PreviewExportResult result;
  if (lastFrame < 0) {
    result.status = PreviewExportResult::Status::NothingToPlay;
    return result;
  }
  // As the preview: a zone whose only lit frame is the first plays that one.
  const int last = std::min(lastFrame, kStoreFrames - 1);
  // One colour map for the file: the colours shown when they fit, else the
  // dithered levels.
  const std::vector<CellColor> shown = previewColours(project, zone, last, options, kGifPaletteColours);
  GifAnimationWriter writer;
  std::string problem = writer.open(path, renderedWidth(options), renderedHeight(options),
                                    gifPaletteOf(std::vector<std::uint32_t>(shown.begin(), shown.end())));
  const LampGeometry geometry = options.geometry();
  PictureFrame frame;
  long long hold = 0;
  for (int index = 0; problem.empty() && index <= last; ++index) {
    renderPreviewFrameInto(project, zone, index, options, geometry, frame);
    frame.delayMs = static_cast<int>(std::min<long long>(previewHoldMs(project, zone, index, hold), 0x7FFFFFFF));
    problem = writer.addFrame(frame);
    ++result.frames;
  }
  if (problem.empty()) problem = writer.finish();
  if (!problem.empty()) {
    result.status = PreviewExportResult::Status::WriteFailed;
    result.reason = problem;
    result.frames = 0;
  }
  return result;
}

}  // namespace hl
