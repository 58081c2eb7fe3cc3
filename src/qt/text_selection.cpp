/*
 * Converts a text box's caret and selection between the model's byte offsets into UTF-8 text and
 * the widget's UTF-16 positions, in both directions. showSelection reads the control's anchor and
 * caret and applies them to a line edit (on its own or inside a combo box) or a plain-text memo,
 * with the widget's signals blocked. connectSelection goes the other way: each cursor or selection
 * signal of the widget reads the widget's anchor and caret, converts them, and passes them to the
 * control inside the gateway's act.
 */
#include "qt/text_selection.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>

#include "qt/model_gateway.h"
#include "qt/text.h"

namespace hl::qt {
namespace {

// Positions in the widget's text; the caret is one end of the selection.
struct WidgetSelection {
  int anchor = 0;
  int caret = 0;
};

QLineEdit* lineEditOf(QWidget& widget) {
  if (auto* combo = qobject_cast<QComboBox*>(&widget)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(&widget);
}

// A line edit has no anchor getter, so the anchor is the selection end that the caret is not on.
// With 2..7 selected and the caret at 2, the anchor is 7; with the caret at 7, the anchor is 2.
WidgetSelection selectionOf(const QLineEdit& line) {
  const int caret = line.cursorPosition();
  if (!line.hasSelectedText()) return {caret, caret};
  const int start = line.selectionStart();
  return {caret == start ? line.selectionEnd() : start, caret};
}

WidgetSelection selectionOf(const QPlainTextEdit& memo) {
  const QTextCursor cursor = memo.textCursor();
  return {cursor.anchor(), cursor.position()};
}

void select(QLineEdit& line, WidgetSelection s) {
  if (s.anchor == s.caret) line.setCursorPosition(s.caret);  // drops any selection
  else line.setSelection(s.anchor, s.caret - s.anchor);     // a negative length leaves the cursor at the start
}

void select(QPlainTextEdit& memo, WidgetSelection s) {
  QTextCursor cursor = memo.textCursor();
  // characterCount includes the final paragraph separator, so the last valid cursor position is
  // one less. For "abc" the count is 4 and the last position is 3. Clamping stops a model position
  // past the memo's end from being out of range.
  const int last = memo.document()->characterCount() - 1;
  cursor.setPosition(std::min(s.anchor, last));
  cursor.setPosition(std::min(s.caret, last), QTextCursor::KeepAnchor);
  memo.setTextCursor(cursor);
}

// The widget's selection as byte offsets goes to the control.
void report(TTextBox* control, ModelGateway& gateway, const QString& text, WidgetSelection s) {
  // Both offsets are counted in the widget's current text, which is the text the widget shows at
  // the moment of the signal.
  const int anchor = utf8Offset(text, s.anchor);
  const int caret = utf8Offset(text, s.caret);
  gateway.act(control, [control, anchor, caret] { control->userSetSelection(anchor, caret); });
}

}  // namespace

void showSelection(const TTextBox& control, QWidget& widget) {
  const std::string& text = control.text();
  const WidgetSelection s{utf16Position(text, control.anchorPosition()), utf16Position(text, control.caretPosition())};
  if (QLineEdit* line = lineEditOf(widget)) {
    // Without the blocker, the cursor signals would run the handlers from connectSelection and
    // send the same selection straight back to the model.
    const QSignalBlocker block(line);
    select(*line, s);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(&widget)) {
    const QSignalBlocker block(memo);
    select(*memo, s);
  }
}

void connectSelection(TTextBox& control, QWidget& widget, ModelGateway& gateway) {
  TTextBox* c = &control;
  ModelGateway* g = &gateway;
  if (QLineEdit* line = lineEditOf(widget)) {
    // One user move can emit both signals, so the same selection may be reported twice. Using the
    // line edit as the context object ends the connection when the line edit is destroyed.
    const auto moved = [c, g, line] { report(c, *g, line->text(), selectionOf(*line)); };
    QObject::connect(line, &QLineEdit::cursorPositionChanged, line, moved);
    QObject::connect(line, &QLineEdit::selectionChanged, line, moved);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(&widget)) {
    const auto moved = [c, g, memo] { report(c, *g, memo->toPlainText(), selectionOf(*memo)); };
    QObject::connect(memo, &QPlainTextEdit::cursorPositionChanged, memo, moved);
    QObject::connect(memo, &QPlainTextEdit::selectionChanged, memo, moved);
  }
}

}  // namespace hl::qt
