// Shortcut keys: their text, the menu item a key chooses, and the window
// seeing every shortcut first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit_fixture.h"

namespace hl::test {
namespace {

// Modifiers come first, Ctrl before Shift, each followed by "+". The keypad add and subtract keys
// read "+" and "-", and a zero shortcut gives "".
TEST(ShortCutText, NamesTheModifiersAndTheKey) {
  EXPECT_EQ(shortCutToText(shortCutOf('C', ssCtrl)), "Ctrl+C");
  EXPECT_EQ(shortCutToText(shortCutOf(VK_DELETE, 0)), "Del");
  EXPECT_EQ(shortCutToText(shortCutOf(VK_ADD, 0)), "+");
  EXPECT_EQ(shortCutToText(shortCutOf(VK_SUBTRACT, 0)), "-");
  EXPECT_EQ(shortCutToText(shortCutOf('S', ssCtrl | ssShift)), "Ctrl+Shift+S");
  EXPECT_EQ(shortCutToText(0), "");
}

struct MenuShortCuts : ToolkitFixture, ::testing::Test {
  TPopupMenu* menu = form->create<TPopupMenu>("menu");
  std::vector<std::string> chosen;

  // The item goes under parent when one is given, otherwise straight onto the popup menu. Its
  // OnClick records its name in chosen, in the order the clicks run.
  TMenuItem* item(const std::string& name, std::vector<TShortCut> keys, TMenuItem* parent = nullptr) {
    auto* i = form->create<TMenuItem>(name);
    i->setCaption(name);
    i->setShortCuts(std::move(keys));
    i->OnClick = [this, name](TObject*) { chosen.push_back(name); };
    if (parent) parent->add(i);
    else menu->add(i);
    return i;
  }
};

TEST_F(MenuShortCuts, AKeyChoosesTheItemThatHasItWhenItCanBeChosen) {
  // cut carries two keys, Ctrl+X and Del, and either one must choose it.
  const TShortCut cut = shortCutOf('X', ssCtrl), del = shortCutOf(VK_DELETE, 0);
  TMenuItem* copy = item("copy", {shortCutOf('C', ssCtrl)});
  item("cut", {cut, del});
  TMenuItem* more = item("more", {});
  item("paste", {shortCutOf('V', ssCtrl)}, more);

  // Each isShortCut that returns true also runs that item's OnClick, which is why chosen ends as
  // cut, cut, paste; the calls that return false add nothing.
  EXPECT_TRUE(menu->isShortCut(del));
  EXPECT_TRUE(menu->isShortCut(cut));
  EXPECT_TRUE(menu->isShortCut(shortCutOf('V', ssCtrl))) << "items of a submenu too";
  EXPECT_FALSE(menu->isShortCut(shortCutOf('V', 0))) << "the modifiers belong to the key";
  // Disabling and hiding are checked one at a time with the other undone, so either one alone
  // stops copy from being chosen.
  copy->setEnabled(false);
  EXPECT_FALSE(menu->isShortCut(shortCutOf('C', ssCtrl)));
  copy->setEnabled(true);
  copy->setVisible(false);
  EXPECT_FALSE(menu->isShortCut(shortCutOf('C', ssCtrl)));
  EXPECT_EQ(chosen, (std::vector<std::string>{"cut", "cut", "paste"}));
}

TEST_F(MenuShortCuts, AnItemThatFailsShowsTheErrorBoxAndTheKeyCountsAsUsed) {
  TMenuItem* copy = item("copy", {shortCutOf('C', ssCtrl)});
  // The throw does not leave isShortCut: it still returns true and exactly one error box is
  // counted.
  copy->OnClick = [](TObject*) { throw Exception("no"); };
  EXPECT_TRUE(menu->isShortCut(shortCutOf('C', ssCtrl)));
  EXPECT_EQ(errorBoxes(), 1u);
}

TEST_F(MenuShortCuts, TheWindowSeesEveryShortCutAndSaysWhetherItActed) {
  std::vector<TShortCut> seen;
  form->OnShortCut = [&](TShortCut key, bool& handled) {
    seen.push_back(key);
    // Only Ctrl+S is claimed; userShortCut returns the handled flag, so Ctrl+O gives false even
    // though the handler saw it.
    handled = key == shortCutOf('S', ssCtrl);
  };
  EXPECT_TRUE(form->userShortCut(shortCutOf('S', ssCtrl)));
  EXPECT_FALSE(form->userShortCut(shortCutOf('O', ssCtrl)));
  EXPECT_EQ(seen.size(), 2u);
  form->OnShortCut = [](TShortCut, bool& handled) {
    // handled is set before the throw, so the key still counts as used and the exception ends in
    // an error box.
    handled = true;
    throw Exception("failed");
  };
  EXPECT_TRUE(form->userShortCut(shortCutOf('S', ssCtrl))) << "the key was the window's, though it failed";
  EXPECT_EQ(errorBoxes(), 1u);
}

}  // namespace
}  // namespace hl::test
