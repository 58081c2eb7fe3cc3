#pragma once
// What a controller exchange tells the one who started it: the status texts
// (ids of link_texts.h, so the window and the command line say the same
// words), the progress, the log, the controller's answers and how the
// exchange ended. The exchange only reports; the listener decides what to
// show. Every call comes on the thread that runs the application's messages.
#include <string>

#include "link/frames.h"
#include "link/link_phase.h"
#include "model/wording.h"

namespace hl {

class ExchangeListener {
 public:
  // What the exchange asks to be locked while it runs and freed after.
  enum class Control {
    AllZonesButton,      // the all-zones send
    ZoneButton,          // the current-zone send
    PortList,
    EditingPanels,       // what edits the pattern being sent
    SettingsSendButton,  // the trigger settings' send
    ZoneModeSendButton,  // the zone-mode settings' send
  };

  virtual ~ExchangeListener() = default;

  virtual void status(const Phrase& text) = 0;
  // A text to add after the status shown, behind a space.
  virtual void statusAppended(const Phrase& text) = 0;
  // The upload of a zone (0-based) begins.
  virtual void zoneStarted(int /*zone*/) {}
  // The share of the exchange done, 1..100; 0 when it is over.
  virtual void progress(int /*percent*/) {}
  // How many of the packets of the zone's image have gone out.
  virtual void packets(int /*zone*/, int /*sent*/, int /*total*/) {}
  virtual void portHeld(bool /*held*/) {}
  virtual void enable(Control /*control*/, bool /*on*/) {}
  virtual void logCleared() {}
  virtual void logLine(const std::string& /*line*/) {}
  // An answer as hexadecimal digits, "" before the next zone's.
  virtual void answerHex(const std::string& /*hex*/) {}
  virtual void addressRead(const WirelessAddress& /*address*/) {}
  // The controller announced its packet size; later uploads use it.
  virtual void packetSizeAnnounced(int /*size*/) {}
  // The controller is this model, not the one the request named.
  virtual void controllerIsModel(int /*model*/) {}
  // A write failed while an upload goes on: the user must hear of it now.
  // The exchange then ends on the controller's silence.
  virtual void writeFailed(const Phrase& /*text*/) {}
  // The exchange is over, after every other call of its end; text is the
  // outcome in words, as the status line got it.
  virtual void ended(ExchangeOutcome outcome, const Phrase& text) = 0;
};

}  // namespace hl
