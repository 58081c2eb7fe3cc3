#pragma once
// Rules that depend on the controller family: which settings record a zone
// uses, which zones hold brightness levels, which zone a tab shows and how
// many frames the controller's memory allows.
#include "model/types.h"

namespace hl {

// Index of the ZoneSettings record that zone uses: in PortPairs the even zone
// of its pair (1 -> 0, 3 -> 2, ...), otherwise the zone itself.
int settingsIndexOf(FamilyMode mode, int zone) noexcept;

// True for zones whose cells hold a brightness 0..255 instead of a colour:
// zones 0-4 in SingleBank, zones 0, 2, 4, 6 in SingleAlternate.
bool isSingleColourZone(FamilyMode mode, int zone) noexcept;

// Zone shown by a zone tab: tab + 2 * pair in PortPairs, otherwise the tab.
int zoneOfTab(FamilyMode mode, int tab, int pair) noexcept;

// Frames a zone can hold: (memoryBytes - 29) / (3 * lampCount + 3) in
// integer division, less 2 (the count has always been that of the grid's
// columns, two of which are headings), or kSingleColourCapacityFrames in
// SingleAlternate and in SingleBank while zone < 5; at most kMaxFrames. A
// lampCount below 1 counts as 1: the lamp count comes from a user-editable box,
// and -1 would divide by zero while other values below 1 would give a
// meaningless count. A memory too small for one frame gives 0 frames rather
// than a negative count.
int frameCapacity(int memoryBytes, int lampCount, FamilyMode mode, int zone) noexcept;

// Frames of a single-colour zone's capacity.
inline constexpr int kSingleColourCapacityFrames = 401;

}  // namespace hl
