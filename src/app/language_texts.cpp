/*
 * Maps locale names to language codes and language codes to toolkit locales, and holds the
 * built-in list items of each language. It also moves component texts between the window and a
 * language's section of Language.ini. ownInterfaceTexts records the form's captions and hints
 * once. applyInterfaceTexts later reads each component's keys through translatedTexts and
 * componentTexts, falling back on those recorded texts field by field. Language codes and locale
 * names are compared without regard to letter case through equalsNoCase.
 */
#include "app/language_texts.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/controls.h"
#include "platform/ini_file.h"
#include "platform/menus.h"

namespace hl {
namespace {

// strncasecmp stops after a.size() bytes, and the equal lengths keep it within b as well, so the
// views need no terminating null.
bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Texts the program writes while it runs (status, answers, counts, colour
// read-outs, the numbers the generators read back from Label35, Label41 and
// Label42, the send button's zone, the packet count): a switch must not
// overwrite them.
constexpr std::array<std::string_view, 17> kRunTimeTexts = {
    "Label13", "Label6",  "Label80", "Label92", "Label3",  "Label79", "cxLabel3", "BitBtn7",
    "Label14", "Label19", "Label24", "Label33", "Label34", "Label35", "Label41",  "Label42", "LabelPackets"};

// Controls whose only explanation is their tooltip.
constexpr std::array<std::string_view, 7> kTooltipOnly = {"BitBtn2", "Shape4", "Edit5",   "Edit11",
                                                         "Edit15",  "Edit16", "CheckBox4"};

// Filled in member order: end actions, trigger conditions, power-on actions, after-trigger and
// trigger functions, with 3, 4, 6, 3 and 6 items. The other two languages keep these counts so
// that refillBuiltInLists can restore a selected index.
const BuiltInLists kSimplified = {
    {"跳下一区", "保持尾帧", "全灯熄灭"},
    {"不启用", "闭合", "断开", "按键模式(先合再开)"},
    {"按键参数运行(关闭触发)", "启动1区", "启动2区", "停止运行", "启动3区", "启动4区"},
    {"继续并忽略", "停止并灭灯", "当前运行完后停止"},
    {"启动1区", "启动2区", "启动下一区", "停止运行", "启动3区", "启动4区"},
};

const BuiltInLists kTraditional = {
    {"跳下一區", "保持尾幀", "全燈熄滅"},
    {"不啟用", "閉合", "斷開", "按鍵模式(先合再開)"},
    {"按鍵參數運行(關閉觸發)", "啟動1區", "啟動2區", "停止運行", "啟動3區", "啟動4區"},
    {"繼續並忽略", "停止並滅燈", "當前運行完後停止"},
    {"啟動1區", "啟動2區", "啟動下一區", "停止運行", "啟動3區", "啟動4區"},
};

const BuiltInLists kEnglishLists = {
    {"Jump to the next zone", "Keep Last Frame", "All lights off"},
    {"Not enabled", "shut", "disconnect", "Button mode (close before open)"},
    {"Key parameter operation (close trigger)", "Start Zone 1", "Start Zone 2", "Stop operation", "Start Zone 3",
     "Start Zone 4"},
    {"Continue and ignore", "Stop and turn off the lights", "Stop after the current run"},
    {"Start Zone 1", "Start Zone 2", "Start Next Zone", "Stop operation", "Start Zone 3", "Start Zone 4"},
};

// Tests ValueExists first so that a key present with an empty value gives "" rather than none. An
// empty text in the file therefore blanks the component instead of falling back.
std::optional<std::string> valueIfPresent(const TIniFile& texts, const std::string& section, const std::string& key) {
  if (!texts.ValueExists(section, key)) return std::nullopt;
  return texts.ReadString(section, key, "");
}

// Caption and hint of a control or menu item; none for other components.
std::optional<ComponentTexts> shownTexts(const TComponent& component) {
  // The TControl test comes first. A component that is neither a control nor a menu item yields
  // none, and ownInterfaceTexts then skips it.
  if (const auto* control = dynamic_cast<const TControl*>(&component))
    return ComponentTexts{control->caption(), control->hint()};
  if (const auto* item = dynamic_cast<const TMenuItem*>(&component)) return ComponentTexts{item->caption(), item->hint()};
  return std::nullopt;
}

// Sets the texts given of a control or menu item.
void setTexts(TComponent& component, const ComponentTexts& texts) {
  // Only the fields that hold a value are written; an empty optional leaves that text as it is.
  if (auto* control = dynamic_cast<TControl*>(&component)) {
    if (texts.caption) control->setCaption(*texts.caption);
    if (texts.hint) control->setHint(*texts.hint);
  } else if (auto* item = dynamic_cast<TMenuItem*>(&component)) {
    if (texts.caption) item->setCaption(*texts.caption);
    if (texts.hint) item->setHint(*texts.hint);
  }
}

}  // namespace

bool sameLanguageCode(const std::string& a, const std::string& b) { return equalsNoCase(a, b); }

// Example: "zh_TW.UTF-8" has find_first_of at 5, so name is "zh_TW", which matches the Big5 set.
// With no '.' or '@', npos makes substr take the whole string. A bare "zh" gives English.
std::string languageCodeForLocale(const std::string& locale) {
  // "language_TERRITORY" before any ".codeset" or "@modifier".
  const std::string_view name = std::string_view(locale).substr(0, locale.find_first_of(".@"));
  for (std::string_view gb : {"zh_CN", "zh_SG"})
    if (equalsNoCase(name, gb)) return kChineseGB;
  for (std::string_view big5 : {"zh_TW", "zh_HK", "zh_MO"})
    if (equalsNoCase(name, big5)) return kChineseBig5;
  return kEnglish;
}

std::string toolkitLocaleOf(const std::string& languageCode) {
  if (sameLanguageCode(languageCode, kChineseGB)) return "zh_CN";
  if (sameLanguageCode(languageCode, kChineseBig5)) return "zh_TW";
  return std::string();
}

const BuiltInLists& builtInLists(const std::string& languageCode) {
  if (sameLanguageCode(languageCode, kChineseGB)) return kSimplified;
  if (sameLanguageCode(languageCode, kChineseBig5)) return kTraditional;
  return kEnglishLists;
}

// The cx prefix and the run-time list are tested before the class. A name in kTooltipOnly whose
// class is not one of the four caption classes gets Hint alone, whatever that class is.
TranslatedTexts translatedTexts(const TComponent& component) {
  const std::string& name = component.name();
  // The cx controls stand for classes of another component library, which
  // a switch leaves alone; here they are plain labels, buttons and group boxes.
  if (name.rfind("cx", 0) == 0) return TranslatedTexts::None;
  if (std::find(kRunTimeTexts.begin(), kRunTimeTexts.end(), name) != kRunTimeTexts.end()) return TranslatedTexts::None;
  const std::string_view kind = component.className();
  const bool tooltip = std::find(kTooltipOnly.begin(), kTooltipOnly.end(), name) != kTooltipOnly.end();
  if (kind == "TLabel" || kind == "TRadioButton" || kind == "TGroupBox" || kind == "TBitBtn")
    return tooltip ? TranslatedTexts::CaptionAndHint : TranslatedTexts::Caption;
  if (tooltip) return TranslatedTexts::Hint;
  if (kind == "TButton" || kind == "TMenuItem") return TranslatedTexts::CaptionAndHint;
  return TranslatedTexts::None;
}

ComponentTexts componentTexts(const TIniFile& texts, const std::string& languageCode, const std::string& name,
                              TranslatedTexts which) {
  ComponentTexts found;
  // None reads no key at all, so both fields stay empty and setTexts leaves the component alone.
  if (which == TranslatedTexts::None) return found;
  if (which != TranslatedTexts::Hint) found.caption = valueIfPresent(texts, languageCode, name + ".Caption");
  if (which == TranslatedTexts::CaptionAndHint || which == TranslatedTexts::Hint) found.hint = valueIfPresent(texts, languageCode, name + ".Hint");
  return found;
}

// Records only components that take texts and are controls or menu items. Only the fields
// translatedTexts names are kept, so restoring never touches the others.
OwnTexts ownInterfaceTexts(const TComponent& form) {
  OwnTexts own;
  if (const auto* window = dynamic_cast<const TControl*>(&form)) own.formCaption = window->caption();
  for (const TComponent* component : form.components()) {
    const TranslatedTexts which = translatedTexts(*component);
    const std::optional<ComponentTexts> shown = shownTexts(*component);
    if (which == TranslatedTexts::None || !shown) continue;
    // operator[] creates the entry under the component's name.
    ComponentTexts& texts = own.components[component->name()];
    if (which != TranslatedTexts::Hint) texts.caption = shown->caption;
    if (which == TranslatedTexts::CaptionAndHint || which == TranslatedTexts::Hint) texts.hint = shown->hint;
  }
  return own;
}

void applyInterfaceTexts(TComponent& form, const TIniFile& texts, const std::string& languageCode,
                         const OwnTexts& own) {
  if (auto* window = dynamic_cast<TControl*>(&form))
    window->setCaption(interfaceText(texts, languageCode, form.name() + ".Caption", own.formCaption));
  for (TComponent* component : form.components()) {
    // A component made after own was taken has no entry. Where its keys are missing too, found
    // stays empty and its texts are kept.
    ComponentTexts found = componentTexts(texts, languageCode, component->name(), translatedTexts(*component));
    // The fallback works per field: a language with a caption key but no hint key still gets the
    // window's own hint back.
    if (const auto ownTexts = own.components.find(component->name()); ownTexts != own.components.end()) {
      if (!found.caption) found.caption = ownTexts->second.caption;
      if (!found.hint) found.hint = ownTexts->second.hint;
    }
    setTexts(*component, found);
  }
}

// Unlike componentTexts, this always yields a string, with ownText standing in for a missing key.
std::string interfaceText(const TIniFile& texts, const std::string& languageCode, const std::string& key,
                          const std::string& ownText) {
  return valueIfPresent(texts, languageCode, key).value_or(ownText);
}

// A component with no recorded caption, or one recorded without a caption, falls back to "" when
// the key is missing.
std::string componentCaption(const TIniFile& texts, const std::string& languageCode, const OwnTexts& own,
                             const std::string& name) {
  const auto ownTexts = own.components.find(name);
  const bool hasOwn = ownTexts != own.components.end() && ownTexts->second.caption;
  return interfaceText(texts, languageCode, name + ".Caption", hasOwn ? *ownTexts->second.caption : "");
}

}  // namespace hl
