#pragma once
// The main window's side of the controller exchange: it builds each request
// from the window's controls and pattern, and shows what the exchange
// reports on the window's controls.
#include <optional>

#include "app/encoded_image_source.h"
#include "link/controller_exchange.h"
#include "link/exchange_listener.h"

namespace hl {

class TForm2;

class FormLink final : public ExchangeListener {
 public:
  explicit FormLink(TForm2& form);
  FormLink(const FormLink&) = delete;
  FormLink& operator=(const FormLink&) = delete;

  // --- Requests from the window's buttons ---------------------------------------
  // The send buttons' start: the status names the upload, then a button
  // that was enabled starts it.
  void sendAllZones(bool buttonEnabled) { startUpload(true, buttonEnabled); }
  void sendCurrentZone(bool buttonEnabled) { startUpload(false, buttonEnabled); }
  bool sendSettings(SettingsPanel panel, const std::vector<int>& values);
  void readAddress();
  void burnAddress(const WirelessAddress& address);

  // --- What the exchange reports ----------------------------------------------
  void status(const Phrase& text) override;
  void statusAppended(const Phrase& text) override;
  void zoneStarted(int zone) override;
  void progress(int percent) override;
  void packets(int zone, int sent, int total) override;
  void portHeld(bool held) override;
  void enable(Control control, bool on) override;
  void logCleared() override;
  void logLine(const std::string& line) override;
  void answerHex(const std::string& hex) override;
  void addressRead(const WirelessAddress& address) override;
  void packetSizeAnnounced(int size) override;
  void controllerIsModel(int model) override;
  void writeFailed(const Phrase& text) override;
  void ended(ExchangeOutcome outcome, const Phrase& text) override;

 private:
  void startUpload(bool allZones, bool buttonEnabled);
  ExchangeTarget target() const;
  std::optional<PatternImageEncoder> uploadImage(int zone);

  TForm2& form_;
  EncodedImageSource images_;

 public:
  // After form_: the exchange reports to this listener from its first call.
  ControllerExchange link;
  // How the last exchange ended; none before the first end.
  std::optional<ExchangeOutcome> lastOutcome;
};

}  // namespace hl
