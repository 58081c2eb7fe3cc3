#pragma once
// Layouts in JSON: the stand-alone layout file (*.layout.json) and the
// pattern's sidecar (NAME.hueloom.json beside NAME.Aled or NAME.led).
//
// A layout file is {"layout": LAYOUT}; the sidecar is an object whose
// "layout" member is a LAYOUT, beside members other features add (kept as
// they are when the layout is rewritten). LAYOUT is one of:
//   {"kind": "line",   "lamps": N, "width": W}           width optional: one row
//   {"kind": "matrix", "width": W, "height": H,
//    "start": "top-left" | "top-right" | "bottom-left" | "bottom-right",
//    "wiring": "rows" | "columns", "serpentine": false, "strings": 1}
//                                                       all but width and height optional
//   {"kind": "ring",   "lamps": N, "startAngle": 0,     degrees, 0 at 12 o'clock
//    "direction": "clockwise" | "anticlockwise"}        startAngle and direction optional
//   {"kind": "custom", "lamps": N, "grid": [[1, 0, 2], [0, 3, 0]]}
//                       rows top to bottom; 0 an empty cell, else the 1-based
//                       lamp; lamps optional (the highest lamp in the grid)
// A field the kind does not know is refused, so that a misspelt one is not
// silently ignored. Reading never throws: every problem comes back in words.
#include <cstdint>
#include <optional>
#include <string>

#include "layout/layout.h"
#include "layout/preview_look.h"
#include "layout/zone_tracks.h"

namespace hl {

inline constexpr std::uint64_t kMaxLayoutFileBytes = 1 << 20;

struct LayoutPlanRead {
  std::optional<LayoutPlan> plan;
  std::string problem;  // "" when plan holds the layout
};

// A layout file's text to its plan (checked only for its schema, not yet
// placed), and a plan to a layout file's text.
LayoutPlanRead parseLayoutFileText(std::string_view text);
std::string layoutFileText(const LayoutPlan& plan);

// Reads and builds a layout file. The problem names what is wrong (not the path).
LayoutResult readLayoutFile(const std::string& path);
// Writes a layout file whole through a temporary file: "" or the reason.
// It takes a built layout, so no file is written for a refused plan.
std::string writeLayoutFile(const std::string& path, const Layout& layout);

// NAME.hueloom.json in the folder of patternPath, NAME being its file name
// without the last extension.
std::string sidecarPath(const std::string& patternPath);

struct SidecarLayoutRead {
  enum class Status { NoSidecar, NoLayout, Ok, Refused };
  Status status = Status::NoSidecar;
  std::optional<Layout> layout;  // Ok
  std::string problem;           // Refused: the file's problem or the layout's
};

// The layout kept in the pattern's sidecar.
SidecarLayoutRead readSidecarLayout(const std::string& patternPath);

// Sets the sidecar's layout member and writes the sidecar whole through a
// temporary file, keeping its other members. A sidecar that cannot be read
// as a JSON object is left as it is and the problem given. "" on success.
std::string writeSidecarLayout(const std::string& patternPath, const Layout& layout);
// The same for the layout (when given), the preview's look and the zones'
// tracks at once, in one write (preview_look.h and zone_tracks.h describe
// the "preview" and "tracks" members; no track removes "tracks").
std::string writeSidecar(const std::string& patternPath, const Layout* layout, const PreviewLook& look,
                         const ZoneTracks& tracks);

}  // namespace hl
