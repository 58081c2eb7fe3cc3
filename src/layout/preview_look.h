#pragma once
// How the preview shows a pattern's lamps beyond their places: a picture of
// the installation behind them, its opacity and a brightness boost. Kept as
// the "preview" member of a sidecar JSON file (the pattern's
// NAME.hueloom.json, or the working pattern's in the user's settings
// folder), beside the members other features keep there:
//   "preview": {"background": "photos/stage.jpg", "opacity": 50, "boost": 1}
// background is optional (none: no picture) and is written relative to the
// sidecar's folder when the picture lies inside it; opacity is 0..100
// percent, boost 1..4. A field it does not know, or a value out of range,
// refuses the member.
#include <string>

namespace hl {

inline constexpr int kMaxPreviewBoost = 4;  // the brightest boost

struct PreviewLook {
  std::string background;  // the picture's path; "" for none
  int opacity = 50;
  int boost = 1;
  bool operator==(const PreviewLook&) const = default;
};

struct PreviewLookRead {
  enum class Status { None, Ok, Refused };  // None: no file, or no "preview" member
  Status status = Status::None;
  PreviewLook look;     // Ok; background made absolute
  std::string problem;  // Refused
};

PreviewLookRead readPreviewLook(const std::string& sidecarFile);
// Sets the sidecar's "preview" member and writes the file whole through a
// temporary file, keeping its other members; a file that cannot be read as
// a JSON object is left as it is and the problem given. "" on success.
std::string writePreviewLook(const std::string& sidecarFile, const PreviewLook& look);

}  // namespace hl
