#pragma once
// The text of an edit box, memo or combo box with its caret and selection,
// edited as a text box edits. Positions are byte offsets into the UTF-8
// text. The selection runs from the anchor to the caret and is empty when
// they meet; both stay on character boundaries, except between the bytes
// of a character typed one byte at a time.
#include <string>

namespace hl {

enum class CaretMove { Left, Right, Home, End };

class EditableText {
 public:
  const std::string& text() const { return text_; }
  int caret() const { return caret_; }
  int anchor() const { return anchor_; }
  int selStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
  int selLength() const { return anchor_ < caret_ ? caret_ - anchor_ : anchor_ - caret_; }
  std::string selText() const { return text_.substr(selStart(), selLength()); }

  // A new text: the caret goes to its end, nothing selected.
  void setText(const std::string& text);
  // Positions outside the text are brought inside it, positions inside a
  // character back to its start.
  void select(int anchor, int caret);
  void selectAll() { select(0, size()); }
  // Replaces length bytes from start (brought inside the text); the caret
  // ends after the inserted text, nothing selected.
  void replace(int start, int length, const std::string& inserted);
  // What typing, pasting or a dropped text does: the selection, or nothing
  // at the caret, becomes inserted.
  void replaceSelection(const std::string& inserted) { replace(selStart(), selLength(), inserted); }
  // Backspace and Delete: remove the selection, else the whole character
  // before or after the caret. False when there was nothing to remove.
  bool deleteBackward();
  bool deleteForward();
  // Moves the caret. With extend the anchor stays, so the selection grows
  // or shrinks; without, a selection collapses (Left and Right stop at its
  // ends, as text boxes do).
  void move(CaretMove how, bool extend);

 private:
  int size() const { return static_cast<int>(text_.size()); }
  int inside(int position) const;
  int previousBoundary(int position) const;
  int nextBoundary(int position) const;
  int target(CaretMove how, bool extend) const;

  std::string text_;
  int anchor_ = 0;
  int caret_ = 0;
};

// How a text changed into another, as one replacement: before's bytes from
// start for length became inserted. The common beginning and end are kept
// whole characters.
struct TextReplacement {
  int start = 0;
  int length = 0;
  std::string inserted;
  friend bool operator==(const TextReplacement&, const TextReplacement&) = default;
};
TextReplacement replacementBetween(const std::string& before, const std::string& after);

}  // namespace hl
