/*
 * Gives each link phase a short English name, and tells in which phases the answer watchdog bounds
 * the wait for the controller.
 */
#include "link/link_phase.h"

namespace hl {

const char* phaseName(LinkPhase phase) {
  switch (phase) {
    case LinkPhase::Idle: return "idle";
    case LinkPhase::Preparing: return "preparing";
    case LinkPhase::Connecting: return "connecting";
    case LinkPhase::Erasing: return "erasing";
    case LinkPhase::Streaming: return "streaming";
    case LinkPhase::Ending: return "ending";
    case LinkPhase::SettingsHandshake: return "settings handshake";
    case LinkPhase::SettingsFrameSent: return "settings frame sent";
    case LinkPhase::AddressRead: return "address read";
    case LinkPhase::AddressBurn: return "address burn";
    case LinkPhase::Closing: return "closing";
  }
  // Reached only for a value outside the enumerators, since every listed phase returns above.
  return "?";
}

// The watched phases each follow a frame the controller must answer once; Connecting and
// SettingsHandshake are left out because their own timers resend every 800 ms and 300 ms.
bool isWatched(LinkPhase phase) {
  switch (phase) {
    case LinkPhase::Erasing:
    case LinkPhase::Streaming:
    case LinkPhase::Ending:
    case LinkPhase::SettingsFrameSent:
    case LinkPhase::AddressRead:
    case LinkPhase::AddressBurn:
      return true;
    default:
      return false;
  }
}

}  // namespace hl
