// The caret and selection of a text box: typing, deleting and moving as
// in any text box, whole UTF-8 characters at a time.
#include "platform/editable_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace hl::test {
namespace {

// Positions are byte offsets. anchor is the fixed end of the selection and caret the moving end,
// so an anchor above the caret is a backward selection.
struct EditCase {
  const char* name;
  std::string text;
  int anchor, caret;  // the selection before
  std::function<void(EditableText&)> act;
  std::string expectedText;
  int expectedAnchor, expectedCaret;
};

class Editing : public ::testing::TestWithParam<EditCase> {};

// Each case sets the text and selection, runs one action, then checks the text and both ends of
// the selection.
TEST_P(Editing, GivesTheTextCaretAndSelection) {
  const EditCase& c = GetParam();
  EditableText e;
  e.setText(c.text);
  e.select(c.anchor, c.caret);
  c.act(e);
  EXPECT_EQ(e.text(), c.expectedText);
  EXPECT_EQ(e.anchor(), c.expectedAnchor);
  EXPECT_EQ(e.caret(), c.expectedCaret);
}

// These helpers build the actions, so each case fits on one line. twice runs the same action two
// times.
const auto type = [](const std::string& s) { return [s](EditableText& e) { e.replaceSelection(s); }; };
const auto backspace = [](EditableText& e) { e.deleteBackward(); };
const auto del = [](EditableText& e) { e.deleteForward(); };
const auto move = [](CaretMove how, bool extend) { return [how, extend](EditableText& e) { e.move(how, extend); }; };
const auto twice = [](std::function<void(EditableText&)> f) { return [f](EditableText& e) { f(e); f(e); }; };

// "a分b": the Chinese character takes bytes 1 to 3.
const EditCase kCases[] = {
    {"TypingGoesInAtTheCaret", "12", 1, 1, type("5"), "152", 2, 2},
    {"TypingReplacesAllSelected", "1", 0, 1, type("6"), "6", 1, 1},
    {"TypingReplacesABackwardSelection", "12345", 4, 1, type("x"), "1x5", 2, 2},
    {"BytesOfOneCharacterTypedInTurn", "ab", 1, 1,
     [](EditableText& e) {
       // The three UTF-8 bytes of one character are typed one at a time. The result must be a
       // whole character with the caret after it, at byte 4.
       for (const char byte : std::string("中")) e.replaceSelection(std::string(1, byte));
     },
     "a中b", 4, 4},
    {"BackspaceRemovesTheCharacterBeforeTheCaret", "123", 2, 2, backspace, "13", 1, 1},
    {"BackspaceAtTheStartRemovesNothing", "123", 0, 0, backspace, "123", 0, 0},
    {"BackspaceRemovesTheSelectionOnly", "12345", 1, 4, backspace, "15", 1, 1},
    {"BackspaceRemovesAWholeCharacter", "a分b", 4, 4, backspace, "ab", 1, 1},
    {"DeleteRemovesTheCharacterAfterTheCaret", "123", 1, 1, del, "13", 1, 1},
    {"DeleteAtTheEndRemovesNothing", "123", 3, 3, del, "123", 3, 3},
    {"DeleteRemovesTheSelectionOnly", "12345", 4, 1, del, "15", 1, 1},
    {"DeleteRemovesAWholeCharacter", "a分b", 1, 1, del, "ab", 1, 1},
    {"LeftStepsOverAWholeCharacter", "a分b", 4, 4, move(CaretMove::Left, false), "a分b", 1, 1},
    {"RightStepsOverAWholeCharacter", "a分b", 1, 1, move(CaretMove::Right, false), "a分b", 4, 4},
    {"LeftAtTheStartStays", "12", 0, 0, move(CaretMove::Left, false), "12", 0, 0},
    {"RightAtTheEndStays", "12", 2, 2, move(CaretMove::Right, false), "12", 2, 2},
    {"LeftCollapsesASelectionToItsStart", "12345", 1, 4, move(CaretMove::Left, false), "12345", 1, 1},
    {"RightCollapsesASelectionToItsEnd", "12345", 4, 1, move(CaretMove::Right, false), "12345", 4, 4},
    {"ShiftLeftSelectsBackwards", "123", 3, 3, twice(move(CaretMove::Left, true)), "123", 3, 1},
    {"ShiftRightShrinksABackwardSelection", "123", 3, 1, move(CaretMove::Right, true), "123", 3, 2},
    {"HomeAndEnd", "123", 1, 2, move(CaretMove::Home, false), "123", 0, 0},
    {"ShiftEndSelectsToTheEnd", "123", 1, 1, move(CaretMove::End, true), "123", 1, 3},
    {"ShiftHomeSelectsToTheStart", "123", 2, 2, move(CaretMove::Home, true), "123", 2, 0},
    {"SelectKeepsPositionsInsideTheText", "12", -5, 99, [](EditableText&) {}, "12", 0, 2},
    {"SelectMovesOutOfTheMiddleOfACharacter", "a分b", 2, 3, [](EditableText&) {}, "a分b", 1, 1},
    {"SelectAll", "123", 1, 1, [](EditableText& e) { e.selectAll(); }, "123", 0, 3},
    {"NewTextPutsTheCaretAtItsEnd", "123", 0, 3, [](EditableText& e) { e.setText("45"); }, "45", 2, 2},
};

// Each case's name field becomes its test name, so the names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(TextBox, Editing, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After setText the caret is at the end, so deleteForward removes nothing and returns false.
// deleteBackward returns true when it removes the character, then false once the text is empty.
TEST(Editing, DeletingReportsWhetherAnythingWentAway) {
  EditableText e;
  e.setText("1");
  EXPECT_FALSE(e.deleteForward());
  EXPECT_TRUE(e.deleteBackward());
  EXPECT_FALSE(e.deleteBackward());
  EXPECT_EQ(e.text(), "");
}

// expected holds the start offset, the number of bytes removed there and the text inserted, as in
// Inserted: at 1, remove 0, insert "ab".
struct ReplacementCase {
  const char* name;
  std::string before, after;
  TextReplacement expected;
};

class Replacement : public ::testing::TestWithParam<ReplacementCase> {};

// The common start is trimmed before the common end. In 111 to 1111 the whole old text is the
// common start, so the insertion goes at 3, and an unchanged text gives its full length with
// nothing replaced.
TEST_P(Replacement, KeepsTheCommonStartAndEnd) {
  EXPECT_EQ(replacementBetween(GetParam().before, GetParam().after), GetParam().expected);
}

const ReplacementCase kReplacements[] = {
    {"Inserted", "12", "1ab2", {1, 0, "ab"}},
    {"Replaced", "12345", "1x45", {1, 2, "x"}},
    {"Removed", "abc", "", {0, 3, ""}},
    {"IntoEmpty", "", "x", {0, 0, "x"}},
    {"Unchanged", "same", "same", {4, 0, ""}},
    {"RepeatedCharacter", "111", "1111", {3, 0, "1"}},
    // 分 and 刀 share their first two bytes: the whole character is replaced.
    {"WholeCharacters", "a分", "a刀", {1, 3, "刀"}},
};

INSTANTIATE_TEST_SUITE_P(TextBox, Replacement, ::testing::ValuesIn(kReplacements),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hl::test
