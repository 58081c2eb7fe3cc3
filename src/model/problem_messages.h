#pragma once
// Messages that tell the user what went wrong and what to do about it.
#include <string>
#include <string_view>

#include "model/wording.h"

namespace hl {

enum class ProblemMessage {
  PortNotThere,        // the serial device does not exist (unplugged)
  PortNotAllowed,      // the user may not open serial devices
  PortBusy,            // another program holds the device
  PortNotSerial,       // the path exists but is no serial device
  PortNotOpened,       // any other reason
  NotAPatternFile,     // a file opened as a pattern that is none
  WorkbookNotPattern,  // ... and is a workbook
  PictureNotPattern,   // ... and is a picture
};

// The message with its fields: {path} the file or port, {menu} the caption
// of the menu item that imports such a file (shown in quotes).
Phrase problemMessage(ProblemMessage message, std::string_view path = {}, std::string_view menu = {});

// The message for a serial device that failed to open with this errno.
ProblemMessage portOpenProblem(int errorCode);

}  // namespace hl
