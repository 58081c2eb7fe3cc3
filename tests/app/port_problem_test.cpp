// A port that cannot be opened: the status line and the box say what
// happened and what to do, in the interface language; the engine's own
// check text goes to the log only.
#include <gtest/gtest.h>

#include <string>

#include "platform/port_table.h"
#include "support/shipped_language_ini.h"
#include "support/unprivileged.h"
#include "upload_fixture.h"

namespace hl::test {
namespace {

class PortProblems : public ::testing::Test, protected UploadFixture {
 protected:
  // The shipped Language.ini is written into the program folder before startWindow, so the window
  // that starts has its texts and each language button below has a language to switch to.
  PortProblems() {
    exeDir.write("Language.ini", shippedLanguageIni());
    startWindow();
  }
  // The port is typed into ComboBox5 through the user path, as a person would enter it, instead of
  // being set directly.
  void choosePort(const std::string& path) { f->ComboBox5->userSetText(path); }
  // Every Memo1 line is joined with its own newline, so one find() searches the whole log, and a
  // failing expectation can print all of it.
  std::string log() const {
    std::string text;
    for (const std::string& line : f->Memo1->lines()) text += line + "\n";
    return text;
  }
};

// The member pointer names the button that switches the interface language. The expected sentence
// is kept in two pieces because the port path sits between them.
struct LanguageCase {
  TButton* TForm2::*button;
  std::string notThere;  // before the path, after it
  std::string notThereEnd;
};

// Button5 gives the English sentence and Button4 the Chinese one, so each test runs once per
// language.
const LanguageCase kLanguages[] = {
    {&TForm2::Button5, "The serial port ", " is not there. Is the cable plugged in?"},
    {&TForm2::Button4, "串口", "不存在。请检查数据线是否插好。"},
};

TEST_F(PortProblems, APortThatHasGoneSaysSoInTheInterfaceLanguageAndLogsTheEngineCheck) {
  for (const LanguageCase& c : kLanguages) {
    std::string path;
    {
      // The pseudo-terminal lives only inside this block. Leaving the block destroys it, so by the
      // time Connect is pressed the path names a port that has gone.
      PseudoTerminal gone;
      path = gone.devicePath();
      // The path is checked while the device still exists. A later failure then comes from the
      // port going away, not from a path the port table never knew.
      ASSERT_TRUE(portNumberOf(path)) << "the port was in the list while plugged in";
    }
    SCOPED_TRACE(path);
    (f->*c.button)->userClick();
    choosePort(path);
    f->BitBtn7->userClick();
    // For a path P the English case expects "The serial port " + P + " is not there. Is the cable
    // plugged in?", and the Chinese case the same pieces around P.
    const std::string expected = c.notThere + path + c.notThereEnd;
    EXPECT_EQ(status(), expected);
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back(), expected);
    // The engine's own check text must reach the log, and the next line checks that it stays out
    // of the status line the user reads.
    EXPECT_NE(log().find("SE_ASSERT(OpenPort()) failed"), std::string::npos) << log();
    EXPECT_EQ(status().find("SE_ASSERT"), std::string::npos);
    EXPECT_FALSE(f->link.link.engine.IsOpen());
    // After the failure the connect button, BitBtn5 and the port box are enabled again, so the
    // user can pick another port.
    EXPECT_TRUE(f->BitBtn7->enabled() && f->BitBtn5->enabled() && f->ComboBox5->enabled());
  }
}

// A path that never existed gives the same sentence to the user as a vanished port. Only the log
// shows the different engine text.
TEST_F(PortProblems, APathThatNeverExistedSaysTheSame) {
  const std::string path = "/dev/ttyNoSuchPort7";
  for (const LanguageCase& c : kLanguages) {
    (f->*c.button)->userClick();
    choosePort(path);
    f->BitBtn7->userClick();
    EXPECT_EQ(status(), c.notThere + path + c.notThereEnd);
    EXPECT_NE(log().find("is not a serial device"), std::string::npos) << log();
  }
}

// Language.ini exists but is a plain file, so the user is told it is no serial port, not that it
// is missing.
TEST_F(PortProblems, AFileThatIsNoDeviceIsNamedAsNoSerialPort) {
  f->Button5->userClick();
  const std::string path = exeDir.file("Language.ini");
  choosePort(path);
  f->BitBtn7->userClick();
  EXPECT_EQ(status(), path + " is not a serial port. Choose the controller's port in the port list.");
}

// As a user outside the dialout group: a pseudo-terminal belongs to root
// here, and user nobody may not open it.
TEST_F(PortProblems, APortTheUserMayNotUseGivesTheDialoutHint) {
  // Only root can drop the right to a pseudo-terminal it created, so the test is skipped for any
  // other effective user.
  if (::geteuid() != 0) GTEST_SKIP() << "a pseudo-terminal belongs to the user who made it: only root can lose the right";
  PseudoTerminal device;
  f->Button5->userClick();
  choosePort(device.devicePath());
  // The checks inside the lambda return a description of the first mismatch instead of asserting.
  // That text is compared after runWithoutRootRights returns, and an empty string means both the
  // status line and the log matched.
  const std::string result = runWithoutRootRights([&]() -> std::string {
    f->BitBtn7->userClick();
    const std::string expected = "This user may not use the serial port " + device.devicePath() +
                                 ". Add the user to the dialout group (sudo usermod -aG dialout $USER) and log in again.";
    if (status() != expected) return "status: " + status();
    if (log().find("SE_ASSERT(OpenPort()) failed") == std::string::npos) return "log: " + log();
    return "";
  });
  EXPECT_EQ(result, "");
}

}  // namespace
}  // namespace hl::test
