#pragma once
// The controller link of the main window: the serial engine, the phase of the
// exchange, opening the port for the controller, the upload sequence of one
// zone or of all zones, the settings and wireless-address exchanges, and the
// rules that act on the controller's answers (see link_phase.h). It runs on
// the window's thread; what it shows and enables goes through LinkWindow, so
// the window and the command-line tool drive the same code.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/frames.h"
#include "link/link_phase.h"
#include "link/link_texts.h"
#include "link/link_window.h"
#include "link/serial_engine.h"
#include "model/project.h"
#include "platform/application.h"

namespace hl {

// Window-wide state of an exchange with the controller.
struct LinkState {
  LinkPhase phase = LinkPhase::Idle;
  ConnectPurpose purpose = ConnectPurpose::Upload;    // what the connect answer leads to
  SettingsPanel settingsPanel = SettingsPanel::Trigger;  // whose send started the settings handshake
  int uploadZone = 0;            // zone being uploaded; the zone byte of every command
  bool allZonesUpload = false;   // go on with the next zone after each zone
  bool lastPacketSent = false;   // the packet just sent was the last of the image
  int packetIndex = 0;           // packet last sent, from 0
  int attemptCount = 0;          // connect or handshake attempts of the running exchange
  std::int64_t lastAnswerTime = 0;  // whole seconds of the clock at the last answer
};

class ControllerLink {
 public:
  // Line settings of every exchange: 115200 baud, 8 data bits, no parity, one stop bit.
  static constexpr std::uint32_t kBaudRate = 115200;
  static constexpr int kConnectIntervalMs = 800;
  static constexpr int kMaxConnectAttempts = 11;
  static constexpr int kHandshakeIntervalMs = 300;
  static constexpr int kMaxHandshakeAttempts = 21;

  ControllerLink(Application& app, WindowHandle owner, Project& project, LinkWindow& window);

  SerialEngine engine;
  LinkState state;

  bool exchangeRunning() const { return isRunning(state.phase); }

  // --- Port and connection -------------------------------------------------
  // Opens the port named by the window's port list; failures show the
  // open-failure box and leave the engine closed.
  void openForController();
  void startConnectTimer();
  void closeTimerTick();  // the close timer, 2 s after an exchange ended

  // --- Upload ----------------------------------------------------------------
  void sendAllZones(bool buttonEnabled);
  void sendCurrentZone(bool buttonEnabled);
  void sendZone(int zone);
  void sendCommand(std::uint8_t command, int zone);
  void sendPacket(int k);
  void connectTick();   // one connect attempt
  void watchdogTick();  // fails the exchange after more than 3 s of silence
  bool imageHeld() const { return image_.has_value(); }
  std::size_t imageLength() const { return image_ ? image_->size() : 0; }

  // --- Settings and wireless address -------------------------------------------
  // Stores the panel's values (in frame order, from the first) and starts the
  // settings handshake; false when refused or the port did not open.
  bool sendSettings(SettingsPanel panel, const std::vector<int>& values);
  void handshakeTick();  // one settings handshake
  const SettingsValues& settingsValues() const { return settingsValues_; }
  void readAddress();
  void burnAddress(const WirelessAddress& address);

  // --- Answers ---------------------------------------------------------------
  // A receive notification of the engine with its WPARAM.
  void onReceive(std::uintptr_t port);
  // The rules for one read of n bytes (the bytes after n count as 0).
  void handleAnswer(const std::uint8_t* bytes, std::size_t n);


 private:
  using Control = LinkWindow::Control;
  using Timer = LinkWindow::Timer;

  // How an exchange ends; endExchange is the one place that ends one.
  struct ExchangeEnd {
    ExchangeEnd(ExchangeOutcome how, Phrase text) : outcome(how), status(std::move(text)) {}
    ExchangeEnd& appended() { return appendStatus = true, *this; }
    ExchangeEnd& portClosedNow() { return closePortNow = true, *this; }
    ExchangeEnd& buttonsNow() { return sendButtonsNow = true, *this; }
    ExchangeEnd& withBox(Phrase text) { return box = std::move(text), *this; }

    ExchangeOutcome outcome;
    Phrase status;
    bool appendStatus = false;    // added to the status shown instead of replacing it
    bool closePortNow = false;    // nothing more goes to the controller: close without waiting
    bool sendButtonsNow = false;  // the send buttons come back now, not with the close
    std::optional<Phrase> box;   // a message box shown first
  };
  void endExchange(const ExchangeEnd& end);

  // A new exchange may begin in Idle or Closing only: true (and logged) otherwise.
  bool refusedWhileRunning();
  // Disarms a pending close; the exchange is then Preparing.
  void beginExchange();
  void recordAnswerTime();
  void restartWatchdog();
  void releaseImage() { image_.reset(); }
  void writeFrame(const std::vector<std::uint8_t>& frame);
  // Writes without a box; false when the write failed.
  bool tryWrite(const std::vector<std::uint8_t>& frame);
  // A settings or address frame could not be written: the exchange ends.
  void endOnWriteFailure();
  void enableEditing(bool on) { window_.setEnabled(Control::EditingPanels, on); }
  void enableSendButtons(bool on);
  void closePort();
  void startAddressExchange(ConnectPurpose purpose, const Phrase& status);
  // The send buttons' start: the status names the upload, then a button
  // that was enabled starts it.
  void startUpload(bool allZones, bool buttonEnabled);
  void finishZone();
  void endOnUnopenedPort();
  // Why the port did not open, in the interface language, from the last open's errno.
  static Phrase openProblemText(const std::string& path, int errorCode);
  void endOnLostDevice();
  void endOnBadBlockSize(int blockSize);
  void endOnWrongModel();

  // The answer rules, one function per phase that expects answers; each
  // returns false for an answer its phase does not accept.
  bool applyAnswer(const AnswerRead& answer);
  bool answerWhileConnecting(const AnswerRead& answer);
  bool answerWhileErasing(const AnswerRead& answer);
  bool answerWhileStreaming(const AnswerRead& answer);
  bool answerWhileEnding(const AnswerRead& answer);
  bool answerWhileHandshaking(const AnswerRead& answer);
  bool answerWhileSettingsSent(const AnswerRead& answer);
  bool answerWhileReadingAddress(const AnswerRead& answer);
  bool answerWhileBurningAddress(const AnswerRead& answer);
  bool endOnFailureAnswer(std::uint8_t b0);
  bool packetSizeAnnounced(const AnswerRead& answer);
  void connected(const Phrase& uploadStatus);
  void sendAddressFrame(const Frame& frame, LinkPhase awaiting);

  Application& app_;
  WindowHandle owner_;
  Project& project_;
  LinkWindow& window_;
  // The image of the zone being uploaded; released when that zone's upload ends.
  std::optional<std::vector<std::uint8_t>> image_;
  SettingsValues settingsValues_{};
  WirelessAddress addressToBurn_{};
  // Set while a frame is written: answers that arrive while its error box is
  // open are logged, not acted on, so no rule runs inside another.
  bool writing_ = false;
  // What the last failed open told the user; the exchange it ends shows it.
  Phrase openProblem_{kVerbatim};
};

}  // namespace hl
