// Keyboard shortcuts: saving and opening all zones from anywhere in the
// window, and the grid menu's block commands, which act on the selection
// the grid shows while the grid has the keyboard.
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

}  // namespace

void TForm2::FormShortCut(TShortCut ShortCut, bool& Handled) {
  if (ShortCut == shortCutOf('S', ssCtrl)) Handled = clickIfUsable(*BitBtn6);
  else if (ShortCut == shortCutOf('O', ssCtrl)) Handled = clickIfUsable(*BitBtn4);
  else if (StringGrid1->focused() && selectionShown(*this)) Handled = RightMenu->isShortCut(ShortCut);
}

}  // namespace hl
