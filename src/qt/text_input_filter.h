#pragma once
// Typing into edit boxes, combo boxes and memos goes to the model: each key
// passes the control's key filter there, and the widget then shows the
// text, caret and selection the model decided on. Qt never edits the text
// itself. The caret keys of one-line boxes go to the model too; Qt keeps
// what only moves inside the widget (a memo's lines, word jumps, a combo
// box's list) and copying, and its moves reach the model as selections.
// While a combo box's list is open, the list keeps the keys that move in it
// or choose from it; what is typed goes to the box as if its list were shut.
#include <QObject>
#include <QString>

#include "platform/text_box.h"

class QAbstractItemView;
class QKeyEvent;

namespace hl::qt {

class ModelGateway;

class TextInputFilter final : public QObject {
 public:
  TextInputFilter(TTextBox& control, ModelGateway& gateway, QObject* parent);

  bool eventFilter(QObject* watched, QEvent* event) override;
  // The open list of a combo box: typed keys go to the box.
  void watchList(QAbstractItemView& list);

 private:
  bool onListEvent(QEvent& event);
  bool onKeyPress(QObject* watched, QKeyEvent& event);
  void typeText(const QString& text);
  void paste(const QString& text);
  void cut();
  void keyDown(int key, Qt::KeyboardModifiers modifiers);
  void selectAll();
  void enter();
  void leave();
  void showModelText();

  TTextBox* control_;
  ModelGateway& gateway_;
  QAbstractItemView* list_ = nullptr;
};

}  // namespace hl::qt
