#pragma once
// The lists of the trigger and zone-mode panels in the order of their frames.
#include <string>
#include <utility>
#include <vector>

#include "link/settings_panels.h"

namespace hl {

class TForm2;
class TComboBox;

// ComboBoot, then condition, function and after-trigger of inputs 1 to 3.
std::vector<TComboBox*> triggerListsInFrameOrder(TForm2& form);
// The zone-mode lists in four groups, each with the settings file's key
// prefix (numbered from 1): zone of single-colour rows 1..8, of full-colour
// rows 1..4, then their programs likewise. The frame takes them in this order.
std::vector<std::pair<std::string, std::vector<TComboBox*>>> zoneModeListGroups(TForm2& form);
std::vector<TComboBox*> zoneModeListsInFrameOrder(TForm2& form);

// Holds each push-button input's after-trigger list at its first item, disabled.
void applyTriggerEnablingRule(TForm2& form);

}  // namespace hl
