#pragma once
// The phase of an exchange with the controller, and which answers each phase
// accepts. An answer its phase does not accept changes nothing: no status
// text, nothing sent, no timer; it is only written to the log.
//
//   phase              entered by                          accepts        and then
//   Idle               start-up; the close timer           -
//   Preparing          a send, settings send or address    -              (the image is made, the port opened)
//                      command
//   Connecting         the upload or address start         8F, 7E hi lo   erase (upload) / read or burn (address)
//                      (connect command every 800 ms)      FF AF FE 55    end with the failure
//   Erasing            the erase command sent              3C             packet 0 -> Streaming
//                                                          FF AF FE 55    end with the failure
//   Streaming          a packet sent                       AA             next packet, or the end command -> Ending
//                                                          FF AF FE 55    end with the failure
//   Ending             the end command sent                DD             next zone, or end with "Send OK !"
//                                                          FF AF FE 55    end with the failure
//   SettingsHandshake  a settings send (handshake          EB, E1         the trigger (EB) or zone-mode (E1)
//                      every 300 ms)                                      frame -> SettingsFrameSent
//   SettingsFrameSent  the settings frame sent             DD             end with "Send OK !"
//   AddressRead        the read-address command sent       x BB 05 .. 55  show the address, end
//                                                          FF AF FE 55    end with the failure
//   AddressBurn        the burn-address frame sent         2D             end
//                                                          FF AF FE 55    end with the failure
//   Closing            any end                             -              the close timer closes the port -> Idle
//
// A new exchange may begin only in Idle or Closing.
#include <cstdint>

namespace hl {

enum class LinkPhase {
  Idle,
  Preparing,
  Connecting,
  Erasing,
  Streaming,
  Ending,
  SettingsHandshake,
  SettingsFrameSent,
  AddressRead,
  AddressBurn,
  Closing,
};

const char* phaseName(LinkPhase phase);

// True while an exchange runs: from a send until its end.
inline bool isRunning(LinkPhase phase) { return phase != LinkPhase::Idle && phase != LinkPhase::Closing; }

// True where the answer watchdog bounds the wait for the controller.
bool isWatched(LinkPhase phase);

// What the controller's connect answer leads to.
enum class ConnectPurpose { Upload, ReadAddress, BurnAddress };

// How an exchange ended.
enum class ExchangeOutcome {
  Ok,                  // sent, or the address read or burned
  SendFailed,          // the controller fell silent
  NoConnection,        // no answer to any connect or handshake attempt
  ReceptionFailed,     // the controller reports the data not received
  VerificationFailed,  // ... not verified
  StorageFailed,       // ... not stored
  WrongModel,          // the controller is another model than the one chosen
  DeviceLost,          // the serial device went away
  PortError,           // a write to the port failed
  PortNotOpened,       // the port did not open
  NoImage,             // the zone's upload image could not be made
  BadBlockSize,        // the controller announced a packet size that does not fit
};

// The panel whose send started a settings handshake.
enum class SettingsPanel { Trigger, ZoneMode };

}  // namespace hl
