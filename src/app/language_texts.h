#pragma once
// The interface languages: language codes, the language a locale asks for,
// the item lists built into the program for each language, and the texts a
// language switch gives the window's components from Language.ini.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hl {

class TComponent;
class TIniFile;

inline constexpr const char* kChineseGB = "ChineseGB";
inline constexpr const char* kChineseBig5 = "ChineseBIG5";
inline constexpr const char* kEnglish = "English";

// Language codes compare without regard to letter case.
bool sameLanguageCode(const std::string& a, const std::string& b);

// The language of a locale name such as "zh_TW.UTF-8": zh_CN and zh_SG give
// ChineseGB; zh_TW, zh_HK and zh_MO give ChineseBIG5; anything else English.
std::string languageCodeForLocale(const std::string& locale);

// The locale whose translations the toolkit's own dialogs take for a
// language: zh_CN for ChineseGB, zh_TW for ChineseBIG5, "" (their own
// English) for any other.
std::string toolkitLocaleOf(const std::string& languageCode);

// Item lists of the end-action and trigger lists, in the value order the
// zone settings and the trigger frame store. Every language offers the same
// number of items in each list, so a stored index means the same in all.
struct BuiltInLists {
  std::vector<std::string> endActions;         // ComboBox11
  std::vector<std::string> triggerConditions;  // ComboTrigger1..3
  std::vector<std::string> powerOnActions;     // ComboBoot
  std::vector<std::string> afterTrigger;       // ComboTriggerClose1..3
  std::vector<std::string> triggerFunctions;   // ComboTriggerOpen1..3
};
// The lists of a language code; a code the program does not know gets the
// English lists.
const BuiltInLists& builtInLists(const std::string& languageCode);

// Which texts a language switch reads for a component.
enum class TranslatedTexts { None, Caption, CaptionAndHint, Hint };
// By class name, compared exactly: labels, radio buttons, group boxes and
// bitmap buttons take a caption; buttons and menu items a caption and a hint;
// any other class nothing. Components whose text the program sets while it
// runs take nothing, nor do the "cx" controls. The controls with no caption
// to explain them (the port refresh button, the colour swatches, the text
// panel's box) take their tooltip as well.
TranslatedTexts translatedTexts(const TComponent& component);

// Texts of one component in a language's section of Language.ini: key
// name + ".Caption" and name + ".Hint"; a key the section lacks gives none.
struct ComponentTexts {
  std::optional<std::string> caption, hint;
};
ComponentTexts componentTexts(const TIniFile& texts, const std::string& languageCode, const std::string& name,
                              TranslatedTexts which);

// The texts a switch may change, as the window had them when it was made:
// what a language shows where its section lacks a key, so that no text of
// the language shown before stays behind.
struct OwnTexts {
  std::string formCaption;
  std::map<std::string, ComponentTexts> components;  // by component name
};
OwnTexts ownInterfaceTexts(const TComponent& form);

// Gives the form its caption (key "<form name>.Caption") and every owned
// component, in creation order, the texts translatedTexts names. A missing
// key gives the component's own text; a component made after the own texts
// were taken keeps the text it has.
void applyInterfaceTexts(TComponent& form, const TIniFile& texts, const std::string& languageCode,
                         const OwnTexts& own);

// A text of a language's section that belongs to no component, or
// ownText when the section lacks the key.
std::string interfaceText(const TIniFile& texts, const std::string& languageCode, const std::string& key,
                          const std::string& ownText);

// The caption a language gives a component: its key, else the component's
// own caption ("" for a component without one).
std::string componentCaption(const TIniFile& texts, const std::string& languageCode, const OwnTexts& own,
                             const std::string& name);

// The caption of the preview button while the preview plays.
inline constexpr const char* kPreviewStopCaptionKey = "BitBtn1.StopCaption";

}  // namespace hl
