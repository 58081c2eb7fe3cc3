#pragma once
// An exchange with the controller: the serial engine, the phase of the
// exchange, opening the port, the upload of zones, the settings and
// wireless-address exchanges, and the rules that act on the controller's
// answers (see link_phase.h). It runs on the thread of the application's
// messages, owns its timers and its engine's notifications, and reports
// through an ExchangeListener; it opens no box and never runs the message
// loop, so the window and the command line drive it alike.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/exchange_listener.h"
#include "link/exchange_request.h"
#include "link/frames.h"
#include "link/link_phase.h"
#include "link/link_texts.h"
#include "link/serial_engine.h"
#include "platform/application.h"
#include "platform/timer.h"

namespace hl {

// State of the exchanges of one controller link, kept from one to the next.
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

// The exchange's timers.
enum class ExchangeTimer {
  Connect,            // connect attempts, every 800 ms
  Watchdog,           // answer watchdog, every second
  Close,              // closes the port 2 s after an exchange
  SettingsHandshake,  // the settings handshake, every 300 ms
};

class ControllerExchange final : private MessageTarget {
 public:
  // Line settings of every exchange: 115200 baud, 8 data bits, no parity, one stop bit.
  static constexpr std::uint32_t kBaudRate = 115200;
  static constexpr int kConnectIntervalMs = 800;
  static constexpr int kMaxConnectAttempts = 11;
  static constexpr int kWatchdogIntervalMs = 1000;
  static constexpr int kCloseDelayMs = 2000;
  static constexpr int kHandshakeIntervalMs = 300;
  static constexpr int kMaxHandshakeAttempts = 21;

  ControllerExchange(Application& app, ExchangeListener& listener);
  ~ControllerExchange() override;
  ControllerExchange(const ControllerExchange&) = delete;
  ControllerExchange& operator=(const ControllerExchange&) = delete;

  SerialEngine engine;
  LinkState state;

  bool exchangeRunning() const { return isRunning(state.phase); }
  // A new exchange may begin in Idle or Closing only: true (and logged) otherwise.
  bool refusedWhileRunning();
  bool timerOn(ExchangeTimer timer) const;

  // --- Starts ------------------------------------------------------------------
  // Each is refused while an exchange runs; otherwise it ends with the
  // listener's ended(), unless the settings start returns false.
  void upload(const UploadRequest& request);
  // Starts the settings handshake; false when refused, or when the port did
  // not open (which has then ended the exchange).
  bool sendSettings(const SettingsRequest& request);
  void exchangeAddress(const AddressRequest& request);
  const SettingsValues& settingsValues() const { return settingsValues_; }

  // --- Answers ---------------------------------------------------------------
  // A receive notification of the engine with its WPARAM.
  void onReceive(std::uintptr_t port);
  // The rules for one read of n bytes (the bytes after n count as 0).
  void handleAnswer(const std::uint8_t* bytes, std::size_t n);

  bool imageHeld() const { return imageLength_.has_value(); }
  std::size_t imageLength() const { return imageLength_.value_or(0); }

 private:
  using Control = ExchangeListener::Control;

  // How an exchange ends; endExchange is the one place that ends one.
  struct ExchangeEnd {
    ExchangeEnd(ExchangeOutcome how, Phrase text) : outcome(how), status(std::move(text)) {}
    ExchangeEnd& appended() { return appendStatus = true, *this; }
    ExchangeEnd& portClosedNow() { return closePortNow = true, *this; }
    ExchangeEnd& buttonsNow() { return sendButtonsNow = true, *this; }
    ExchangeEnd& idleNow() { return goIdle = true, *this; }

    ExchangeOutcome outcome;
    Phrase status;
    bool appendStatus = false;    // added to the status shown instead of replacing it
    bool closePortNow = false;    // nothing more goes to the controller: close without waiting
    bool sendButtonsNow = false;  // the send buttons come back now, not with the close
    bool goIdle = false;          // no port to close: Idle at once, no close timer
  };
  void endExchange(const ExchangeEnd& end);

  void dispatchMessage(Message& message) override;
  TTimer& timer(ExchangeTimer which);
  void setTimer(ExchangeTimer which, bool on);
  void connectTick();    // one connect attempt
  void watchdogTick();   // fails the exchange after more than 3 s of silence
  void closeTimerTick();  // 2 s after an exchange ended
  void handshakeTick();  // one settings handshake

  // Opens the target's port; false, with the problem shown, when it did not open.
  bool openForController(const std::string& path);
  void startConnectTimer();
  void beginExchange(const ExchangeTarget& target);
  void recordAnswerTime();
  void restartWatchdog();
  void writeFrame(const std::vector<std::uint8_t>& frame);
  // Writes; false when the write failed.
  bool tryWrite(const std::vector<std::uint8_t>& frame);
  // A settings or address frame could not be written: the exchange ends.
  void endOnWriteFailure();
  void enableEditing(bool on) { listener_.enable(Control::EditingPanels, on); }
  void enableSendButtons(bool on);
  void closePort();

  void sendZone(int zone);
  void sendCommand(std::uint8_t command, int zone);
  void sendPacket(int k);
  std::vector<std::uint8_t> payloadOf(const Packet& packet);
  void releaseImage();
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
  ExchangeListener& listener_;
  WindowHandle handle_ = kNoWindow;  // where the engine's notifications come
  TTimer connectTimer_, watchdogTimer_, closeTimer_, handshakeTimer_;

  ExchangeTarget target_;
  int blockSize_ = 500;
  int lastZone_ = 0;
  ZoneImageSource* images_ = nullptr;
  // Length of the open zone's image; none while no zone's image is open.
  std::optional<std::size_t> imageLength_;
  SettingsValues settingsValues_{};
  WirelessAddress addressToBurn_{};
  // Set while a frame is written: an answer that a listener's reply to a
  // failed write lets in is logged, not acted on, so no rule runs inside another.
  bool writing_ = false;
  // What the last failed open told the user; the exchange it ends shows it.
  Phrase openProblem_{kVerbatim};
};

}  // namespace hl
