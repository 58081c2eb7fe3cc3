/*
 * Turns the result of reading a picture file, and the outcome of a picture import, into text for
 * the user in two forms: a Phrase built from editor_text ids with named values, and a fixed
 * English string. Each pair switches on the same failure or problem, and any failure gets its own
 * message. A read that worked gives empty text. An import that worked reports the frames and
 * channels imported and, where counts were cut, how many and after which frame or channel.
 * describePictureImport renders the phrase through ownText.
 */
#include "editor/picture_import_text.h"

#include "editor/editor_texts.h"

namespace hl {

using std::to_string;

Phrase pictureReadPhrase(const PictureRead& read, const std::string& path) {
  using namespace editor_text;
  switch (read.failure) {
    case PictureRead::Failure::Missing:
      return Phrase(kPictureMissing).with("path", path);
    case PictureRead::Failure::Unreadable:
      // The detail is quoted only when the reader supplied one; otherwise the plain unreadable
      // wording is used.
      if (read.detail.empty()) return Phrase(kPictureUnreadable).with("path", path);
      return Phrase(kPictureUnreadableDetail).with("path", path).with("detail", read.detail);
    case PictureRead::Failure::TooLarge:
      return Phrase(kPictureTooLarge).with("path", path);
    case PictureRead::Failure::None:
      break;
  }
  // Reached for Failure::None: a read that worked has nothing to report.
  return verbatim("");
}

std::string describePictureReadEnglish(const PictureRead& read, const std::string& path) {
  switch (read.failure) {
    case PictureRead::Failure::Missing:
      return path + ": no such file";
    case PictureRead::Failure::Unreadable:
      return path + ": cannot read the picture" + (read.detail.empty() ? "" : " (" + read.detail + ")");
    case PictureRead::Failure::TooLarge:
      return path + ": the picture is too large to import";
    case PictureRead::Failure::None:
      break;
  }
  return {};
}

Phrase pictureImportPhrase(const PictureImportOutcome& o) {
  using namespace editor_text;
  switch (o.problem) {
    case PictureProblem::Empty:
      return kPictureEmpty;
    case PictureProblem::Malformed:
      return kPictureMalformed;
    case PictureProblem::NoRoom:
      // NoRoom uses the start-outside-zone wording, since the first cell to write lies outside the
      // zone.
      return kStartOutsideZone;
    case PictureProblem::None:
      break;
  }
  // What was imported, then what was cut of the frames and of the channels.
  Phrase text(TextId{"", "{imported}{frames}{channels}"});
  text.withPhrase("imported", Phrase(kImported).with("frames", o.frames).with("channels", o.channels));
  // lastFrame and lastChannel are the numbers after which the cut begins, as the outcome reports
  // them.
  if (o.framesCut > 0) text.withPhrase("frames", Phrase(kFramesCut).with("last", o.lastFrame).with("cut", o.framesCut));
  if (o.channelsCut > 0)
    text.withPhrase("channels", Phrase(kChannelsCut).with("last", o.lastChannel).with("cut", o.channelsCut));
  return text;
}

std::string describePictureImport(const PictureImportOutcome& outcome) { return ownText(pictureImportPhrase(outcome)); }

std::string describePictureImportEnglish(const PictureImportOutcome& o) {
  switch (o.problem) {
    case PictureProblem::Empty:
      return "the picture is empty; nothing imported";
    case PictureProblem::Malformed:
      return "the picture's pixel data is incomplete; nothing imported";
    case PictureProblem::NoRoom:
      return "the first cell lies outside the zone's channels and frames; nothing imported";
    case PictureProblem::None:
      break;
  }
  // For example, frames 4, channels 12, channelsCut 2 and lastChannel 12 give "imported 4 frames x
  // 12 channels; cut 2 channels after channel 12".
  std::string text = "imported " + to_string(o.frames) + " frames x " + to_string(o.channels) + " channels";
  if (o.framesCut > 0)
    text += "; cut " + to_string(o.framesCut) + " frames after frame " + to_string(o.lastFrame);
  if (o.channelsCut > 0)
    text += "; cut " + to_string(o.channelsCut) + " channels after channel " + to_string(o.lastChannel);
  return text;
}

}  // namespace hl
