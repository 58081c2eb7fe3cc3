// The user's configuration folder and locale, from the environment.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/paths.h"
#include "support/scoped_environment.h"

namespace hl::test {
namespace {

using Value = std::optional<std::string>;

// XDG_CONFIG_HOME counts only when it is absolute and non-empty, with a trailing slash dropped
// before "hueloom". Otherwise HOME's .config/hueloom is used, and with neither variable usable the
// result is "".
TEST(UserEnvironment, TheConfigurationFolderFollowsXdgConfigHome) {
  const struct {
    Value xdg, home;
    std::string folder;
  } cases[] = {
      {"/tmp/xdg", "/home/u", "/tmp/xdg/hueloom"},
      {"/tmp/xdg/", "/home/u", "/tmp/xdg/hueloom"},
      {"relative/xdg", "/home/u", "/home/u/.config/hueloom"},  // only an absolute path counts
      {"", "/home/u", "/home/u/.config/hueloom"},
      {std::nullopt, "/home/u", "/home/u/.config/hueloom"},
      {std::nullopt, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    ScopedEnvironment environment;
    // A nullopt value leaves the variable unset, which the "(unset)" label in the failure message
    // stands for.
    environment.set("XDG_CONFIG_HOME", c.xdg);
    environment.set("HOME", c.home);
    EXPECT_EQ(userConfigDirectory(), c.folder) << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
  }
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set and non-empty becomes the locale, taken
// whole with its encoding; with none of them it is "".
TEST(UserEnvironment, TheLocaleIsTheFirstOfLcAllLcMessagesAndLang) {
  const struct {
    Value all, messages, lang;
    std::string locale;
  } cases[] = {
      {"zh_TW.UTF-8", "zh_CN.UTF-8", "en_US.UTF-8", "zh_TW.UTF-8"},
      {std::nullopt, "zh_CN.UTF-8", "en_US.UTF-8", "zh_CN.UTF-8"},
      {"", "", "zh_HK.UTF-8", "zh_HK.UTF-8"},  // empty counts as unset
      {std::nullopt, std::nullopt, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    ScopedEnvironment environment;
    environment.set("LC_ALL", c.all);
    environment.set("LC_MESSAGES", c.messages);
    environment.set("LANG", c.lang);
    EXPECT_EQ(userLocaleName(), c.locale);
  }
}

}  // namespace
}  // namespace hl::test
