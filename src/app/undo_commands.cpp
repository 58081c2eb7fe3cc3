// Undo and redo: the grid menu's two items and their keys. The history
// restores the project; the window then shows the zone that changed, with
// its settings in the zone bar, and repaints.
#include <algorithm>

#include "app/form2.h"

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

}  // namespace

void TForm2::N13Click(TObject*) {
  if (const auto zones = history.undo()) showChangedZones(*zones);
}

void TForm2::N14Click(TObject*) {
  if (const auto zones = history.redo()) showChangedZones(*zones);
}

void TForm2::showChangedZones(const std::vector<int>& zones) {
  // An editor left open over the grid would write its old value back.
  for (TControl* editor : {static_cast<TControl*>(TimeComb), static_cast<TControl*>(TimeComb2),
                           static_cast<TControl*>(HYEdit)})
    editor->hide();
  const bool shownChanged = std::find(zones.begin(), zones.end(), editor.zone) != zones.end();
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
