#pragma once
// What the layout dialog edits and shows, as plain data. The platform layer
// sits below the layout library, so nothing here names a layout type: the
// window fills the request from its layout plan, and the callbacks it gives
// (built on the layout library) check the fields and draw the wiring order.
// The front-end's dialog only shows the fields, forwards their edits to the
// callbacks and draws what they return.
#include <functional>
#include <string>
#include <vector>

namespace hl {

// The fields of every kind of layout at once, so that switching the kind
// back and forth keeps what was typed for each.
struct LayoutFields {
  enum Kind { Line, Matrix, Ring, Custom };  // the order of the kinds' captions
  enum StartCorner { TopLeft, TopRight, BottomLeft, BottomRight };
  int kind = Line;
  int lamps = 1;  // the pattern's lamp count: a line's and a ring's lamps; shown, not edited
  int lineWidth = 0;  // lamps in a row of a line; 0: one row
  int matrixWidth = 1;
  int matrixHeight = 1;
  int corner = TopLeft;
  bool alongColumns = false;  // wiring along columns, else along rows
  bool serpentine = false;
  int strings = 1;
  double startDegrees = 0;  // a ring's first lamp, 0 at 12 o'clock
  bool clockwise = true;
  int customLamps = 0;  // a custom grid's chain; 0: the highest lamp in the grid
  int gridWidth = 0;    // the imported grid, 0 x 0 before any import
  int gridHeight = 0;
  std::vector<int> gridCells;  // row order; 0 no lamp, else the 1-based lamp
  bool operator==(const LayoutFields&) const = default;
};

// One placed lamp as drawn, in the drawing area's pixels.
struct WiringSpot {
  double x = 0;
  double y = 0;
  std::string label;  // the 1-based lamp number
  bool operator==(const WiringSpot&) const = default;
};

// The wiring order of a layout fitted to a drawing area: the placed lamps in
// chain order (the chain's line runs spots[0] -> spots[1] -> ...; spots[0]
// is where it starts), or the problem that refuses the fields.
struct WiringPicture {
  std::vector<WiringSpot> spots;
  double spotRadius = 0;
  bool labelled = false;  // the spots are large enough to carry their numbers
  int lampCount = 0;      // the chain's lamps, unplaced ones included
  std::string problem;    // "" when the fields make a layout
};

// The dialog's captions in the interface language.
struct LayoutDialogTexts {
  std::string title, kind, lamps, lineWidth, width, height, corner, wiring, serpentine, strings, startAngle,
      clockwise, grid, importFile, ok, cancel;
  std::vector<std::string> kinds;    // by LayoutFields::Kind
  std::vector<std::string> corners;  // by LayoutFields::StartCorner
  std::vector<std::string> wirings;  // along rows, along columns
};

struct LayoutDialogRequest {
  LayoutDialogTexts texts;
  LayoutFields fields;  // in: the layout in use; out: the one accepted
  // The wiring order of fields fitted to an area of that many pixels. The
  // dialog accepts only fields whose picture has no problem.
  std::function<WiringPicture(const LayoutFields& fields, double areaWidth, double areaHeight)> draw;
  // Asks for a layout file and reads it into fields; false (fields as they
  // were) when the user cancelled or the file was refused, which the
  // callback has said itself.
  std::function<bool(LayoutFields& fields)> importFile;
};

}  // namespace hl
