// The lamps as they hang, in the window: the layout chosen in the layout
// dialog (layout_dialog_commands.cpp) places the preview's lamps at once.
// The working pattern's layout is kept in the user's own settings folder, a
// pattern file's beside it.
#include <filesystem>
#include <string>
#include <system_error>

#include "app/app_texts.h"
#include "app/form2.h"
#include "app/working_layout.h"
#include "app/working_tracks.h"
#include "layout/layout_file.h"
#include "layout/printed_grid.h"
#include "platform/paths.h"

namespace hl {
namespace {

// File name of the working layout, which workingLayoutPath joins onto the user's configuration
// folder.
constexpr const char* kWorkingLayoutName = "working.layout.json";

// Fails the build when LayoutPlan's count of alternatives differs from the count of kind captions.
// useLampLayout looks up a caption with plan().index(), so the two must grow together.
static_assert(std::variant_size_v<LayoutPlan> == app_text::kLayoutKinds.size(), "a caption for every kind of layout");

}  // namespace

// An empty string when the environment has no user configuration folder. Callers take the empty
// path to mean that no working layout is kept or read.
std::string workingLayoutPath(const TForm2& form) {
  const std::string& folder = form.environment.userConfigDir;
  return folder.empty() ? std::string() : joinPath(folder, kWorkingLayoutName);
}

// Returns an empty string on success, or when there is no folder to keep the layout in. Otherwise
// it returns the failure text: the directory error's message, or whatever writeLayoutFile returns.
// create_directories reports through ec here instead of throwing.
std::string keepWorkingLayout(const TForm2& form, const Layout& layout) {
  const std::string path = workingLayoutPath(form);
  if (path.empty()) return {};  // no settings folder of the user's: nothing is kept
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (ec) return ec.message();
  return writeLayoutFile(path, layout);
}

// The preview look and the tracks are read from the working sidecar first. A missing path, or one
// whose existence cannot be checked, leaves lampLayout as it was. A refused file is reported on
// the status line and also leaves lampLayout unchanged.
void readWorkingLayout(TForm2& form) {
  readPreviewLookFrom(form, workingSidecarPath(form), Saying::OnTheStatusLine);
  readTracksFrom(form, workingSidecarPath(form), Saying::OnTheStatusLine);
  const std::string path = workingLayoutPath(form);
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return;
  LayoutResult read = readLayoutFile(path);
  if (read.ok()) form.lampLayout = std::move(read.layout);
  else form.showStatus(Phrase(app_text::kLayoutRefused).with("path", path).with("reason", read.problem));
}

// Each part read from the pattern's sidecar is also kept as the working copy, so the next start
// shows the same. Problems here are shown in a box, not on the status line.
void readLayoutBeside(TForm2& form, const std::string& patternPath) {
  if (readPreviewLookFrom(form, sidecarPath(patternPath), Saying::InABox)) keepWorkingPreviewLook(form);
  if (readTracksFrom(form, sidecarPath(patternPath), Saying::InABox)) keepWorkingTracks(form);
  SidecarLayoutRead read = readSidecarLayout(patternPath);
  if (read.status == SidecarLayoutRead::Status::Refused) {
    form.showInfo(Phrase(app_text::kLayoutRefused).with("path", sidecarPath(patternPath)).with("reason", read.problem));
    return;
  }
  // Any status other than Ok or Refused returns here quietly.
  if (read.status != SidecarLayoutRead::Status::Ok) return;  // the layout in use stays
  form.useLampLayout(std::move(read.layout));
  keepWorkingLayout(form, *form.lampLayout);
}

// Writes nothing and returns "" when no layout is in use, the look equals a default PreviewLook
// and no track is loaded. Otherwise the sidecar gets a null layout pointer when there is no
// layout.
std::string writeLayoutBeside(const TForm2& form, const std::string& patternPath) {
  const PreviewLook look = previewLookOf(form);
  if (!form.lampLayout && look == PreviewLook{} && form.zoneTracks.empty()) return {};
  return writeSidecar(patternPath, form.lampLayout ? &*form.lampLayout : nullptr, look, form.trackPaths());
}

// True only when a layout is in use and its plan holds an alternative other than LinePlan.
bool TForm2::layoutPlacesLamps() const {
  return lampLayout && !std::holds_alternative<LinePlan>(lampLayout->plan());
}

// Without a layout, the lamps fall into rows of lampsPerRow, lampCount in all.
LampGeometry TForm2::lampGeometryInUse(int lampCount, int lampsPerRow) const {
  return lampLayout ? lampGeometry(*lampLayout) : LampGeometry::rows(lampCount, lampsPerRow);
}

// Also takes std::nullopt, which drops the layout. The preview is then laid out again with no
// status message. The zoom is reset before the lamps are laid out.
void TForm2::useLampLayout(std::optional<Layout> layout) {
  lampLayout = std::move(layout);
  resetPreviewZoom(previewView);  // a new shape is seen whole first
  LayoutPreviewLamps(previewLampCount(), project.pattern.previewWidth);
  if (lampLayout)
    showStatus(Phrase(app_text::kLayoutInUse)
                   .withPhrase("kind", Phrase(app_text::kLayoutKinds.at(lampLayout->plan().index())))
                   .with("lamps", lampLayout->lampCount()));
}

// Unlike readLayoutBeside, a failure to keep the working copy is reported on the status line with
// its path.
void applyChosenLayout(TForm2& form, Layout layout) {
  form.useLampLayout(std::move(layout));
  if (const std::string failure = keepWorkingLayout(form, *form.lampLayout); !failure.empty())
    form.showStatus(Phrase(app_text::kCannotWriteFile).with("path", workingLayoutPath(form)).with("reason", failure));
}

}  // namespace hl
