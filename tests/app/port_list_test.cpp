// The serial port list: each port with what its adapter reports, following
// adapters that are plugged in and pulled out while the window runs,
// keeping the chosen port (absent while it is away) and the paths typed by
// hand, and keeping only the path in the settings.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "app/port_list.h"
#include "platform/pseudo_terminal.h"
#include "support/recorded_ports.h"
#include "support/shipped_language_ini.h"
#include "upload_fixture.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

// This is the mark passed for ports that are away. The window passes its own language's mark
// instead, as PortWatch shows.
const std::string kAbsent = "(absent)";

TEST(PortList, EntriesFollowTheListingTheChoiceAndWhatExists) {
  std::set<std::string> devices{"/dev/pts/3"};
  const auto exists = [&](const std::string& path) { return devices.count(path) > 0; };
  PortList list;
  // Entries follow the lister's order. Each text is the path, a dash, and what the adapter
  // reports.
  list.update({kCh340, kFtdi}, exists);
  EXPECT_EQ(list.texts(kAbsent), (std::vector<std::string>{
                                     "/dev/ttyUSB0 — USB2.0-Serial (QinHeng Electronics, 1a86:7523)",
                                     "/dev/ttyUSB1 — FT232R USB UART (FTDI, 0403:6001)"}));

  list.choose(kFtdi.path);
  // A pulled chosen port keeps its entry and description, marked absent, and its text still maps
  // back to its path.
  list.update({kCh340}, exists);  // the chosen adapter is pulled: shown away, with what it said
  EXPECT_EQ(list.texts(kAbsent).back(), "/dev/ttyUSB1 — FT232R USB UART (FTDI, 0403:6001) (absent)");
  EXPECT_EQ(list.pathOf(list.texts(kAbsent).back(), kAbsent), kFtdi.path);
  list.update({kCh340, kFtdi}, exists);  // and back
  // Once it is back in the listing, the same entry is no longer absent.
  EXPECT_EQ(list.entries()[1], (PortEntry{kFtdi.path, kFtdi.description, false}));

  // A path that no adapter lists but that exists is added with no description. update returns true
  // because the entries changed.
  list.choose("/dev/pts/3");  // never listed, but there: kept, never absent
  EXPECT_TRUE(list.update({kCh340, kFtdi}, exists));
  EXPECT_EQ(list.entries().back(), (PortEntry{"/dev/pts/3", "", false}));
  list.choose(kCh340.path);
  list.update({kCh340, kFtdi}, exists);
  // After another port is chosen, the hand-chosen path keeps its entry for as long as exists
  // reports it.
  EXPECT_EQ(list.indexOf("/dev/pts/3"), 2) << "a hand-chosen path stays while it exists";
  devices.clear();
  list.update({kCh340, kFtdi}, exists);
  EXPECT_EQ(list.indexOf("/dev/pts/3"), -1) << "gone once it is neither chosen nor there";
  // update returns false when the entries come out the same as before.
  EXPECT_FALSE(list.update({kCh340, kFtdi}, exists)) << "an unchanged listing changes nothing";

  // pathOf trims a text that matches no entry and returns it as the path.
  EXPECT_EQ(list.pathOf("  /dev/ttyACM0 ", kAbsent), "/dev/ttyACM0") << "a typed path stands for itself";
}

TEST(PortList, AChosenPathThatNeverExistedIsShownAbsent) {
  PortList list;
  list.choose("/dev/ttyUSB7");
  // A chosen path with no listing and no device still gets an entry, shown as absent.
  list.update({}, [](const std::string&) { return false; });
  EXPECT_EQ(list.texts(kAbsent), (std::vector<std::string>{"/dev/ttyUSB7 (absent)"}));
}

class PortWatch : public ::testing::Test, protected WindowFixture {
 protected:
  PortWatch() {
    // The window lists ports through the recorded lister, which the tests plug into and pull from.
    portLister = ports;
    exeDir.write("Language.ini", shippedLanguageIni());
  }
  TForm2& startInEnglish() {
    TForm2& f = start();
    // Button5 switches the interface to English, so the absent mark reads "(absent)".
    f.Button5->userClick();
    return f;
  }
  std::string shown() const { return form->ComboBox5->text(); }
  std::string configPort() const {
    const std::string config = startDir.read("Config.ini");
    const auto at = config.find("COM=");
    // This takes the value after COM= up to the line's end. For "COM=/dev/ttyUSB1\r\n" it gives
    // /dev/ttyUSB1.
    return config.substr(at + 4, config.find_first_of("\r\n", at) - at - 4);
  }

  std::shared_ptr<RecordedPorts> ports = std::make_shared<RecordedPorts>();
};

TEST_F(PortWatch, APortPluggedInIsListedWithinTheIntervalAndTheChosenPortStaysChosen) {
  ports->plug(kFtdi);
  TForm2& f = startInEnglish();
  EXPECT_EQ(shown(), "/dev/ttyUSB1 — FT232R USB UART (FTDI, 0403:6001)");
  ports->plug(kCh340);  // listed first, by its path
  // Two seconds of the test clock allow one listing. The new adapter sorts first by its path, and
  // the choice moves to index 1 with its port.
  clock.advance(2000);
  EXPECT_EQ(f.ComboBox5->items().size(), 2u);
  EXPECT_EQ(f.ComboBox5->items()[0], "/dev/ttyUSB0 — USB2.0-Serial (QinHeng Electronics, 1a86:7523)");
  EXPECT_EQ(f.ComboBox5->itemIndex(), 1);
  EXPECT_EQ(f.chosenPortPath(), kFtdi.path);
}

