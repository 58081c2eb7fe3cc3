/*
 * Implements caret movement, selection and editing of EditableText over UTF-8 bytes, plus the
 * replacementBetween diff helper. Every incoming position is clamped into the text and walked back
 * off continuation bytes, so stored positions sit on character starts. The delete operations first
 * widen an empty selection to one whole character and then reuse replaceSelection, which funnels
 * every edit through replace.
 */
#include "platform/editable_text.h"

#include <algorithm>

namespace hl {
namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Whether position lies inside a character rather than before one.
bool insideCharacter(const std::string& text, std::size_t position) {
  // A position at or past the end is never inside a character, so the end of the text always
  // counts as a boundary.
  return position < text.size() && isContinuationByte(text[position]);
}

}  // namespace

void EditableText::setText(const std::string& text) {
  text_ = text;
  anchor_ = caret_ = size();
}

int EditableText::inside(int position) const {
  // Example: in "aé" (bytes 61 C3 A9), position 2 falls on A9 and goes back to 1; position 9
  // clamps to 3.
  int p = std::clamp(position, 0, size());
  while (p > 0 && insideCharacter(text_, p)) --p;
  return p;
}

int EditableText::previousBoundary(int position) const {
  if (position <= 0) return 0;
  // Steps back one byte, then past any continuation bytes to the lead byte; from 3 in "aé" this
  // gives 1.
  int p = position - 1;
  while (p > 0 && insideCharacter(text_, p)) --p;
  return p;
}

int EditableText::nextBoundary(int position) const {
  if (position >= size()) return size();
  // The forward walk stops at the end, because insideCharacter is false there.
  int p = position + 1;
  while (insideCharacter(text_, p)) ++p;
  return p;
}

void EditableText::select(int anchor, int caret) {
  anchor_ = inside(anchor);
  caret_ = inside(caret);
}

void EditableText::replace(int start, int length, const std::string& inserted) {
  const int from = std::clamp(start, 0, size());
  // Clamping the length to what follows from keeps std::string::replace within the text.
  const int count = std::clamp(length, 0, size() - from);
  text_.replace(from, count, inserted);
  anchor_ = caret_ = from + static_cast<int>(inserted.size());
}

bool EditableText::deleteBackward() {
  if (selLength() == 0) {
    if (caret_ == 0) return false;
    // Widening the empty selection to the previous character lets replaceSelection delete it, with
    // the caret as the other end.
    anchor_ = previousBoundary(caret_);
  }
  replaceSelection({});
  return true;
}

bool EditableText::deleteForward() {
  if (selLength() == 0) {
    if (caret_ >= size()) return false;
    anchor_ = nextBoundary(caret_);
  }
  replaceSelection({});
  return true;
}

int EditableText::target(CaretMove how, bool extend) const {
  // Only a plain move with a selection collapses; Home and End go to the text's ends either way.
  const bool collapses = !extend && selLength() > 0;
  switch (how) {
    case CaretMove::Left: return collapses ? selStart() : previousBoundary(caret_);
    case CaretMove::Right: return collapses ? selStart() + selLength() : nextBoundary(caret_);
    case CaretMove::Home: return 0;
    case CaretMove::End: break;
  }
  return size();
}

void EditableText::move(CaretMove how, bool extend) {
  caret_ = target(how, extend);
  if (!extend) anchor_ = caret_;
}

TextReplacement replacementBetween(const std::string& before, const std::string& after) {
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t head = 0;
  while (head < shorter && before[head] == after[head]) ++head;
  while (head > 0 && (insideCharacter(before, head) || insideCharacter(after, head))) --head;
  // The tail is counted only over what head left, so the common beginning and end never overlap,
  // then shortened until it starts on a boundary of before.
  std::size_t tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  while (tail > 0 && insideCharacter(before, before.size() - tail)) --tail;
  // Example: "cat" to "cut" gives head 1 and tail 1, so start 1, length 1, inserted "u".
  return {static_cast<int>(head), static_cast<int>(before.size() - head - tail),
          after.substr(head, after.size() - head - tail)};
}

}  // namespace hl
