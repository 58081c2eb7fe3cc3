#pragma once
// Keyboard shortcuts: a key with the modifiers held, as menus show and match
// them. Letter keys use their upper-case character as key code, other keys
// their VK_ code.
#include <string>

#include "platform/types.h"

namespace hl {

using TShortCut = int;

constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

constexpr TShortCut shortCutOf(int key, TShiftState shift) {
  return key | ((shift & ssShift) ? scShift : 0) | ((shift & ssCtrl) ? scCtrl : 0) | ((shift & ssAlt) ? scAlt : 0);
}

// "Ctrl+C", "Shift+Del", ...; empty for 0.
std::string shortCutToText(TShortCut shortCut);

}  // namespace hl
