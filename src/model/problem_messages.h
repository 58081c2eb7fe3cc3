#pragma once
// Messages that tell the user what went wrong and what to do about it, in
// the interface language. One table holds every language's text, so that
// the texts can later move into the language file by their id.
#include <string>
#include <string_view>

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

// The message in the language named by languageCode ("ChineseGB",
// "ChineseBIG5", any case; anything else is English), with {path} replaced
// by path and {menu} by menu (a caption, shown in quotes).
std::string problemMessage(ProblemMessage message, std::string_view languageCode, std::string_view path = {},
                           std::string_view menu = {});

// The message for a serial device that failed to open with this errno.
ProblemMessage portOpenProblem(int errorCode);

}  // namespace hl
