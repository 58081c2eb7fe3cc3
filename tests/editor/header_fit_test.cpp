// Frame numbers and frame times drawn whole inside their columns, whatever
// value the grid can hold.
#include <gtest/gtest.h>

#include <string>

#include "editor/cell_renderer.h"
#include "platform/recording_canvas.h"

namespace hl {
namespace {

using Op = RecordingCanvas::Op;

// The last text drawn in the cell and its width as drawn (the recording
// canvas measures 6 pixels a character at 8 points).
struct Drawn {
  std::string text;
  int fontSize = 0;
  int stretch = 0;
  int width = 0;
};

Drawn lastText(const RecordingCanvas& canvas) {
  Drawn d;
  for (const auto& r : canvas.records()) {
    if (r.op != Op::TextOut) continue;
    d.text = r.text;
    d.fontSize = r.fontSize;
    d.stretch = r.fontStretch;
    d.width = 6 * r.fontSize * static_cast<int>(r.text.size()) / 8 * r.fontStretch / 100;
  }
  return d;
}

struct FitCase {
  int column, row;
  int cellWidth;
  std::string text;
  bool condensed;
};

class HeaderFit : public ::testing::TestWithParam<FitCase> {
 protected:
  Project project;
  RecordingCanvas canvas;
};

TEST_P(HeaderFit, TheTextStaysInsideItsColumn) {
  const FitCase& c = GetParam();
  project.setFrameTime(0, 0, 997, TimeUnit::Milliseconds);  // grid column 2
  project.setFrameTime(0, 1, 1000, TimeUnit::Minutes);
  const TRect cell{100, 0, 100 + c.cellWidth, 15};
  canvas.fontSize = 8;
  drawGridCell(canvas, GridZoneView{project, 0, false}, c.column, c.row, cell);
  const Drawn d = lastText(canvas);
  EXPECT_EQ(d.text, c.text);
  EXPECT_LE(d.width, c.cellWidth - 1) << "size " << d.fontSize << ", stretch " << d.stretch;
  EXPECT_LT(d.fontSize, 8) << "the header rows use a compact size";
  EXPECT_EQ(d.stretch < 100, c.condensed);
  EXPECT_EQ(canvas.fontStretch, 100) << "the next text is not condensed";
}

INSTANTIATE_TEST_SUITE_P(
    Values, HeaderFit,
    ::testing::Values(FitCase{2, 0, 15, " 1", false}, FitCase{101, 0, 15, "100", false},
                      FitCase{1000, 0, 15, "999", false}, FitCase{1001, 0, 15, "1000", true},
                      FitCase{20003, 0, 15, "20002", true}, FitCase{20004, 0, 15, "20003", true},
                      FitCase{401, 0, 25, "400", false},  // a single-colour zone's wider column
                      FitCase{2, 1, 15, "997", false}, FitCase{3, 1, 15, "1000", true},
                      FitCase{3, 2, 15, "min", false}, FitCase{2, 2, 15, "ms", false}));

}  // namespace
}  // namespace hl
