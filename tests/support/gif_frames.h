#pragma once
// An animated GIF read back with giflib as written: every image's rectangle,
// disposal and delay, and the picture a viewer shows after each image
// (drawn over the one before, as DISPOSE_DO_NOT asks).
#include <gif_lib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace hl::test {

struct GifImage {
  int left = 0, top = 0, width = 0, height = 0;
  int delayHundredths = -1;  // -1 without a graphics control block
  int disposal = DISPOSAL_UNSPECIFIED;
  bool localMap = false;
  std::vector<std::uint32_t> shown;  // the whole picture after it, packed red | green << 8 | blue << 16
};

struct GifFile {
  std::string problem;  // "" when read
  int width = 0, height = 0;
  bool globalMap = false;
  std::vector<GifImage> images;
};

inline GifFile readGifFile(const std::string& path) {
  GifFile out;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (!gif) {
    out.problem = "cannot open";
    return out;
  }
  if (DGifSlurp(gif) != GIF_OK) {
    out.problem = "cannot read";
    DGifCloseFile(gif, &error);
    return out;
  }
  out.width = gif->SWidth;
  out.height = gif->SHeight;
  out.globalMap = gif->SColorMap != nullptr;
  std::vector<std::uint32_t> canvas(static_cast<std::size_t>(out.width) * out.height, 0);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& saved = gif->SavedImages[i];
    GifImage image;
    image.left = saved.ImageDesc.Left;
    image.top = saved.ImageDesc.Top;
    image.width = saved.ImageDesc.Width;
    image.height = saved.ImageDesc.Height;
    image.localMap = saved.ImageDesc.ColorMap != nullptr;
    GraphicsControlBlock control;
    if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) {
      image.delayHundredths = control.DelayTime;
      image.disposal = control.DisposalMode;
    }
    const ColorMapObject* map = image.localMap ? saved.ImageDesc.ColorMap : gif->SColorMap;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        const int index = saved.RasterBits[static_cast<std::size_t>(y) * image.width + x];
        const GifColorType c = index < map->ColorCount ? map->Colors[index] : GifColorType{0, 0, 0};
        const std::size_t at = static_cast<std::size_t>(image.top + y) * out.width + image.left + x;
        if (at < canvas.size()) canvas[at] = c.Red | c.Green << 8 | c.Blue << 16;
      }
    image.shown = canvas;
    out.images.push_back(std::move(image));
  }
  DGifCloseFile(gif, &error);
  return out;
}

}  // namespace hl::test
