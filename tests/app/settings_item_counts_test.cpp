// The trigger and zone-mode lists offer as many items as the link's counts
// say, list by list and in every language, so the command line, which
// checks values against the counts alone, takes exactly what the window can
// select.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "app/controller_settings.h"
#include "link/settings_panels.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

void expectCounts(const std::vector<TComboBox*>& lists, std::span<const int> counts, const std::string& when) {
  ASSERT_EQ(lists.size(), counts.size()) << when;
  for (std::size_t i = 0; i < lists.size(); ++i)
    EXPECT_EQ(lists[i]->itemCount(), counts[i]) << when << ": value " << i + 1 << ", " << lists[i]->name();
}

void expectWindowCounts(TForm2& f, const std::string& when) {
  expectCounts(triggerListsInFrameOrder(f), triggerItemCounts(), when);
  expectCounts(zoneModeListsInFrameOrder(f), zoneModeItemCounts(), when);
}

TEST(SettingsItemCounts, EveryListOffersItsCountAtStartAndAfterEachLanguage) {
  WindowFixture w;
  TForm2& f = w.start();
  expectWindowCounts(f, "at start");
  for (TButton* language : {f.Button4, f.Button21, f.Button5}) {
    language->userClick();
    expectWindowCounts(f, "after " + language->name());
  }
}

}  // namespace
}  // namespace hl::test
