#pragma once
// What the controller link needs of the window it serves: the status line,
// the progress bar, the port lamp, the log, the controls it enables, the
// timers it starts, the port list, the model list and the pattern image of a
// zone. The main window implements it over its controls.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/link_phase.h"
#include "model/wording.h"

namespace hl {

class LinkWindow {
 public:
  enum class Control {
    AllZonesButton,      // "全区发送"
    ZoneButton,          // "当前区发送"
    PortList,
    EditingPanels,       // the zone bar, the grid and the default times
    SettingsSendButton,  // the trigger dialog's send button
    ZoneModeSendButton,  // the zone-mode dialog's send button
  };
  enum class Timer {
    Connect,            // connect attempts, every 800 ms
    Watchdog,           // answer watchdog, every second
    Close,              // closes the port 2 s after an exchange
    SettingsHandshake,  // the settings handshake, every 300 ms
  };

  virtual ~LinkWindow() = default;

  // A message box of the window; it runs the message loop while it is open.
  virtual void showBox(const Phrase& text) = 0;
  // The status line shows a text by id, in the interface language.
  virtual void setStatus(const Phrase& text) = 0;
  // Adds a text after the status shown, behind a space.
  virtual void appendStatus(const Phrase& text) = 0;
  virtual void setZoneTitle(const Phrase& text) = 0;
  virtual void showProgress() = 0;
  virtual void setProgress(int percent) = 0;
  // How many of the packets of the zone's image (zone 0-based) have gone out.
  virtual void showPackets(int /*zone*/, int /*sent*/, int /*total*/) {}
  virtual void setPortLamp(bool held) = 0;  // red while the port is held, else white
  virtual void setEnabled(Control control, bool on) = 0;
  // Timer::Connect is started at 800 ms, Timer::SettingsHandshake at 300 ms.
  virtual void setTimer(Timer timer, bool on) = 0;
  virtual void clearLog() = 0;
  virtual void logLine(const std::string& line) = 0;
  virtual void showAnswer(const std::string& hex) = 0;
  // The wireless address read from the controller, first byte first.
  virtual void showAddress(const std::array<std::uint8_t, 5>& address) = 0;

  virtual std::string portName() const = 0;  // the port list's text
  // What the window's link is set up for: an upload, or an address read or burn.
  virtual void setLinkMode(ConnectPurpose mode) = 0;
  // An exchange ended, after the status and enabling of its end.
  virtual void exchangeEnded(ExchangeOutcome /*outcome*/) {}
  virtual int selectedModel() const = 0;
  // The controller answered as this model, not the one selected: the window
  // selects it and applies its profile and zone grid.
  virtual void controllerIsModel(int model) = 0;
  virtual int currentZone() const = 0;
  // The upload image of a zone; nullopt when it cannot be made.
  virtual std::optional<std::vector<std::uint8_t>> uploadImage(int zone) = 0;
};

}  // namespace hl
