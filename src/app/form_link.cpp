#include "app/form_link.h"

#include <exception>

#include "app/form2.h"
#include "app/app_texts.h"

namespace hl {

FormLink::FormLink(TForm2& form) : form_(form), link(form.application(), form.handle(), form.project, *this) {}

void FormLink::showBox(const Phrase& text) { form_.showInfo(text); }
void FormLink::setStatus(const Phrase& text) { form_.showStatus(text); }

void FormLink::appendStatus(const Phrase& text) {
  form_.showStatus(
      Phrase(TextId{"", "{before} {after}"}).withPhrase("before", form_.shownPhrase(*form_.Label13)).withPhrase("after", text));
}

void FormLink::setZoneTitle(const Phrase& text) { form_.showPhrase(*form_.Label80, text); }
void FormLink::showProgress() { form_.cxProgressBar1->show(); }

// The bar and its packet count show while an exchange runs; 0 ends it.
void FormLink::setProgress(int percent) {
  form_.cxProgressBar1->setPosition(percent);
  form_.cxProgressBar1->setVisible(percent > 0);
  if (percent <= 0) form_.LabelPackets->hide();
}

void FormLink::showPackets(int zone, int sent, int total) {
  form_.LabelPackets->setCaption(
      form_.text(Phrase(app_text::kPacketProgress).with("zone", zone + 1).with("sent", sent).with("total", total)));
  form_.LabelPackets->show();
}
void FormLink::setPortLamp(bool held) { form_.Shape1->setBrushColor(held ? clRed : clWhite); }

void FormLink::setEnabled(Control control, bool on) {
  switch (control) {
    case Control::AllZonesButton: form_.BitBtn5->setEnabled(on); break;
    case Control::ZoneButton: form_.BitBtn7->setEnabled(on); break;
    case Control::PortList: form_.ComboBox5->setEnabled(on); break;
    case Control::SettingsSendButton: form_.Button19->setEnabled(on); break;
    case Control::ZoneModeSendButton: form_.Button23->setEnabled(on); break;
    case Control::EditingPanels:
      form_.GroupBox5->setEnabled(on);
      form_.StringGrid1->setEnabled(on);
      form_.GroupBox3->setEnabled(on);
      break;
  }
}

void FormLink::setTimer(Timer timer, bool on) {
  switch (timer) {
    case Timer::Connect:
      if (on) form_.Timer1->setInterval(ControllerLink::kConnectIntervalMs);
      form_.Timer1->setEnabled(on);
      break;
    case Timer::Watchdog: form_.Timer5->setEnabled(on); break;
    case Timer::Close: form_.Timer2->setEnabled(on); break;
    case Timer::SettingsHandshake:
      if (on) form_.TRG_Timer->setInterval(ControllerLink::kHandshakeIntervalMs);
      form_.TRG_Timer->setEnabled(on);
      break;
  }
}

void FormLink::clearLog() { form_.Memo1->clearLines(); }
void FormLink::logLine(const std::string& line) { form_.Memo1->addLine(line); }
void FormLink::showAnswer(const std::string& hex) { form_.Label6->setCaption(hex); }

void FormLink::showAddress(const std::array<std::uint8_t, 5>& address) {
  TComboBox* const boxes[] = {form_.add1, form_.add2, form_.add3, form_.add4, form_.add5};
  for (std::size_t i = 0; i < address.size(); ++i) boxes[i]->setText(std::to_string(address[i]));
}
std::string FormLink::portName() const { return form_.ComboBox5->text(); }
void FormLink::setLinkMode(ConnectPurpose mode) { form_.linkMode = mode; }
int FormLink::selectedModel() const { return form_.ComboBox6->itemIndex(); }
void FormLink::controllerIsModel(int model) {
  form_.ComboBox6->setItemIndex(model);
  form_.ApplyProfile();
  form_.SetupZoneGrid();
}

int FormLink::currentZone() const { return form_.project.currentZone; }

std::optional<std::vector<std::uint8_t>> FormLink::uploadImage(int zone) {
  try {
    return EncodePatternImage(form_.project, form_.encoderInputs(), zone, ImagePurpose::Upload, true);
  } catch (...) {
    // A lamp count that is not a number, or no memory: the reason goes to the
    // default error box, and the link stops the upload.
    form_.application().handleException(std::current_exception());
    return std::nullopt;
  }
}

}  // namespace hl
