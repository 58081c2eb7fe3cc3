#include "qt/shortcut_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <optional>

#include "qt/model_gateway.h"

namespace hl::qt {
namespace {

// The toolkit's key code of a letter, digit, Delete, plus or minus; nothing
// for other keys. "=" is the plus key without shift.
std::optional<int> toolkitKey(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key == Qt::Key_Delete) return VK_DELETE;
  if (key == Qt::Key_Plus || key == Qt::Key_Equal) return VK_ADD;
  if (key == Qt::Key_Minus) return VK_SUBTRACT;
  return std::nullopt;
}

// Keys offered to the window before the control with the keyboard takes them.
bool isShortCutAlone(int key) { return key == VK_DELETE || key == VK_ADD || key == VK_SUBTRACT; }

std::optional<TShortCut> shortCutOfKey(const QKeyEvent& event) {
  const std::optional<int> key = toolkitKey(event.key());
  if (!key) return std::nullopt;
  const Qt::KeyboardModifiers held = event.modifiers();
  if (!(held & (Qt::ControlModifier | Qt::AltModifier)) && !isShortCutAlone(*key)) return std::nullopt;  // typing
  TShiftState shift = 0;
  // Plus is a shifted key on many keyboards; it is the same key either way.
  if ((held & Qt::ShiftModifier) && *key != VK_ADD && *key != VK_SUBTRACT) shift |= ssShift;
  if (held & Qt::ControlModifier) shift |= ssCtrl;
  if (held & Qt::AltModifier) shift |= ssAlt;
  return shortCutOf(*key, shift);
}

}  // namespace

ShortcutFilter::ShortcutFilter(TForm& form, QWidget& window, ModelGateway& gateway)
    : form_(&form), window_(&window), gateway_(gateway) {
  QCoreApplication::instance()->installEventFilter(this);
}

ShortcutFilter::~ShortcutFilter() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool ShortcutFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !window_ || widget->window() != window_) return false;
  const std::optional<TShortCut> shortCut = shortCutOfKey(*static_cast<QKeyEvent*>(event));
  if (!shortCut) return false;
  bool handled = false;
  TForm* form = form_;
  gateway_.act(form, [form, &handled, key = *shortCut] { handled = form->userShortCut(key); });
  return handled;
}

}  // namespace hl::qt
