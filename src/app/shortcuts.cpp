// Keyboard shortcuts: saving, opening all zones, undo and redo from
// anywhere in the window, and the grid menu's block commands, which act on the selection
// the grid shows while the grid has the keyboard.
#include <algorithm>

#include "app/form2.h"

namespace hl {
namespace {

// A button's shortcut does what a click does, and nothing while the button cannot be clicked.
bool clickIfUsable(TControl& button) {
  if (!button.showing() || !button.enabled()) return false;
  button.click();
  return true;
}

bool selectionShown(const TForm2& f) {
  return outlinedBlock(f.editor.selection, *f.StringGrid1, f.dragStartPoint, f.dragEndPoint, f.editor.anchorCell)
      .has_value();
}

// Undo and redo act from anywhere in the window; with nothing to undo or
// redo the key is left to the control that has the keyboard. While an
// upload holds the editing panels (the grid disabled) the zones it is
// sending stay as they are.
bool chooseHistoryItem(const TForm2& f, TMenuItem& item, TShortCut shortCut) {
  const auto& keys = item.shortCuts();
  if (std::find(keys.begin(), keys.end(), shortCut) == keys.end()) return false;
  if (!item.enabled() || !f.StringGrid1->enabled()) return false;
  item.userClick();
  return true;
}

// The preview's zoom keys act while the pointer is over its lamps: the
// user is looking at them, whichever box holds the keyboard.
bool previewTakesKeys(const TForm2& f) { return f.PaintBoxLamps->showing() && f.pointerOverPreview; }

}  // namespace

void TForm2::FormShortCut(TShortCut ShortCut, bool& Handled) {
  if (ShortCut == shortCutOf('S', ssCtrl)) Handled = clickIfUsable(*BitBtn6);
  else if (ShortCut == shortCutOf('O', ssCtrl)) Handled = clickIfUsable(*BitBtn4);
  else if (chooseHistoryItem(*this, *N13, ShortCut) || chooseHistoryItem(*this, *N14, ShortCut)) Handled = true;
  else if (previewTakesKeys(*this) && PreviewMenu->isShortCut(ShortCut)) Handled = true;
  else if (StringGrid1->focused() && selectionShown(*this)) Handled = RightMenu->isShortCut(ShortCut);
}

}  // namespace hl
