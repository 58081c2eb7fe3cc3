// Config.ini and the working pattern of the main window.
#include "app/settings_glue.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/app_texts.h"
#include "app/controller_settings.h"
#include "app/form2.h"
#include "formats/working_pattern.h"
#include "platform/paths.h"

namespace hl {
namespace {

constexpr const char* kSection = "Config";
constexpr const char* kConfigFile = "Config.ini";

void exitProcess(int status) { std::exit(status); }
ProcessExit writeFailureExit = exitProcess;

std::string configPath(const TForm2& form) { return joinPath(form.environment.startupDir, kConfigFile); }

// One integer key of the file: its name, its default and where its value goes.
struct IndexKey {
  std::string key;
  std::string fallback;
  std::function<void(int)> apply;
};

using ListGroup = std::pair<std::string, std::vector<TComboBox*>>;  // key prefix, lists numbered from 1

// The lists stored by selected index before the default times, in file order.
std::vector<std::pair<std::string, TComboBox*>> leadingLists(TForm2& f) {
  return {{"HYTYPE", f.ComboBox6}, {"NUM", f.ComboBox4},  {"LEFT", f.ComboBox9},
          {"RGB", f.ComboBox8},    {"SET1", f.ComboBox3}, {"SET2", f.ComboBox1}};
}

ListGroup unitLists(const TForm2& f) {
  ListGroup units{"TIMETYPE", {}};
  for (const auto& boxes : f.defaultTimeBoxes()) units.second.push_back(boxes.unit);
  return units;
}

// Trigger lists in file order.
std::vector<ListGroup> triggerGroups(TForm2& f) {
  return {{"ComboTrigger", {f.ComboTrigger1, f.ComboTrigger2, f.ComboTrigger3}},
          {"ComboTriggerOpen", {f.ComboTriggerOpen1, f.ComboTriggerOpen2, f.ComboTriggerOpen3}},
          {"ComboTriggerClose", {f.ComboTriggerClose1, f.ComboTriggerClose2, f.ComboTriggerClose3}}};
}

void addListKeys(std::vector<IndexKey>& keys, const ListGroup& group) {
  for (std::size_t i = 0; i < group.second.size(); ++i)
    keys.push_back(
        {group.first + std::to_string(i + 1), "0", [box = group.second[i]](int v) { box->setItemIndex(v); }});
}

// The integer keys after the default times, in file order, up to Cpgset4.
std::vector<IndexKey> keysAfterTimes(TForm2& f) {
  std::vector<IndexKey> keys;
  // A missing unit key means milliseconds: a first start without a settings
  // file is not a read failure.
  addListKeys(keys, unitLists(f));
  for (int zone = 0; zone < kZoneSlots; ++zone)
    keys.push_back({"XunHuanType" + std::to_string(zone + 1), "0",
                    [&f, zone](int v) { f.project.zoneSettings(zone).endAction = v; }});
  for (const ListGroup& group : triggerGroups(f)) addListKeys(keys, group);
  keys.push_back({"ComboBoot", "0", [&f](int v) { f.ComboBoot->setItemIndex(v); }});
  for (const ListGroup& group : zoneModeListGroups(f)) addListKeys(keys, group);
  return keys;
}

int readIndex(const TIniFile& ini, const std::string& key, const std::string& fallback) {
  return StrToInt(ini.ReadString(kSection, key, fallback));
}

// Start-up reads the file twice; a note says its piece once.
void logOnce(TForm2& f, const std::string& line) {
  const auto& lines = f.Memo1->lines();
  if (std::find(lines.begin(), lines.end(), line) == lines.end()) f.Memo1->addLine(line);
}

bool holdsFieldValue(const std::string& text) {
  try {
    StrToIntInRange(text, 0, kMaxTwoByteValue);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

// The text of a default time key. A value the pattern image cannot hold
// would be stored wrapped once the box is read: its default is taken
// instead, with a note in the log.
std::string readTime(TForm2& f, const TIniFile& ini, const std::string& key, const std::string& fallback) {
  const std::string text = ini.ReadString(kSection, key, fallback);
  if (holdsFieldValue(text)) return text;
  logOnce(f, f.text(Phrase(app_text::kSettingReplaced)
                        .with("key", key)
                        .with("value", text)
                        .with("max", kMaxTwoByteValue)
                        .with("default", fallback)));
  return fallback;
}

// Every key in order; raises EConvertError at the first value that is not
// a number, leaving the keys before it applied.
void readKeys(TForm2& f, const TIniFile& ini) {
  readIndex(ini, "Dtype", "1");
  // Without a stored port the list keeps the port start-up chose.
  if (ini.ValueExists(kSection, "COM")) f.showChosenPort(ini.ReadString(kSection, "COM", "COM1"));
  const std::string defaultOrder = std::to_string(static_cast<int>(kDefaultColourOrder));
  for (const auto& [key, box] : leadingLists(f))
    box->setItemIndex(readIndex(ini, key, key == "RGB" ? defaultOrder : "0"));
  f.ComboBox8Change(&f);  // the colour order read is the pattern's
  const char* const timeDefaults[] = {"1000", "800", "600", "400", "200"};
  const auto boxes = f.defaultTimeBoxes();
  for (std::size_t k = 0; k < boxes.size(); ++k)
    boxes[k].value->setText(readTime(f, ini, "TIME" + std::to_string(k + 1), timeDefaults[k]));
  for (const IndexKey& key : keysAfterTimes(f)) key.apply(readIndex(ini, key.key, key.fallback));
  f.ComboBox6Change(&f);
  // Without a stored flag the grid set-up's 1 stays, as it always did on a
  // first start.
  if (ini.ValueExists(kSection, "Languages")) f.project.englishCaptions = readIndex(ini, "Languages", "0");
}

// The settings file and the working pattern get the lamp count in force
// (the grid's), never the text of a lamp-count box emptied or mistyped at
// the moment of closing.
void showLampCountInForce(TForm2& f) {
  const std::string inForce = std::to_string(std::max(f.project.pattern.lampCount, 1));
  if (f.ComboBox4->text() != inForce) f.ComboBox4->setText(inForce);
}

// The same for the preview width: the lamps per row the preview draws.
void showPreviewWidthInForce(TForm2& f) {
  const std::string inForce = std::to_string(std::max(f.project.pattern.previewWidth, 1));
  if (f.ComboBox9->text() != inForce) f.ComboBox9->setText(inForce);
}

void writeKeys(TForm2& f, TIniFile& ini) {
  ini.WriteString(kSection, "COM", f.chosenPortPath());
  for (const auto& [key, box] : leadingLists(f)) ini.WriteInteger(kSection, key, box->itemIndex());
  const auto boxes = f.defaultTimeBoxes();
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    ini.WriteString(kSection, "TIME" + std::to_string(k + 1), boxes[k].value->text());
    ini.WriteInteger(kSection, "TIMETYPE" + std::to_string(k + 1), boxes[k].unit->itemIndex());
  }
  const std::string model = f.ComboBox6->text();
  if (model.find_first_not_of(" \t") == std::string::npos || model == "0") f.ComboBox6->setItemIndex(0);
  ini.WriteInteger(kSection, "Type", f.ComboBox6->itemIndex());
  ini.WriteInteger(kSection, "Languages", f.project.englishCaptions > 1 ? 0 : f.project.englishCaptions);
  for (int zone = 0; zone < kZoneSlots; ++zone)
    ini.WriteInteger(kSection, "XunHuanType" + std::to_string(zone + 1), f.project.zoneSettings(zone).endAction);
  std::vector<ListGroup> groups = triggerGroups(f);
  groups.push_back({"ComboBoot", {f.ComboBoot}});
  for (ListGroup& group : zoneModeListGroups(f)) groups.push_back(std::move(group));
  for (const auto& [prefix, lists] : groups)
    for (std::size_t i = 0; i < lists.size(); ++i)
      ini.WriteInteger(kSection, lists.size() == 1 ? prefix : prefix + std::to_string(i + 1), lists[i]->itemIndex());
}

}  // namespace

void setSettingsWriteFailureExit(ProcessExit exit) { writeFailureExit = exit ? exit : exitProcess; }

void loadSettingsFile(TForm2& form) {
  const TIniFile ini(configPath(form));
  try {
    readKeys(form, ini);
  } catch (const EConvertError&) {
    form.application().dialogs().messageBox(form.text(app_text::kSettingsReadFailed),
                                            form.text(app_text::kSettingsReadTitle), MB_OK | MB_ICONINFORMATION);
  }
  form.RestoreWorkingPattern();
}

void saveSettingsFile(TForm2& form) {
  showLampCountInForce(form);
  showPreviewWidthInForce(form);
  std::string failure;
  try {
    // Every key reaches the disk in one replacement: a kill midway
    // through the shutdown leaves the old file or the new one, never a mix.
    TMemIniFile ini(configPath(form));
    writeKeys(form, ini);
    ini.UpdateFile();
    failure = writeFamilyWorkingPattern(form);
  } catch (const Exception& e) {
    failure = e.what();
  }
  if (failure.empty()) return;
  form.application().dialogs().messageBox(form.text(app_text::kSettingsWriteFailed), form.application().title(),
                                          MB_OK);
  writeFailureExit(-1);
}

std::string writeFamilyWorkingPattern(TForm2& form, std::optional<int> model) {
  const std::string path = workingPatternPath(form.environment.startupDir, form.project.familyMode);
  // The facts in force: the family's pattern is kept as it was made.
  EncoderInputs inputs = form.project.pattern;
  if (model) inputs.model = *model;
  const std::string failure = writeWorkingPattern(path, form.project, inputs);
  return failure.empty() ? failure : path + "\n" + failure;
}

void restoreFamilyWorkingPattern(TForm2& form) {
  const std::string path = workingPatternPath(form.environment.startupDir, form.project.familyMode);
  const WorkingPatternRestore restore = restoreWorkingPattern(form.project, path);
  using Outcome = WorkingPatternRestore::Outcome;
  if (restore.outcome == Outcome::Unreadable || restore.outcome == Outcome::Damaged) {
    using namespace app_text;
    Phrase text(TextId{"", "{what}{where}"});
    text.withPhrase("what", Phrase(restore.outcome == Outcome::Damaged ? kWorkingPatternDamaged : kWorkingPatternUnreadable)
                                .with("path", path)
                                .withPhrase("reason", restore.reasonPhrase));
    text.withPhrase("where", restore.movedTo.empty() ? Phrase(kWorkingPatternKeptInPlace)
                                                     : Phrase(kWorkingPatternMovedTo).with("path", restore.movedTo));
    form.showInfo(text);
  }
  form.StringGrid1->repaint();
}

}  // namespace hl
