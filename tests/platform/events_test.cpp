// Which property changes raise which events: handlers rely on these rules.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "toolkit_fixture.h"

namespace hl::test {
namespace {

// The controls are created through the fixture's add. radio1 and radio2 go inside group, and
// elsewhere goes outside it.
struct Controls : ToolkitFixture {
  TEdit* edit = add<TEdit>("edit");
  TComboBox* combo = add<TComboBox>("combo");
  TCheckBox* check = add<TCheckBox>("check");
  TGroupBox* group = add<TGroupBox>("group");
  TRadioButton* radio1 = add<TRadioButton>("radio1", group);
  TRadioButton* radio2 = add<TRadioButton>("radio2", group);
  TRadioButton* elsewhere = add<TRadioButton>("elsewhere");
  TMemo* memo = add<TMemo>("memo");
  TTabControl* tabs = add<TTabControl>("tabs");
  TButton* button = add<TButton>("button");
  std::multiset<std::string> events;

  // The handlers are wired before the starting values are set, and events is emptied last. Each
  // case therefore records only the events of its own action.
  Controls() {
    // record builds a handler that notes the given name. The multiset keeps repeats, so an event
    // raised twice would show.
    auto record = [this](const char* what) { return [this, what](TObject*) { events.insert(what); }; };
    edit->OnChange = record("edit.change");
    combo->OnChange = record("combo.change");
    check->OnClick = record("check.click");
    radio1->OnClick = record("radio1.click");
    radio2->OnClick = record("radio2.click");
    elsewhere->OnClick = record("elsewhere.click");
    memo->OnChange = record("memo.change");
    tabs->OnChange = record("tabs.change");
    button->OnClick = record("button.click");
    combo->setItems({"1", "2", "3"});
    tabs->setTabs({"a", "b"});
    edit->setText("5");
    radio2->setChecked(true);
    elsewhere->setChecked(true);
    events.clear();
  }
};

struct EventCase {
  const char* name;
  std::function<void(Controls&)> act;
  std::multiset<std::string> expected;
};

class EventSemantics : public ::testing::TestWithParam<EventCase> {};

// The events are compared as multisets, so an extra, missing or doubled event fails the case.
TEST_P(EventSemantics, RaisesExactlyTheExpectedEvents) {
  Controls c;
  GetParam().act(c);
  EXPECT_EQ(c.events, GetParam().expected);
}

// An edit's setText raises OnChange only when the text differs. Programmatic combo box and tab
// changes raise nothing, but user actions do. setChecked raises OnClick only when it checks a box
// that was unchecked. Enabled, visible and caption changes, and a click on a disabled button,
// raise nothing.
const EventCase kCases[] = {
    {"EditTextNew", [](Controls& c) { c.edit->setText("6"); }, {"edit.change"}},
    {"EditTextSame", [](Controls& c) { c.edit->setText("5"); }, {}},
    {"EditUserPaste", [](Controls& c) { c.edit->userSetText("77"); }, {"edit.change"}},
    {"EditKeyTyped", [](Controls& c) { c.edit->userKeyPress('1'); }, {"edit.change"}},
    {"EditKeySwallowed",
     [](Controls& c) {
       // This key handler sets the key to 0, which swallows it, so nothing is typed and no change
       // is raised.
       c.edit->OnKeyPress = [](TObject*, char& k) { k = 0; };
       c.edit->userKeyPress('x');
     },
     {}},
    {"EditSelectedTextSet", [](Controls& c) { c.edit->setSelText("6"); }, {"edit.change"}},
    {"EditCaretAndSelectionMoved",
     [](Controls& c) {
       // Selecting, moving the caret, extending with shift-right and taking focus leave the text
       // as it is, so none of them raises a change.
       c.edit->selectAll();
       c.edit->setSelStart(0);
       c.edit->setSelLength(1);
       c.edit->userKeyDown(VK_RIGHT, ssShift);
       c.edit->userSetSelection(0, 1);
       c.edit->setFocus();
     },
     {}},
    {"EditUserDelete",
     [](Controls& c) {
       c.edit->setSelStart(0);
       // With the caret at 0, Delete removes the "5" and raises a change. At the end nothing
       // follows the caret, so the next case raises nothing.
       c.edit->userKeyDown(VK_DELETE, 0);
     },
     {"edit.change"}},
    {"EditUserDeleteAtTheEnd", [](Controls& c) { c.edit->userKeyDown(VK_DELETE, 0); }, {}},
    {"ComboUserPaste", [](Controls& c) { c.combo->userPaste("4"); }, {"combo.change"}},
    {"ComboSelectedTextSet", [](Controls& c) { c.combo->setSelText("4"); }, {}},
    {"ComboItemIndexSet", [](Controls& c) { c.combo->setItemIndex(2); }, {}},
    {"ComboTextSet", [](Controls& c) { c.combo->setText("2"); }, {}},
    {"ComboUserSelect", [](Controls& c) { c.combo->userSelect(1); }, {"combo.change"}},
    {"ComboUserTypes", [](Controls& c) { c.combo->userKeyPress('4'); }, {"combo.change"}},
    {"CheckBoxChecked", [](Controls& c) { c.check->setChecked(true); }, {"check.click"}},
    {"CheckBoxAlreadyUnchecked", [](Controls& c) { c.check->setChecked(false); }, {}},
    {"CheckBoxUserToggles", [](Controls& c) { c.check->userClick(); }, {"check.click"}},
    {"RadioChecked", [](Controls& c) { c.radio1->setChecked(true); }, {"radio1.click"}},
    {"RadioUnchecked", [](Controls& c) { c.radio2->setChecked(false); }, {}},
    {"RadioAlreadyChecked", [](Controls& c) { c.radio2->setChecked(true); }, {}},
    {"EnabledVisibleCaption",
     [](Controls& c) {
       c.button->setEnabled(false);
       c.edit->setVisible(false);
       c.button->setCaption("x");
       c.check->setCaption("y");
     },
     {}},
    {"MemoLineAdded", [](Controls& c) { c.memo->addLine("hello"); }, {"memo.change"}},
    {"MemoCleared", [](Controls& c) { c.memo->clearLines(); }, {"memo.change"}},
    {"TabIndexSet", [](Controls& c) { c.tabs->setTabIndex(1); }, {}},
    {"TabUserSelect", [](Controls& c) { c.tabs->userSelectTab(1); }, {"tabs.change"}},
    {"TabUserSelectSame", [](Controls& c) { c.tabs->userSelectTab(0); }, {}},
    {"ButtonUserClick", [](Controls& c) { c.button->userClick(); }, {"button.click"}},
    {"DisabledButtonUserClick",
     [](Controls& c) {
       c.button->setEnabled(false);
       c.button->userClick();
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Toolkit, EventSemantics, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Checking radio1 unchecks only the radio buttons with the same parent.
TEST(RadioButtons, CheckingOneUnchecksOnlyItsSiblings) {
  Controls c;
  c.radio1->setChecked(true);
  EXPECT_TRUE(c.radio1->checked());
  EXPECT_FALSE(c.radio2->checked());
  EXPECT_TRUE(c.elsewhere->checked()) << "a radio button in another parent is not a sibling";
}

// setText selects the item with equal text, or gives index -1 when none matches. setItemIndex
// copies the item's text into the box.
TEST(ComboBox, TextSelectsTheMatchingItemAndSelectingShowsItsText) {
  Controls c;
  c.combo->setText("3");
  EXPECT_EQ(c.combo->itemIndex(), 2);
  c.combo->setText("nine");
  EXPECT_EQ(c.combo->itemIndex(), -1);
  c.combo->setItemIndex(0);
  EXPECT_EQ(c.combo->text(), "1");
  c.combo->clearItems();
  EXPECT_EQ(c.combo->text(), "1") << "clearing the list keeps the text";
}

TEST(KeyPress, BackspaceRemovesAWholeCharacterAndEnterChangesNothing) {
  Controls c;
  // Each backspace removes the last whole UTF-8 character: first the one-byte 7, then the
  // three-byte character before it.
  c.edit->setText("分区7");
  c.edit->userKeyPress(VK_BACK);
  EXPECT_EQ(c.edit->text(), "分区");
  c.edit->userKeyPress(VK_BACK);
  EXPECT_EQ(c.edit->text(), "分");
  c.events.clear();
  // Enter in this edit inserts nothing and raises no event.
  c.edit->userKeyPress(VK_RETURN);
  EXPECT_EQ(c.edit->text(), "分");
  EXPECT_TRUE(c.events.empty());
}

// An exception from a handler is caught around the user action and shown as an error box carrying
// its message, and errorBoxes counts these boxes.
TEST(UserActions, AnExceptionInAHandlerReachesTheErrorBoxAndTheProgramGoesOn) {
  Controls c;
  c.button->OnClick = [](TObject*) { StrToInt("abc"); };
  c.button->userClick();
  ASSERT_EQ(c.errorBoxes(), 1u);
  EXPECT_EQ(c.dialogs.shown().back().text, "'abc' is not a valid integer value");
  // throw 42 checks that thrown values that are not exceptions are caught as well. The text that
  // userSetText stored before OnChange ran is kept.
  c.edit->OnChange = [](TObject*) { throw 42; };
  c.edit->userSetText("9");
  EXPECT_EQ(c.errorBoxes(), 2u) << "objects that are not exceptions are shown too";
  EXPECT_EQ(c.edit->text(), "9") << "what was stored before the error stays";
}

}  // namespace
}  // namespace hl::test

namespace hl::test {
namespace {

// Numbers-only filters typed keys, so the "a" is dropped, but userSetText, standing for a paste,
// is not filtered.
TEST(KeyPress, ANumbersOnlyEditRefusesTypedLettersButNotPaste) {
  Controls c;
  c.edit->setNumbersOnly(true);
  c.edit->setText("");
  c.edit->userType("1a2");
  EXPECT_EQ(c.edit->text(), "12");
  c.edit->userSetText("x9");
  EXPECT_EQ(c.edit->text(), "x9");
}

}  // namespace
}  // namespace hl::test
