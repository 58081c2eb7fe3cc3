// Fuzz target of the picture import: pictures of any size and shape (pixel
// arrays that match their size or not), first cells and zone sizes anywhere,
// into a project. The import must never write outside the store or crash.
#include <cstddef>
#include <cstdint>

#include "editor/picture_import.h"

namespace {

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::uint8_t byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  int number(int low, int span) { return low + (byte() << 8 | byte()) % span; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static hl::Project project;
  Input in{data, size};
  hl::Picture picture;
  picture.animated = in.byte() & 1;
  const int frames = in.byte() % 5;
  for (int i = 0; i < frames; ++i) {
    hl::PictureFrame frame;
    frame.width = in.byte() % 40;
    frame.height = in.byte() % 40;
    frame.delayMs = in.number(-10, 70000);
    // Usually exactly the pixels the size asks for; sometimes a few short.
    std::size_t bytes = static_cast<std::size_t>(frame.width) * frame.height * 4;
    if (in.byte() == 0 && bytes > 0) bytes -= 1 + in.byte() % bytes;
    for (std::size_t b = 0; b < bytes; ++b) frame.rgba.push_back(in.byte());
    picture.frames.push_back(std::move(frame));
  }
  hl::PictureImportRequest request;
  request.zone = in.number(-1, 12);
  request.frame = in.number(-3, hl::kStoreFrames + 6);
  request.lamp = in.number(-3, hl::kStoreLamps + 6);
  request.zoneLamps = in.number(-3, hl::kStoreLamps + 6);
  request.zoneFrames = in.number(-3, hl::kStoreFrames + 6);
  request.levels = in.byte() & 1;
  if (in.byte() & 1) request.channels = in.number(-2, 300);
  if (in.byte() & 1) request.frames = in.number(-2, 6000);
  if (in.byte() & 1) request.holdMs = in.number(-2, 1000000);
  hl::importPicture(project, picture, request);
  if (project.memoryInUse() > (64u << 20)) project.resetProject();
  return 0;
}
