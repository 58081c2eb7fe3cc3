/*
 * Chooses the text for each problem and fills in its fields, and sorts the errno of a failed
 * serial-port open into one of the port problems.
 */
#include "model/problem_messages.h"

#include <cerrno>

#include "model/model_texts.h"

namespace hl {

Phrase problemMessage(ProblemMessage message, std::string_view path, std::string_view menu) {
  using namespace model_text;
  // Starting at the generic open failure gives a value outside the listed cases a message too.
  const TextId* id = &kPortNotOpened;
  switch (message) {
    case ProblemMessage::PortNotThere: id = &kPortNotThere; break;
    case ProblemMessage::PortNotAllowed: id = &kPortNotAllowed; break;
    case ProblemMessage::PortBusy: id = &kPortBusy; break;
    case ProblemMessage::PortNotSerial: id = &kPortNotSerial; break;
    case ProblemMessage::PortNotOpened: id = &kPortNotOpened; break;
    case ProblemMessage::NotAPatternFile: id = &kNotAPatternFile; break;
    case ProblemMessage::WorkbookNotPattern: id = &kWorkbookNotPattern; break;
    case ProblemMessage::PictureNotPattern: id = &kPictureNotPattern; break;
  }
  // Both fields are always filled; when the caller passes nothing, they are empty strings.
  return Phrase(*id).with("path", std::string(path)).with("menu", std::string(menu));
}
ProblemMessage portOpenProblem(int errorCode) {
  switch (errorCode) {
    case ENOENT:
    case ENXIO:  // a device node whose device has gone
      return ProblemMessage::PortNotThere;
    case EACCES:
    case EPERM:
      return ProblemMessage::PortNotAllowed;
    case EBUSY:
      return ProblemMessage::PortBusy;
    // The path exists but names no device or goes through a non-directory, so it cannot be a
    // serial port.
    case ENODEV:
    case ENOTDIR:
      return ProblemMessage::PortNotSerial;
    default:
      return ProblemMessage::PortNotOpened;
  }
}

}  // namespace hl
