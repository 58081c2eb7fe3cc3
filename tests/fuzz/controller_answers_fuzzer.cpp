// Fuzz target of the controller's answers fed to the exchange: the window
// starts an upload, a settings send or an address exchange on a
// pseudo-terminal, and the input's chunks arrive as answers between turns
// of its clock. Whatever arrives, the window never touches memory outside
// its tables, the exchange ends within the watchdog's reach, and the port
// is closed once the close has run.
#include <poll.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/entry.h"
#include "app/form2.h"
#include "platform/pseudo_terminal.h"
#include "platform/scripted_dialog_host.h"
#include "platform/toolkit.h"

namespace {

struct Window {
  std::string folder = (std::filesystem::temp_directory_path() / ("hueloom-answers-fuzz-" + std::to_string(getpid())))
                           .string();
  hl::VirtualClock clock;
  hl::ScriptedDialogHost dialogs;
  hl::Application app{clock, dialogs};
  std::unique_ptr<hl::TForm2> form;

  Window() {
    std::filesystem::create_directories(folder);
    hl::prepareApplication(app);
    form = hl::createMainForm(app, hl::FormEnvironment{folder, folder, "", ""});
    form->ComboBox4->userSelect(9);
    for (int zone = 0; zone < hl::kZoneSlots; ++zone)
      for (int frame = 0; frame < 30; ++frame) form->project.setCell(zone, frame % 10, frame, 0x10203 * zone + frame);
  }
};

// Whatever the window wrote is read and dropped, so its writes never block.
void drain(const hl::PseudoTerminal& line) {
  std::uint8_t sink[4096];
  pollfd p{line.controllerFd(), POLLIN, 0};
  while (poll(&p, 1, 0) > 0 && (p.revents & POLLIN) && read(line.controllerFd(), sink, sizeof sink) > 0) {
  }
}

void press(hl::TForm2& f, std::uint8_t choice) {
  switch (choice % 6) {
    case 0: f.BitBtn7->click(); break;  // the zone shown
    case 1: f.BitBtn5->click(); break;  // all zones
    case 2: f.Button19->click(); break;  // trigger settings
    case 3: f.Button23->click(); break;  // zone-mode settings
    case 4: f.Button1->click(); break;   // read the address
    default: f.Button2->click(); break;  // burn the address
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Window* w = new Window;  // one window for all runs, as the program keeps one
  if (size < 1) return 0;
  hl::TForm2& f = *w->form;
  const hl::ControllerExchange& link = f.link.link;
  hl::PseudoTerminal line;
  f.ComboBox5->setText(line.devicePath());
  press(f, data[0]);
  w->app.deliverPostedMessages();
  // Chunks: a byte whose low six bits give the answer's length and whose top
  // two bits how long the clock moves on after it, then the answer.
  for (std::size_t at = 1; at < size;) {
    const std::uint8_t head = data[at++];
    const std::size_t n = std::min<std::size_t>(head & 0x3F, size - at);
    std::uint8_t answer[65] = {};
    std::copy_n(data + at, n, answer);
    at += n;
    f.link.link.handleAnswer(answer, n);
    w->app.deliverPostedMessages();
    w->clock.advance(std::int64_t{head >> 6} * 400);
    drain(line);
  }
  for (int second = 0; second < 120 && link.exchangeRunning(); ++second) {
    w->clock.advance(1000);
    w->app.deliverPostedMessages();
    drain(line);
  }
  if (link.exchangeRunning()) std::abort();  // an exchange that never ends
  w->clock.advance(2000);
  w->app.deliverPostedMessages();
  if (link.engine.IsOpen()) std::abort();  // a port left open after the close
  return 0;
}
