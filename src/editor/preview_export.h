#pragma once
// The preview of a zone written as an animated GIF: frames 1 to the zone's
// last used frame, each drawn as the preview draws it and held for its hold
// time (at the controller's speed), looping as the preview does.
#include <string>

#include "editor/preview_render.h"

namespace hl {

struct PreviewExportResult {
  enum class Status { Written, NothingToPlay, WriteFailed } status = Status::Written;
  int frames = 0;      // frames written
  std::string reason;  // why the file could not be written
};

// Frames 0..lastFrame, lastFrame being the zone's last used frame; at -1
// there is nothing to play and no file is written. A file that cannot be
// written whole is removed.
PreviewExportResult exportPreviewGif(const Project& project, int zone, int lastFrame,
                                     const PreviewRenderOptions& options, const std::string& path);

}  // namespace hl
