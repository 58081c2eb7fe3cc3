#pragma once
// The main window's side of the controller link: the link itself, and the
// window's controls as the link sees them (LinkWindow).
#include "link/controller_link.h"
#include "link/link_window.h"

namespace hl {

class TForm2;

class FormLink final : public LinkWindow {
 public:
  explicit FormLink(TForm2& form);
  FormLink(const FormLink&) = delete;
  FormLink& operator=(const FormLink&) = delete;

  void showBox(const Phrase& text) override;
  void setStatus(const Phrase& text) override;
  void appendStatus(const Phrase& text) override;
  void setZoneTitle(const Phrase& text) override;
  void showProgress() override;
  void setProgress(int percent) override;
  void showPackets(int zone, int sent, int total) override;
  void setPortLamp(bool held) override;
  void setEnabled(Control control, bool on) override;
  void setTimer(Timer timer, bool on) override;
  void clearLog() override;
  void logLine(const std::string& line) override;
  void showAnswer(const std::string& hex) override;
  void showAddress(const std::array<std::uint8_t, 5>& address) override;
  std::string portName() const override;
  void setLinkMode(ConnectPurpose mode) override;
  void exchangeEnded(ExchangeOutcome outcome) override { lastOutcome = outcome; }
  int selectedModel() const override;
  void controllerIsModel(int model) override;
  int currentZone() const override;
  std::optional<std::vector<std::uint8_t>> uploadImage(int zone) override;

 private:
  TForm2& form_;

 public:
  // After form_: the link keeps a reference to this window.
  ControllerLink link;
  // How the last exchange ended; none before the first end.
  std::optional<ExchangeOutcome> lastOutcome;
};

}  // namespace hl