TEST_F(PortWatch, AChosenPortPulledOutIsShownAbsentAndTheSettingsKeepItsPath) {
  ports->now = {kCh340, kFtdi};
  TForm2& f = startInEnglish();
  f.ComboBox5->userSelect(1);
  ports->pull(kFtdi.path);
  clock.advance(2000);
  EXPECT_EQ(shown(), "/dev/ttyUSB1 — FT232R USB UART (FTDI, 0403:6001) (absent)") << "not another device";
  EXPECT_EQ(f.chosenPortPath(), kFtdi.path);
  f.Button4->userClick();
  EXPECT_EQ(shown(), "/dev/ttyUSB1 — FT232R USB UART (FTDI, 0403:6001) (不存在)") << "the mark follows the language";
  // Closing the window stores only the path in Config.ini, not the shown text.
  ASSERT_TRUE(f.userClose());
  EXPECT_EQ(configPort(), kFtdi.path);

  form.reset();
  // A new window reads the stored path and shows it as absent at index 1 until the adapter
  // returns.
  start();  // the stored port, still away, is shown absent again
  EXPECT_EQ(form->chosenPortPath(), kFtdi.path);
  EXPECT_EQ(form->ComboBox5->itemIndex(), 1);
  ports->plug(kFtdi);
  clock.advance(2000);
  EXPECT_EQ(shown(), "/dev/ttyUSB1 — FT232R USB UART (FTDI, 0403:6001)") << "back, and still chosen";
}

TEST_F(PortWatch, APseudoTerminalTypedByHandStaysWhileItExistsAndIsNeverMarkedAbsent) {
  ports->now = {kCh340};
  TForm2& f = startInEnglish();
  auto terminal = std::make_unique<PseudoTerminal>();
  const std::string path = terminal->devicePath();
  // Typed text is not committed until the field is left. Only then does the path become an entry.
  f.ComboBox5->userSetText("");
  f.ComboBox5->userType(path);
  clock.advance(2000);
  EXPECT_EQ(f.ComboBox5->items().size(), 1u) << "not chosen while it is being typed";
  f.ComboBox5->userExit();
  clock.advance(2000);
  EXPECT_EQ(shown(), path);
  EXPECT_EQ(f.ComboBox5->itemIndex(), 1) << "kept as an entry of its own";
  f.ComboBox5->userSelect(0);
  // With the adapter chosen again, the terminal's path stays listed while the terminal exists and
  // is dropped once it closes.
  clock.advance(4000);
  EXPECT_EQ(f.ComboBox5->items().back(), path) << "kept while it exists, not absent";
  terminal.reset();
  clock.advance(2000);
  EXPECT_EQ(f.ComboBox5->items().size(), 1u) << "gone with the terminal, as it was not chosen";
}

TEST_F(PortWatch, APathBeingTypedIsLeftAloneAndAnOpenListIsNotChanged) {
  ports->now = {kCh340};
  TForm2& f = startInEnglish();
  f.ComboBox5->userSetText("");
  f.ComboBox5->userType("/dev/ttyUS");
  ports->plug(kFtdi);
  clock.advance(2000);
  // While the user is typing, the listing still updates the items but leaves the field's text
  // alone. That text is what chosenPortPath returns.
  EXPECT_EQ(shown(), "/dev/ttyUS") << "half a path is not replaced";
  EXPECT_EQ(f.chosenPortPath(), "/dev/ttyUS") << "what an exchange would open";
  EXPECT_EQ(f.ComboBox5->items().size(), 2u);
  f.ComboBox5->userSelect(0);
  // While the drop-down is open, no listing happens at all. The pulled adapter leaves only after
  // the list closes.
  f.ComboBox5->userDropDown();
  ports->pull(kFtdi.path);
  const int listings = ports->listings;
  clock.advance(4000);
  EXPECT_EQ(ports->listings, listings) << "not listed while the list is open";
  f.ComboBox5->userCloseUp();
  clock.advance(2000);
  EXPECT_EQ(f.ComboBox5->items().size(), 1u);
}

TEST_F(PortWatch, AStoredTextThatIsNoDevicePathKeepsThePortStartUpChose) {
  ports->now = {kCh340};
  // COM1 is not a device path, so the stored setting neither adds an entry nor replaces the
  // start-up choice of the one listed adapter.
  startDir.write("Config.ini", "[Config]\r\nCOM=COM1\r\n");
  TForm2& f = startInEnglish();
  EXPECT_EQ(f.chosenPortPath(), kCh340.path);
  EXPECT_EQ(f.ComboBox5->items().size(), 1u);
}

class PortWatchDuringAnExchange : public ::testing::Test, protected UploadFixture {
 protected:
  PortWatchDuringAnExchange() { portLister = ports; }
  std::shared_ptr<RecordedPorts> ports = std::make_shared<RecordedPorts>();
};

TEST_F(PortWatchDuringAnExchange, ThePortsAreNotListedWhileAnExchangeHoldsThePort) {
  startWindow();
  withHandAnswers();  // a controller that never answers: the connect attempts run for seconds
  // readAddress starts an exchange that holds the port.
  f->link.readAddress();
  ASSERT_TRUE(f->link.link.exchangeRunning());
  const int listings = ports->listings;
  // Four seconds would normally bring two listings, but none happen while the exchange runs.
  clock.advance(4000);
  EXPECT_TRUE(f->link.link.exchangeRunning());
  EXPECT_EQ(ports->listings, listings);
  // After 20 more seconds the connect attempts have given up, and listing resumes.
  clock.advance(20000);
  ASSERT_FALSE(f->link.link.exchangeRunning());
  EXPECT_GT(ports->listings, listings) << "listed again once the exchange ended";
}

}  // namespace
}  // namespace hl::test
