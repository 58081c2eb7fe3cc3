#pragma once
// The controls whose text the user edits: edit boxes, memos and combo
// boxes. Each keeps a caret and a selection; a typed character replaces
// the selection or goes in at the caret.
//
// Every user edit passes the key filter: OnKeyPress, which may swallow a
// character by setting it to 0 or put another in its place, then the
// control's own rule (a numbers-only edit box takes digits only). A paste
// is filtered character by character as if typed, and one refused
// character refuses the whole paste. The subclass decides which events a
// stored edit raises.
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/editable_text.h"

namespace hl {

class TTextBox : public TWinControl {
 public:
  using TWinControl::TWinControl;

  const std::string& text() const { return editing_.text(); }
  TNotifyEvent OnChange;

  // Byte offsets into the text. Setting the start collapses the selection
  // there; setting the length selects from the start. Raise nothing.
  int selStart() const { return editing_.selStart(); }
  void setSelStart(int start);
  int selLength() const { return editing_.selLength(); }
  void setSelLength(int length);
  std::string selText() const { return editing_.selText(); }
  // Replaces the selection as a program would: the events of setting the text.
  void setSelText(const std::string& text);
  void selectAll();
  // The end of the selection the caret is at, and the other end.
  int caretPosition() const { return editing_.caret(); }
  int anchorPosition() const { return editing_.anchor(); }

  // User actions.
  // A key that is no character: VK_LEFT, VK_RIGHT, VK_HOME and VK_END move
  // the caret over the text (with ssShift they select), VK_DELETE deletes
  // the selection or the character after the caret.
  void userKeyDown(int key, TShiftState shift);
  // The user puts the caret or a selection somewhere with the mouse; the
  // widget shows it already. Raises nothing.
  void userSetSelection(int anchor, int caret);
  // Pasted text replaces the selection. A one-line box takes the text up to
  // its first line break.
  void userPaste(const std::string& text);
  // The widget changed the text on its own (its menu, undo): the text that
  // differs goes through the key filter as a paste would.
  void userEditText(const std::string& text);

 protected:
  void acceptKey(char key) override;
  // The control's own rule for a character that OnKeyPress let through.
  virtual bool keyAllowed(char) const { return true; }
  // A memo takes line breaks and tabs in pasted text.
  virtual bool multiLine() const { return false; }
  // Stores an edit of the text or the selection and raises the events the
  // control raises for it; byUser tells a user's edit from a program's.
  virtual void applyEdit(const EditableText& edited, bool byUser) = 0;

  EditableText editing_;

 private:
  void replaceAsUser(int start, int length, const std::string& inserted);
  std::optional<std::string> filtered(const std::string& inserted);
  void selectionMoved();
};

}  // namespace hl
