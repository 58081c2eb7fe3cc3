// Undo and redo: the grid menu's two items and their keys. The history
// restores the project; the window then shows the zone that changed, with
// its settings in the zone bar, and repaints what the step changed.
#include <algorithm>

#include "app/form2.h"
#include "app/grid_edit.h"

namespace hl {
namespace {

// The tab and zone-pair item that show zone, or nothing when no tab of the
// model in force shows it.
struct TabOfZone {
  int tab = 0;
  int pair = 0;
};

std::optional<TabOfZone> tabOfZone(const TForm2& f, int zone) {
  const int pairs = std::max(f.ComboBox10->itemCount(), 1);
  for (int pair = 0; pair < pairs; ++pair)
    for (int tab = 0; tab < static_cast<int>(f.TabControl1->tabs().size()); ++tab)
      if (f.project.zoneOfTab(tab, pair) == zone) return TabOfZone{tab, pair};
  return std::nullopt;
}

// What the grid's layout follows besides the model: a step that changes
// any of it is shown by laying the grid out again.
struct GridShape {
  int zone = 0;
  int lamps = 0;
  int maxFrames = 0;
  friend bool operator==(const GridShape&, const GridShape&) = default;
};

GridShape gridShapeOf(const TForm2& f) { return {f.editor.zone, f.project.pattern.lampCount, f.project.maxFrames}; }

}  // namespace

void TForm2::N13Click(TObject*) { moveThroughHistory(&EditHistory::undo); }

void TForm2::N14Click(TObject*) { moveThroughHistory(&EditHistory::redo); }

void TForm2::moveThroughHistory(std::optional<std::vector<int>> (EditHistory::*step)()) {
  const GridShape before = gridShapeOf(*this);
  std::optional<std::vector<int>> zones;
  {
    // The shown zone's cells and frame times the step writes back are
    // noted, and asked to paint again as the scope closes, as an edit's are.
    const GridRepaintScope repaint(project, *StringGrid1, editor.zone, zoneTracks.count(editor.zone) > 0);
    zones = (history.*step)();
  }
  if (zones) showChangedZones(*zones, gridShapeOf(*this) == before);
}

void TForm2::showChangedZones(const std::vector<int>& zones, bool gridShapeKept) {
  // An editor left open over the grid would write its old value back.
  for (TControl* editor : {static_cast<TControl*>(TimeComb), static_cast<TControl*>(TimeComb2),
                           static_cast<TControl*>(HYEdit)})
    editor->hide();
  const bool shownChanged = std::find(zones.begin(), zones.end(), editor.zone) != zones.end();
  if (shownChanged && gridShapeKept) {
    // The zone bar shows the restored settings; the grid paints what the
    // step noted and nothing else.
    showZoneBar();
    return;
  }
  if (!shownChanged) {
    for (int zone : zones) {
      const auto place = tabOfZone(*this, zone);
      if (!place) continue;
      if (project.familyMode == FamilyMode::PortPairs) ComboBox10->setItemIndex(place->pair);
      TabControl1->setTabIndex(place->tab);
      break;
    }
  }
  // Showing the zone again brings the zone bar to its restored settings.
  TabControl1Change(this);
}

void TForm2::followHistory() {
  N13->setEnabled(history.canUndo());
  N14->setEnabled(history.canRedo());
}

}  // namespace hl
