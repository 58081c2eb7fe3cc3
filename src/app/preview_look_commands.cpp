// The preview's look (the picture behind the lamps, its opacity, the boost)
// kept with the work: for the working pattern in the user's settings
// folder, for a pattern file in the sidecar beside it.
#include "app/app_texts.h"
#include "app/form2.h"
#include "app/working_layout.h"
#include "editor/picture_import_text.h"
#include "platform/paths.h"

namespace hl {
namespace {

constexpr const char* kWorkingSidecarName = "working.hueloom.json";

}  // namespace

std::string workingSidecarPath(const TForm2& form) {
  const std::string& folder = form.environment.userConfigDir;
  return folder.empty() ? std::string() : joinPath(folder, kWorkingSidecarName);
}

PreviewLook previewLookOf(const TForm2& form) {
  return {form.previewField.backgroundPath, form.previewView.backgroundOpacity, form.previewView.boost};
}

void usePreviewLook(TForm2& form, const PreviewLook& look) {
  if (look.background != form.previewField.backgroundPath) form.previewField.background.reset();
  form.previewField.backgroundPath = look.background;
  form.previewView.backgroundOpacity = look.opacity;
  form.previewView.boost = look.boost;
  form.PaintBoxLamps->invalidate();
}

void keepWorkingPreviewLook(TForm2& form) {
  const std::string path = workingSidecarPath(form);
  if (path.empty()) return;  // no settings folder of the user's: nothing is kept
  if (const std::string failure = writePreviewLook(path, previewLookOf(form)); !failure.empty())
    form.showStatus(Phrase(app_text::kCannotWriteFile).with("path", path).with("reason", failure));
}

bool readPreviewLookFrom(TForm2& form, const std::string& sidecarFile, Saying saying) {
  const PreviewLookRead read = readPreviewLook(sidecarFile);
  if (read.status == PreviewLookRead::Status::Refused) {
    const Phrase refused = Phrase(app_text::kPreviewLookRefused).with("path", sidecarFile).with("reason", read.problem);
    if (saying == Saying::InABox) form.showInfo(refused);
    else form.showStatus(refused);
  }
  if (read.status != PreviewLookRead::Status::Ok) return false;
  usePreviewLook(form, read.look);
  return true;
}

void readPreviewBackground(TForm2& form) {
  LampField& field = form.previewField;
  if (field.backgroundPath.empty() || field.background || !form.readPicture) return;
  PictureRead read = form.readPicture(field.backgroundPath);
  if (read.failure != PictureRead::Failure::None || read.picture.frames.empty()) {
    // The path stays kept: the picture may be back (a drive mounted) next time.
    form.showStatus(pictureReadPhrase(read, field.backgroundPath));
    return;
  }
  field.background = std::move(read.picture.frames.front());
  form.PaintBoxLamps->invalidate();
}

}  // namespace hl
