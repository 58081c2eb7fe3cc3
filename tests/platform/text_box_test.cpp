// Edit and combo boxes edit at the caret: each keystroke passes the key
// filter and raises the change event once; pastes are filtered as typing
// is; moving the caret raises nothing; the focus follows setFocus.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "toolkit_fixture.h"

namespace hl::test {
namespace {

void digitsOnly(TObject*, char& key) {
  // A zeroed key is a refused one; backspace passes so that deleting still works.
  if (!(key >= '0' && key <= '9') && key != VK_BACK) key = 0;
}

// The edit and the combo share the digit filter and an OnChange that records the box's text; the
// memo has neither. The constructor sets the combo to item 0 ("1") and the edit to "255", then
// clears changes so each test counts only its own events.
struct Boxes : ToolkitFixture {
  TEdit* edit = add<TEdit>("edit");
  TComboBox* combo = add<TComboBox>("combo");
  TMemo* memo = add<TMemo>("memo");
  std::vector<std::string> changes;  // the text each OnChange saw
  // Counts every OnKeyPress from both boxes, refused keys included.
  int keys = 0;

  Boxes() {
    for (TTextBox* box : {static_cast<TTextBox*>(edit), static_cast<TTextBox*>(combo)}) {
      box->OnChange = [this](TObject* sender) { changes.push_back(static_cast<TTextBox*>(sender)->text()); };
      box->OnKeyPress = [this](TObject* sender, char& key) {
        ++keys;
        digitsOnly(sender, key);
      };
    }
    // Typing or setting a text equal to an item selects that item: "600" makes itemIndex 1.
    combo->setItems({"1", "600"});
    combo->setItemIndex(0);
    edit->setText("255");
    changes.clear();
  }
};

// With everything selected, the first key replaces the selection and each later key is added after
// it, so OnChange sees 6, 60, 600, once per keystroke.
TEST(TextBox, TypingOverASelectionStoresEachKeystroke) {
  Boxes b;
  b.combo->selectAll();
  b.combo->userType("600");
  EXPECT_EQ(b.combo->text(), "600");
  EXPECT_EQ(b.combo->itemIndex(), 1);
  EXPECT_EQ(b.changes, (std::vector<std::string>{"6", "60", "600"}));
  EXPECT_EQ(b.keys, 3);

  b.changes.clear();
  b.edit->selectAll();
  b.edit->userType("100");
  EXPECT_EQ(b.edit->text(), "100");
  EXPECT_EQ(b.changes, (std::vector<std::string>{"1", "10", "100"}));
}

TEST(TextBox, TypingGoesInAtTheCaretAndTheFilterStillRefuses) {
  Boxes b;
  // The caret at 1 in "255" takes "7", giving "2755" with the caret at 2. The filter zeroes "x",
  // which adds no change event.
  b.edit->setSelStart(1);
  b.edit->userType("7x");
  EXPECT_EQ(b.edit->text(), "2755");
  EXPECT_EQ(b.edit->selStart(), 2);
  EXPECT_EQ(b.changes, (std::vector<std::string>{"2755"})) << "the refused key changes nothing";
  // Backspace removes the 7 before the caret ("255", caret 1) and Delete removes the 5 after it
  // ("25"), one change event each, three in all.
  b.edit->userKeyPress(VK_BACK);
  b.edit->userKeyDown(VK_DELETE, 0);
  EXPECT_EQ(b.edit->text(), "25");
  EXPECT_EQ(b.changes.size(), 3u);
}

TEST(TextBox, MovingTheCaretOrSelectingRaisesNothing) {
  Boxes b;
  // The caret starts at the end (3); Home moves it to 0 and two Shift+Right select "25".
  b.edit->userKeyDown(VK_HOME, 0);
  b.edit->userKeyDown(VK_RIGHT, ssShift);
  b.edit->userKeyDown(VK_RIGHT, ssShift);
  EXPECT_EQ(b.edit->selText(), "25");
  b.edit->setSelStart(1);
  b.edit->setSelLength(2);
  EXPECT_EQ(b.edit->selText(), "55");
  // A selection made from 3 back to 0 is stored as start 0, length 3, while the caret stays at its
  // left end, 0.
  b.edit->userSetSelection(3, 0);
  EXPECT_EQ(b.edit->selStart(), 0);
  EXPECT_EQ(b.edit->selLength(), 3);
  EXPECT_EQ(b.edit->caretPosition(), 0);
  EXPECT_TRUE(b.changes.empty());
  EXPECT_EQ(b.keys, 0) << "caret keys are no characters";
}

// setSelText counts as setting the text from code. The edit raises OnChange once, the combo raises
// none, and the combo's "600" still selects item 1.
TEST(TextBox, SettingTheSelectedTextFollowsTheRulesOfSettingTheText) {
  Boxes b;
  b.edit->selectAll();
  b.edit->setSelText("9");
  b.combo->selectAll();
  b.combo->setSelText("600");
  EXPECT_EQ(b.edit->text(), "9");
  EXPECT_EQ(b.combo->text(), "600");
  EXPECT_EQ(b.combo->itemIndex(), 1);
  EXPECT_EQ(b.changes, (std::vector<std::string>{"9"})) << "an edit box's change event only";
}

// Setting the same text again keeps the caret at 0. A different text puts it at the end (3 for
// "600"), and choosing an item puts it at the end of that item's text (1 for "1").
TEST(TextBox, AComboBoxTextSetAgainKeepsTheCaret) {
  Boxes b;
  b.combo->setSelStart(0);
  b.combo->setText("1");
  EXPECT_EQ(b.combo->selStart(), 0);
  b.combo->setText("600");
  EXPECT_EQ(b.combo->selStart(), 3);
  b.combo->setItemIndex(0);
  EXPECT_EQ(b.combo->selStart(), 1);
}

// expectedChanges counts the change events of both boxes together, since each case pastes the same
// text into both.
struct PasteCase {
  const char* name;
  const char* pasted;
  const char* expectedEdit;   // "255" with "5" at the caret position 1 selected
  const char* expectedCombo;  // "1" with the caret at its end
  std::size_t expectedChanges;
};

class Paste : public ::testing::TestWithParam<PasteCase> {};

// A paste is taken or refused as a whole. The edit's pasted text replaces the selected middle "5";
// the combo's goes after "1".
TEST_P(Paste, GoesThroughTheKeyFilter) {
  Boxes b;
  b.edit->setSelStart(1);
  b.edit->setSelLength(1);
  b.edit->userPaste(GetParam().pasted);
  b.combo->userPaste(GetParam().pasted);
  EXPECT_EQ(b.edit->text(), GetParam().expectedEdit);
  EXPECT_EQ(b.combo->text(), GetParam().expectedCombo);
  EXPECT_EQ(b.changes.size(), GetParam().expectedChanges) << "one change event per paste, none for a refused one";
}

// For example, "34" turns "255" into "2345" and "1" into "134", one change each. Only the "7"
// before the line break of "7\r\n8" is kept. An empty paste deletes the edit's selection (one
// change) and leaves the combo untouched.
const PasteCase kPastes[] = {
    {"Digits", "34", "2345", "134", 2},
    {"LettersRefuseTheWholePaste", "12ab", "255", "1", 0},
    {"AOneLineBoxTakesTheFirstLine", "7\r\n8", "275", "17", 2},
    {"OtherControlCharactersRefuse", "7\t8", "255", "1", 0},
    {"NonAsciiRefusedByDigitsOnly", "中", "255", "1", 0},
    {"NothingRemovesTheSelection", "", "25", "1", 1},
};

// Each row's name becomes the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(TextBox, Paste, ::testing::ValuesIn(kPastes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextBox, PasteUsesWhatTheKeyFilterPutsInPlace) {
  Boxes b;
  // The key the filter leaves in place is the one inserted, so "ms" arrives as "MS".
  b.combo->OnKeyPress = [](TObject*, char& key) { key = static_cast<char>(std::toupper(key)); };
  b.combo->userPaste("ms");
  EXPECT_EQ(b.combo->text(), "1MS");
}

// With no handler at all, setNumbersOnly alone refuses "5x" whole, while "5" is added at the caret
// at the end, giving "2555".
TEST(TextBox, ANumbersOnlyEditRefusesPastedLettersWithoutAHandler) {
  Boxes b;
  b.edit->OnKeyPress = nullptr;
  b.edit->setNumbersOnly(true);
  b.edit->userPaste("5x");
  EXPECT_EQ(b.edit->text(), "255");
  b.edit->userPaste("5");
  EXPECT_EQ(b.edit->text(), "2555");
}

TEST(TextBox, AMemoTakesPastedLines) {
  Boxes b;
  // A memo keeps the line break and the tab that the one-line boxes refuse.
  b.memo->userPaste("a\r\nb\tc");
  EXPECT_EQ(b.memo->text(), "a\r\nb\tc");
}

TEST(TextBox, AnEditTheWidgetMadeOnItsOwnIsFilteredAsAPaste) {
  Boxes b;
  // The widget's whole new text is checked as if the inserted part were pasted: "2a55" is refused;
  // "2355" inserts "3" after "2", moving the caret to 2; "25" only deletes and is taken. That is
  // two changes.
  b.edit->userEditText("2a55");
  EXPECT_EQ(b.edit->text(), "255");
  b.edit->userEditText("2355");
  EXPECT_EQ(b.edit->text(), "2355");
  EXPECT_EQ(b.edit->selStart(), 2) << "the caret follows the inserted text";
  b.edit->userEditText("25");
  EXPECT_EQ(b.edit->text(), "25");
  EXPECT_EQ(b.changes, (std::vector<std::string>{"2355", "25"}));
}

TEST(TextBox, ADisabledBoxTakesNoEdits) {
  Boxes b;
  // While the edit is disabled, the paste, the widget edit, Delete and Home are all ignored, so
  // the text and the caret at 3 stay as set.
  b.edit->setEnabled(false);
  b.edit->userPaste("1");
  b.edit->userEditText("1");
  b.edit->userKeyDown(VK_DELETE, 0);
  b.edit->userKeyDown(VK_HOME, 0);
  EXPECT_EQ(b.edit->text(), "255");
  EXPECT_EQ(b.edit->selStart(), 3);
}

// setFocus moves the focus and the form's active control without raising OnEnter, and userExit
// leaves no active control. userEnter raises OnEnter only when the focus actually arrives, so two
// calls count once.
TEST(Focus, SetFocusMovesItAndTheUserLeavingTakesItAway) {
  Boxes b;
  int enters = 0;
  b.edit->OnEnter = [&](TObject*) { ++enters; };
  b.edit->setFocus();
  EXPECT_TRUE(b.edit->focused());
  EXPECT_EQ(b.form->activeControl(), b.edit);
  b.combo->setFocus();
  EXPECT_FALSE(b.edit->focused());
  EXPECT_TRUE(b.combo->focused());
  b.combo->userExit();
  EXPECT_EQ(b.form->activeControl(), nullptr);
  b.edit->userEnter();
  b.edit->userEnter();
  EXPECT_TRUE(b.edit->focused());
  EXPECT_EQ(enters, 1) << "entering raises OnEnter once; setFocus raises nothing";
}

// Hiding the focused memo takes the focus away, and setFocus on a hidden or disabled control gives
// the focus to nothing.
TEST(Focus, AHiddenOrDisabledControlCannotTakeIt) {
  Boxes b;
  b.memo->setFocus();
  b.memo->hide();
  EXPECT_EQ(b.form->activeControl(), nullptr) << "hiding takes the focus away";
  b.edit->hide();
  b.edit->setFocus();
  b.combo->setEnabled(false);
  b.combo->setFocus();
  EXPECT_EQ(b.form->activeControl(), nullptr);
}

TEST(Focus, ADestroyedControlLeavesNoFocusBehind) {
  Boxes b;
  b.edit->setFocus();
  // Destroying the focused edit must also clear the form's active control, so no pointer to it is
  // left behind.
  b.form->destroyComponent(b.edit);
  EXPECT_EQ(b.form->activeControl(), nullptr);
}

}  // namespace
}  // namespace hl::test
