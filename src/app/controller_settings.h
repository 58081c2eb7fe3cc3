#pragma once
// The lists of the trigger and zone-mode panels in the order of their frames.
#include <vector>

#include "link/settings_panels.h"

namespace hl {

class TForm2;
class TComboBox;

// ComboBoot, then condition, function and after-trigger of inputs 1 to 3.
std::vector<TComboBox*> triggerListsInFrameOrder(TForm2& form);
// Zone lists (single-colour 1..8, full-colour 1..4), then program lists likewise.
std::vector<TComboBox*> zoneModeListsInFrameOrder(TForm2& form);

// Holds each push-button input's after-trigger list at its first item, disabled.
void applyTriggerEnablingRule(TForm2& form);

}  // namespace hl
