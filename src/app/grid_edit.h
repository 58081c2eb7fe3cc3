#pragma once
// A user action on what the pattern grid shows. It opens an undo step and,
// while it runs, notes the cells and frame times of the zone shown that the
// project is about to change; when it ends it asks the grid to paint those
// cells and their time headings again, and nothing else. Open it first thing
// in the handler, in place of an EditStep:
//   const GridEdit edit{*this};
#include <optional>

#include "editor/edit_history.h"
#include "model/project.h"
#include "platform/grid.h"

namespace hl {

class TForm2;

// The grid cells a run of project changes touched in one zone: a bounding
// block of frame cells and the columns whose frame times changed, told in
// lamps and frames and kept in the grid's rows and columns.
class ShownChanges {
 public:
  // followStarts: the frame-number row shows what each frame plays over (a
  // music track), so a hold time change moves every later frame's part.
  ShownChanges(int zone, bool followStarts) : zone_(zone), followStarts_(followStarts) {}
  void cells(int zone, int lamp0, int lamp1, int frame0, int frame1);
  void frameTimes(int zone, int frame0, int frame1);
  // Asks grid to paint what changed again, clipped to its view.
  void invalidateOn(TStringGrid& grid) const;

 private:
  int zone_;
  bool followStarts_;
  std::optional<TGridRect> cells_;
  std::optional<TGridRect> timeHeadings_;
};

// Listens to the project between the listener in place (the undo step's)
// and the project, passing every change on.
class GridRepaintScope final : private ProjectChangeListener {
 public:
  // zone: the zone the grid shows; followStarts as for ShownChanges.
  GridRepaintScope(Project& project, TStringGrid& grid, int zone, bool followStarts = false);
  ~GridRepaintScope();
  GridRepaintScope(const GridRepaintScope&) = delete;
  GridRepaintScope& operator=(const GridRepaintScope&) = delete;

 private:
  void cellsChanging(int zone, int lamp0, int lamp1, int frame0, int frame1) override;
  void frameTimesChanging(int zone, int frame0, int frame1) override;
  // Passed on as a shift, so that the undo step keeps it as one.
  void cellsShifting(int zone, int lamp0, int lamp1, int frame0, int frame1, bool right) override;

  Project& project_;
  TStringGrid& grid_;
  ProjectChangeListener* next_;
  ShownChanges changes_;
};

class GridEdit {
 public:
  explicit GridEdit(TForm2& form);

 private:
  EditStep step_;              // closed last,
  GridRepaintScope repaint_;   // after the repaint is asked for
};

}  // namespace hl
