#include "app/form_link.h"

#include <exception>

#include "app/app_texts.h"
#include "app/form2.h"

namespace hl {

FormLink::FormLink(TForm2& form)
    : form_(form), images_([this](int zone) { return uploadImage(zone); }), link(form.application(), *this) {}

ExchangeTarget FormLink::target() const {
  return {form_.chosenPortPath(), form_.project.familyMode, form_.ComboBox6->itemIndex()};
}

void FormLink::startUpload(bool allZones, bool buttonEnabled) {
  if (link.refusedWhileRunning()) return;
  status(allZones ? link_text::kAllZonesSend : link_text::kZoneSend);
  form_.linkMode = ConnectPurpose::Upload;
  if (!buttonEnabled) return;
  const int first = allZones ? 0 : form_.editor.zone;
  link.upload({target(), form_.project.blockSize, first, allZones ? form_.project.lastUploadZone : first, &images_});
}

bool FormLink::sendSettings(SettingsPanel panel, const std::vector<int>& values) {
  return link.sendSettings({target(), panel, values});
}

void FormLink::readAddress() {
  if (link.refusedWhileRunning()) return;
  form_.linkMode = ConnectPurpose::ReadAddress;
  link.exchangeAddress({target(), std::nullopt});
}

void FormLink::burnAddress(const WirelessAddress& address) {
  if (link.refusedWhileRunning()) return;
  form_.linkMode = ConnectPurpose::BurnAddress;
  link.exchangeAddress({target(), address});
}

// The exchange disables the editing panels and the undo keys while it runs,
// so the project the encoder reads stays as it is until the zone ends.
std::optional<PatternImageEncoder> FormLink::uploadImage(int zone) {
  try {
    return PatternImageEncoder(form_.project, form_.encoderInputs(), zone, ImagePurpose::Upload, true);
  } catch (...) {
    // A lamp count that is not a number, or no memory: the reason goes to the
    // default error box, and the exchange stops the upload.
    form_.application().handleException(std::current_exception());
    return std::nullopt;
  }
}

void FormLink::status(const Phrase& text) { form_.showStatus(text); }

void FormLink::statusAppended(const Phrase& text) {
  form_.showStatus(
      Phrase(TextId{"", "{before} {after}"}).withPhrase("before", form_.shownPhrase(*form_.Label13)).withPhrase("after", text));
}

void FormLink::zoneStarted(int zone) {
  form_.showPhrase(*form_.Label80, Phrase(link_text::kZoneTitle).with("zone", zone + 1));
}

// The bar and its packet count show while an exchange runs; 0 ends it.
void FormLink::progress(int percent) {
  form_.cxProgressBar1->setPosition(percent);
  form_.cxProgressBar1->setVisible(percent > 0);
  if (percent <= 0) form_.LabelPackets->hide();
}

void FormLink::packets(int zone, int sent, int total) {
  form_.LabelPackets->setCaption(
      form_.text(Phrase(app_text::kPacketProgress).with("zone", zone + 1).with("sent", sent).with("total", total)));
  form_.LabelPackets->show();
}
void FormLink::portHeld(bool held) { form_.Shape1->setBrushColor(held ? clRed : clWhite); }

void FormLink::enable(Control control, bool on) {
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
      // The zone being sent is encoded as its packets go out: nothing that
      // clears, opens over or converts the pattern acts until the exchange ends.
      for (TControl* c : {static_cast<TControl*>(form_.BitBtn3), static_cast<TControl*>(form_.BitBtn4),
                          static_cast<TControl*>(form_.BitBtn9), static_cast<TControl*>(form_.BitBtn10),
                          static_cast<TControl*>(form_.ComboBox6)})
        c->setEnabled(on);
      form_.ComboBox4->setEnabled(on && !controllerProfile(form_.ComboBox6->itemIndex()).fixedLampCount);
      break;
  }
}

void FormLink::logCleared() { form_.Memo1->clearLines(); }
void FormLink::logLine(const std::string& line) { form_.Memo1->addLine(line); }
void FormLink::answerHex(const std::string& hex) { form_.Label6->setCaption(hex); }

void FormLink::addressRead(const WirelessAddress& address) {
  TComboBox* const boxes[] = {form_.add1, form_.add2, form_.add3, form_.add4, form_.add5};
  for (std::size_t i = 0; i < address.size(); ++i) boxes[i]->setText(std::to_string(address[i]));
}

void FormLink::packetSizeAnnounced(int size) { form_.project.blockSize = size; }

void FormLink::controllerIsModel(int model) {
  form_.ComboBox6->setItemIndex(model);
  form_.ApplyProfile();
  form_.SetupZoneGrid();
}

void FormLink::writeFailed(const Phrase& text) { form_.showInfo(text); }

void FormLink::ended(ExchangeOutcome outcome, const Phrase& text) {
  form_.linkMode = ConnectPurpose::Upload;
  lastOutcome = outcome;
  // The endings the user must acknowledge; the others stand in the status line.
  switch (outcome) {
    case ExchangeOutcome::NoConnection:
    case ExchangeOutcome::NoImage:
    case ExchangeOutcome::PortError:
    case ExchangeOutcome::PortNotOpened:
      form_.showInfo(text);
      break;
    default:
      break;
  }
}

}  // namespace hl
