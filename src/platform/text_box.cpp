/*
 * Edits the text and selection of a text control held in editing_. Text edits are built on a copy
 * of editing_ and handed to applyEdit, which the subclass uses to store them and raise events;
 * byUser is false only for setSelText. Selection changes go straight into editing_. User actions
 * do nothing while the control is disabled and run inside asUser. Pasted or widget-edited text
 * passes filtered, which runs each character through OnKeyPress and keyAllowed.
 */
#include "platform/text_box.h"

#include <optional>

namespace hl {
namespace {

bool isControlCharacter(char c) { return static_cast<unsigned char>(c) < 0x20; }

bool isLineOrTab(char c) { return c == '\n' || c == '\r' || c == '\t'; }

std::optional<CaretMove> caretMoveFor(int key) {
  switch (key) {
    case VK_LEFT: return CaretMove::Left;
    case VK_RIGHT: return CaretMove::Right;
    case VK_HOME: return CaretMove::Home;
    case VK_END: return CaretMove::End;
    default: return std::nullopt;
  }
}

std::string firstLineOf(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

}  // namespace

void TTextBox::selectionMoved() { changed(Change::Selection); }

void TTextBox::setSelStart(int start) {
  editing_.select(start, start);
  selectionMoved();
}

void TTextBox::setSelLength(int length) {
  const int start = editing_.selStart();
  // The length counts from the start and the caret goes to the far end: start 3 and length 4
  // select bytes 3 to 7, caret at 7.
  editing_.select(start, start + length);
  selectionMoved();
}

void TTextBox::selectAll() {
  editing_.selectAll();
  selectionMoved();
}

void TTextBox::setSelText(const std::string& text) {
  // editing_ stays as it was until applyEdit stores the edited copy.
  EditableText edited = editing_;
  edited.replaceSelection(text);
  applyEdit(edited, false);
}

void TTextBox::acceptKey(char key) {
  if (!keyAllowed(key)) return;
  EditableText edited = editing_;
  if (key == VK_BACK) {
    // When deleteBackward reports no change, applyEdit is not called and no event is raised.
    if (!edited.deleteBackward()) return;
  } else if (isControlCharacter(key)) {
    return;  // Enter, Escape and the like edit nothing
  } else {
    edited.replaceSelection(std::string(1, key));
  }
  applyEdit(edited, true);
}

void TTextBox::userKeyDown(int key, TShiftState shift) {
  if (!enabled()) return;
  asUser([&] {
    if (key == VK_DELETE) {
      EditableText edited = editing_;
      if (edited.deleteForward()) applyEdit(edited, true);
    } else if (const auto how = caretMoveFor(key)) {
      // The shift bit keeps the anchor and moves only the caret, which extends the selection.
      editing_.move(*how, (shift & ssShift) != 0);
      selectionMoved();
    }
  });
}

void TTextBox::userSetSelection(int anchor, int caret) { editing_.select(anchor, caret); }

void TTextBox::userPaste(const std::string& text) {
  if (!enabled()) return;
  // A one-line box takes only the first line: "ab\ncd" inserts "ab".
  asUser([&] { replaceAsUser(selStart(), selLength(), multiLine() ? text : firstLineOf(text)); });
}

void TTextBox::userEditText(const std::string& text) {
  if (!enabled()) return;
  asUser([&] {
    // Only the span that differs is filtered and replaced, not the whole new text.
    const TextReplacement change = replacementBetween(this->text(), text);
    replaceAsUser(change.start, change.length, change.inserted);
  });
}

void TTextBox::replaceAsUser(int start, int length, const std::string& inserted) {
  // An empty replacement of nothing is no edit.
  if (length == 0 && inserted.empty()) return;
  const std::optional<std::string> passed = filtered(inserted);
  if (!passed) return;
  EditableText edited = editing_;
  edited.replace(start, length, *passed);
  applyEdit(edited, true);
}

// Each character as the key filter leaves it, or nothing when one is refused.
// Control characters are no typed keys: a memo keeps its line breaks and
// tabs, anything else refuses the paste.
std::optional<std::string> TTextBox::filtered(const std::string& inserted) {
  std::string passed;
  for (const char c : inserted) {
    if (isControlCharacter(c)) {
      // Kept line breaks and tabs skip OnKeyPress and keyAllowed.
      if (!multiLine() || !isLineOrTab(c)) return std::nullopt;
      passed += c;
      continue;
    }
    char key = c;
    if (OnKeyPress) OnKeyPress(this, key);
    // A character swallowed, swapped for a control character or refused by the control's rule
    // refuses the whole insert, not just itself.
    if (key == 0 || isControlCharacter(key) || !keyAllowed(key)) return std::nullopt;
    passed += key;
  }
  return passed;
}

}  // namespace hl
