// The serial port list: filled at start-up and by the refresh button, and
// following the ports that come and go every kPortRefreshMs while no
// exchange runs. The box shows each port's description; the chosen path is
// what an exchange opens and the settings keep.
#include "app/app_texts.h"
#include "app/form2.h"
#include "platform/port_table.h"

namespace hl {
namespace {

constexpr int kPortRefreshMs = 2000;

}  // namespace

void TForm2::startPortWatch() {
  if (!environment.portLister) environment.portLister = makeSystemPortLister();
  portTimer = std::make_unique<TTimer>(application(), "PortTimer");
  portTimer->setInterval(kPortRefreshMs);
  portTimer->setOnTimer([this](TObject*) { portTimerTick(); });
}

void TForm2::portTimerTick() {
  // An exchange holds the port; an open list would change under the pointer.
  if (link.link.exchangeRunning() || ComboBox5->droppedDown()) return;
  refreshPortList(true);
}

void TForm2::FillPortList() { refreshPortList(false); }

bool TForm2::portBoxIsTyped() const {
  const std::string& shown = ComboBox5->text();
  return ComboBox5->itemIndex() < 0 && shown != noPortsShown && !shown.empty();
}

void TForm2::refreshPortList(bool leaveTyping) {
  const std::string shown = ComboBox5->text();
  const bool typed = portBoxIsTyped();
  if (typed && !leaveTyping) choosePortOfText(shown);
  if (portList.update(environment.portLister->list(), isCharacterDevice))
    ComboBox5->setItems(portList.texts(text(app_text::kPortAbsent)));
  if (typed && leaveTyping) {
    ComboBox5->setText(shown);  // selects the entry of exactly that text, if any
    return;
  }
  if (portList.chosen().empty() && !portList.entries().empty()) portList.choose(portList.entries().front().path);
  showChosenPortEntry();
}

void TForm2::showPortTextsAgain() {
  const std::string shown = ComboBox5->text();
  const bool typed = portBoxIsTyped();
  ComboBox5->setItems(portList.texts(text(app_text::kPortAbsent)));
  if (typed) ComboBox5->setText(shown);
  else showChosenPortEntry();
}

void TForm2::showChosenPortEntry() {
  const int index = portList.indexOf(portList.chosen());
  noPortsShown = index < 0 ? text(app_text::kNoPorts) : std::string();
  if (index < 0) ComboBox5->setText(noPortsShown);
  else ComboBox5->setItemIndex(index);
}

void TForm2::showChosenPort(const std::string& path) {
  // Ports are device paths here: a stored "COM1" or an old placeholder
  // names none, and the port start-up chose stays.
  if (path.empty() || path.front() != '/') return;
  portList.choose(path);
  FillPortList();
}

void TForm2::choosePortOfText(const std::string& shown) {
  const std::string path = portList.pathOf(shown, text(app_text::kPortAbsent));
  // A path being typed is not chosen until it names a device.
  if (portList.indexOf(path) >= 0 || isCharacterDevice(path)) portList.choose(path);
}

std::string TForm2::chosenPortPath() const {
  return portList.pathOf(ComboBox5->text(), text(app_text::kPortAbsent));
}

// A port picked from the list is chosen at once; a path typed in the box
// when the box is left (half a path may name another device, /dev/tty).
void TForm2::ComboBox5Change(TObject*) {
  if (!portBoxIsTyped()) choosePortOfText(ComboBox5->text());
}

void TForm2::ComboBox5Exit(TObject*) { choosePortOfText(ComboBox5->text()); }

void TForm2::BitBtn2Click(TObject*) { FillPortList(); }

}  // namespace hl
