/*
 * Turns a shortcut value back into menu text by peeling off the modifier bits and naming the key
 * that remains.
 */
#include "platform/shortcuts.h"

namespace hl {
namespace {

std::string keyName(int key) {
  switch (key) {
    case VK_DELETE: return "Del";
    case VK_HOME: return "Home";
    case VK_END: return "End";
    case VK_LEFT: return "Left";
    case VK_RIGHT: return "Right";
    case VK_ADD: return "+";
    case VK_SUBTRACT: return "-";
    default: break;
  }
  // Only digits and upper-case letters print as themselves; any other code shows as "#" and its
  // number, e.g. 112 gives "#112".
  const bool printable = (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
  return printable ? std::string(1, static_cast<char>(key)) : "#" + std::to_string(key);
}

}  // namespace

std::string shortCutToText(TShortCut shortCut) {
  if (shortCut == 0) return "";
  std::string text;
  // Modifiers always come out in the order Ctrl, Shift, Alt, whichever bits are set.
  if (shortCut & scCtrl) text += "Ctrl+";
  if (shortCut & scShift) text += "Shift+";
  if (shortCut & scAlt) text += "Alt+";
  return text + keyName(shortCut & ~(scCtrl | scShift | scAlt));
}

}  // namespace hl
