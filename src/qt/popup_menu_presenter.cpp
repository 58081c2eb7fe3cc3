/*
 * Shows a TPopupMenu model as a QMenu. addItems builds the menu recursively and records which
 * QAction stands for each leaf item. show then runs the menu at the model's popup point, which is
 * converted from screen coordinates to the form's client coordinates and then to Qt's global
 * coordinates. The chosen item's click is queued, not run inside exec.
 */
#include "qt/popup_menu_presenter.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <unordered_map>

#include "qt/model_gateway.h"
#include "qt/text.h"

namespace hl::qt {
namespace {

using ItemOfAction = std::unordered_map<QAction*, TMenuItem*>;

// The caption with the item's keys after a tab, where menus show them.
QString captionWithKeys(const TMenuItem& item) {
  QString text = toQString(item.caption());
  QStringList keys;
  for (const TShortCut key : item.shortCuts()) keys << toQString(shortCutToText(key));
  // Two keys give the caption, a tab, then both key texts joined by ", ".
  if (!keys.isEmpty()) text += '\t' + keys.join(QStringLiteral(", "));
  return text;
}

// A caption of a single dash is a separator line.
void addItems(QMenu& menu, const std::vector<TMenuItem*>& items, ItemOfAction& itemOf) {
  for (TMenuItem* item : items) {
    if (!item->visible()) continue;
    if (item->caption() == "-") {
      menu.addSeparator();
      continue;
    }
    // An item with children becomes a submenu and gets no action in the map, so choosing it never
    // clicks it.
    if (!item->items().empty()) {
      QMenu* sub = menu.addMenu(toQString(item->caption()));
      sub->setEnabled(item->enabled());
      addItems(*sub, item->items(), itemOf);
      continue;
    }
    QAction* action = menu.addAction(captionWithKeys(*item));
    action->setEnabled(item->enabled());
    action->setToolTip(toQString(item->hint()));
    itemOf[action] = item;
  }
}

}  // namespace

QPoint globalPointOf(const TForm& form, const QWidget& window, TPoint screen) {
  const TPoint client = form.screenToClient(screen);
  return window.mapToGlobal(QPoint(client.x, client.y));
}

void PopupMenuPresenter::show(const TPopupMenu& model, const TForm& form, QWidget& window) {
  QMenu menu(&window);
  ItemOfAction itemOf;
  addItems(menu, model.items(), itemOf);
  // A menu whose items are all hidden is not shown.
  if (menu.isEmpty()) return;
  QAction* chosen = menu.exec(globalPointOf(form, window, model.popupPoint()));
  const auto it = itemOf.find(chosen);
  // Escape or a click outside the menu gives a null action, which is not in the map.
  if (it == itemOf.end()) return;
  TMenuItem* item = it->second;
  ModelGateway& gateway = gateway_;
  // The click runs on a later pass of the event loop, after exec has returned and the menu is
  // gone, through the gateway. The timer belongs to window, so the click is dropped if window is
  // destroyed first.
  QTimer::singleShot(0, &window, [item, &gateway] { gateway.act(item, [item] { item->userClick(); }); });
}

}  // namespace hl::qt
