// Where the window's open and save dialogs start and the names they suggest:
// the working folder first, then the folder of the last file chosen in any
// of them, kept for the next start in the user's own settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "window_fixture.h"

namespace hl::test {
namespace {

using Kind = ScriptedDialogHost::Kind;

// Each test gets a window already started by this constructor. The tests that restart call
// form.reset() and start() again, and configDir, as a member, lives through those restarts.
class DialogFolders : public ::testing::Test, protected WindowFixture {
 protected:
  DialogFolders() {
    // The program's folder holds the folders the dialogs once started in.
    for (const char* sub : {"led", "xls", "Aled", ".Aled"}) std::filesystem::create_directories(exeDir.file(sub));
    // The tests read User.ini from configDir, so the user's folder is pointed there before
    // start().
    userConfigDir = configDir.path().string();
    start();
  }

  // A label for failure messages, the kind the scripted host records the dialog under, and the
  // user action that shows it.
  struct Dialog {
    const char* what;
    Kind kind;
    std::function<void(TForm2&)> show;
  };
  // Every open and save dialog of the window, as the user reaches it.
  static std::vector<Dialog> everyDialog() {
    // The tests pick dialogs by index into this list: all[3] is open all, all[4] open zone, all[6]
    // text list, all[7] picture, all[10] workbook export. Reordering it changes what each test
    // exercises.
    return {
        {"save all", Kind::SaveDialog, [](TForm2& f) { f.BitBtn6->userClick(); }},
        {"save zone", Kind::SaveDialog, [](TForm2& f) { f.BitBtn8->userClick(); }},
        {"export zone", Kind::SaveDialog, [](TForm2& f) { f.BitBtn17->userClick(); }},
        {"open all", Kind::OpenDialog, [](TForm2& f) { f.BitBtn4->userClick(); }},
        {"open zone", Kind::OpenDialog, [](TForm2& f) { f.BitBtn9->userClick(); }},
        {"frame file", Kind::OpenDialog, [](TForm2& f) { f.BitBtn11->userClick(); }},
        {"text list", Kind::OpenDialog, [](TForm2& f) { f.BitBtn15->userClick(); }},
        {"picture", Kind::OpenDialog, [](TForm2& f) { f.Picture1->userClick(); }},
        {"animation", Kind::SaveDialog, [](TForm2& f) { f.BitBtnGif->userClick(); }},
        {"workbook import", Kind::OpenDialog,
         [](TForm2& f) {
           // The workbook import dialog takes two clicks: EXCEL1 first, then BitBtn13.
           f.EXCEL1->userClick();
           f.BitBtn13->userClick();
         }},
        {"workbook export", Kind::SaveDialog, [](TForm2& f) { f.BitBtn14->userClick(); }},
    };
  }
  // A pattern to save, so that every save dialog opens.
  void somethingToSave() {
    // Selects a lamp count and paints two cells in project zone 0, so the save dialogs have a
    // pattern to save and open.
    form->ComboBox4->userSelect(3);
    setGridCell(form->project, 0, 3, 2, 0x0000FF);
    setGridCell(form->project, 0, 6, 3, 0x00FF00);
  }
  // Shows the dialog, cancelled, and gives how it was set up.
  FileDialogRequest shownCancelled(const Dialog& d) {
    // Counting this kind before the action means a dialog that fails to show is reported, and an
    // older entry of the same kind is not mistaken for it. If no dialog of that kind was ever
    // shown, an empty request is returned.
    const std::size_t before = dialogs.shownOf(d.kind).size();
    d.show(*form);
    const auto shown = dialogs.shownOf(d.kind);
    EXPECT_EQ(shown.size(), before + 1) << d.what << " showed its dialog";
    return shown.empty() ? FileDialogRequest{} : shown.back().file;
  }
  // Queues the path for the next dialog of the matching kind, then shows it, so the dialog returns
  // that path as if the user had picked it.
  void chooseIn(const Dialog& d, const std::string& path) {
    if (d.kind == Kind::OpenDialog) dialogs.queueOpenFile(path);
    else dialogs.queueSaveFile(path);
    d.show(*form);
  }
  TempDir configDir;
};

TEST_F(DialogFolders, FirstDialogOfEveryKindStartsInTheWorkingFolder) {
  somethingToSave();
  for (const Dialog& d : everyDialog()) {
    const FileDialogRequest shown = shownCancelled(d);
    EXPECT_EQ(shown.initialDir, startDir.path().string()) << d.what;
    // rfind with position 0 matches only at the start, so this rules out the program's folder and
    // every folder below it.
    EXPECT_EQ(shown.initialDir.rfind(exeDir.path().string(), 0), std::string::npos)
        << d.what << " never starts in the program's folder";
  }
}

TEST_F(DialogFolders, AFileChosenInAnyDialogSetsWhereEveryNextOneStarts) {
  somethingToSave();
  TempDir first, second;
  const std::vector<Dialog> all = everyDialog();
  // The third round goes back to first, so a change of folder is followed in both directions, and
  // by dialogs of the other kind too.
  const struct {
    const Dialog& chooser;
    const TempDir& folder;
  } rounds[] = {{all[3], first}, {all[1], second}, {all[10], first}};  // open all, save zone, workbook export
  for (const auto& round : rounds) {
    // chosen.x is never created; only its folder, which exists, is expected to count.
    chooseIn(round.chooser, round.folder.file("chosen.x"));
    for (const Dialog& d : all)
      EXPECT_EQ(shownCancelled(d).initialDir, round.folder.path().string())
          << d.what << " after a choice in " << round.chooser.what;
  }
}

TEST_F(DialogFolders, ACancelledDialogLeavesTheStartFolder) {
  TempDir chosen;
  const std::vector<Dialog> all = everyDialog();
  chooseIn(all[6], chosen.file("list.txt"));
  // Cancelling open all between the choice and the check must leave the text list's folder in
  // force.
  shownCancelled(all[3]);
  EXPECT_EQ(shownCancelled(all[4]).initialDir, chosen.path().string());
}

TEST_F(DialogFolders, AFolderRemovedSinceStartsTheDialogInTheWorkingFolder) {
  const std::vector<Dialog> all = everyDialog();
  std::filesystem::path gone;
  {
    // passing is destroyed at the closing brace, removing the folder just chosen before the next
    // dialog opens.
    TempDir passing;
    gone = passing.path();
    chooseIn(all[4], passing.file("zone.led"));
  }
  ASSERT_FALSE(std::filesystem::exists(gone));
  EXPECT_EQ(shownCancelled(all[3]).initialDir, startDir.path().string());
}

TEST_F(DialogFolders, TheLastFolderSurvivesARestartInTheUsersOwnFile) {
  TempDir chosen;
  chooseIn(everyDialog()[3], chosen.file("show.Aled"));
  ASSERT_TRUE(form->userClose());
  form.reset();
  // Empties the record of dialogs shown before the restart, so the checks read only what the new
  // window shows.
  dialogs.clearShown();
  start();
  EXPECT_EQ(shownCancelled(everyDialog()[4]).initialDir, chosen.path().string()) << "kept across the restart";
  // The folder must be in the user's own file, must not be in the working folder's Config.ini, and
  // must not create a Language.ini.
  EXPECT_NE(configDir.read("User.ini").find(chosen.path().string()), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(startDir.file("Config.ini")));
  EXPECT_EQ(startDir.read("Config.ini").find(chosen.path().string()), std::string::npos) << "not in Config.ini";
  EXPECT_FALSE(std::filesystem::exists(configDir.file("Language.ini"))) << "the language choice is its own file";
}

TEST_F(DialogFolders, AFolderNameTheFileCannotHoldIsKeptForTheRunOnly) {
  TempDir kept, parent;
  chooseIn(everyDialog()[3], kept.file("show.Aled"));
  // One name holds a line break and one has leading and trailing spaces. Each is used for the rest
  // of this run but is never written to User.ini.
  for (const char* name : {"two\nlines", " padded "}) {
    const std::string odd = parent.file(name);
    std::filesystem::create_directories(odd);
    chooseIn(everyDialog()[3], odd + "/show.Aled");
    EXPECT_EQ(shownCancelled(everyDialog()[4]).initialDir, odd) << "this run starts there";
    // find(name) looks for the raw name, e.g. "two\nlines", anywhere in the file.
    EXPECT_EQ(configDir.read("User.ini").find(name), std::string::npos) << "the file keeps one line a value";
  }
  form.reset();
  // After the restart, the dialog starts in kept. The odd choices made since did not overwrite the
  // stored value.
  start();
  EXPECT_EQ(shownCancelled(everyDialog()[4]).initialDir, kept.path().string()) << "the last folder the file could hold";
}

TEST_F(DialogFolders, WithoutAUserFolderTheLastFolderLastsTheRun) {
  form.reset();
  // An empty user folder before start(): the choice still steers this run, and configDir must stay
  // empty.
  userConfigDir = "";
  start();
  TempDir chosen;
  chooseIn(everyDialog()[3], chosen.file("show.Aled"));
  EXPECT_EQ(shownCancelled(everyDialog()[4]).initialDir, chosen.path().string());
  EXPECT_TRUE(std::filesystem::is_empty(configDir.path()));
}

TEST_F(DialogFolders, SavesSuggestRealNamesAndOpensSuggestNone) {
  somethingToSave();
  const std::vector<Dialog> all = everyDialog();
  // A picture chosen before must not fill in the next open dialog.
  chooseIn(all[7], startDir.file("holiday.png"));
  const struct {
    const Dialog& dialog;
    const char* name;
  } cases[] = {{all[0], "Pattern.Aled"}, {all[1], "Zone 1.led"},   {all[3], ""},  {all[4], ""},
               {all[5], ""},             {all[6], ""},             {all[7], ""},  {all[8], "Zone 1.gif"},
               {all[9], ""},             {all[10], "Zone 1.xlsx"}};
  // export zone (all[2]) is not checked here.
  for (const auto& c : cases) EXPECT_EQ(shownCancelled(c.dialog).fileName, c.name) << c.dialog.what;
}

}  // namespace
}  // namespace hl::test
