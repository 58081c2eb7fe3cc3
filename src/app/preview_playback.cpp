// The preview button and its timer: the lamps on Panel1 play the zone shown,
// following its cells and times as they are at each tick.
#include <algorithm>

#include "app/form2.h"
#include "app/language_texts.h"
#include "app/working_layout.h"
#include "editor/preview_render.h"
#include "formats/pattern_image.h"

namespace hl {
namespace {

constexpr int kPanelTop = 137;
constexpr int kPanelHeightMargin = 185;
// The window's own caption of the preview button while the preview plays.
constexpr const char* kOwnStopCaption = "停止";

}  // namespace

void TForm2::BitBtn1Click(TObject*) {
  // Stopping reads no box: whatever the boxes hold, a press stops.
  if (Timer3->enabled()) {
    Timer3->setEnabled(false);
    stopMusic();
    Panel1->hide();
    showPreviewButtonCaption();
    return;
  }
  // The lamp count in force, which the lamps were laid out for; the lamp
  // count box may hold a number the grid set-up refused.
  restartPreview(preview, lastUsedFrame(project, editor.zone, project.pattern.lampCount));
  if (preview.lastFrame < 0) return;
  readPreviewBackground(*this);
  startMusic();
  Timer3->setEnabled(true);
  showPreviewButtonCaption();
  Panel1->setTop(kPanelTop);
  Panel1->setHeight(std::max(height() - kPanelHeightMargin, 0));
  Panel1->show();
}

void TForm2::showPreviewButtonCaption() {
  if (!languageIni) return;  // read at start-up, before any button can be pressed
  const TIniFile& texts = *languageIni;
  BitBtn1->setCaption(Timer3->enabled() ? interfaceText(texts, languageCode, kPreviewStopCaptionKey, kOwnStopCaption)
                                        : componentCaption(texts, languageCode, ownTexts, BitBtn1->name()));
}

void TForm2::Timer3Timer(TObject*) {
  if (music.on) {
    musicTick();
    return;
  }
  const int zone = editor.zone;
  const ZoneSettings& settings = project.zoneSettings(project.settingsIndexOf(zone));
  // Before the first frame the hold is that of a frame never given a time.
  const FrameTime shown = preview.frame >= 0 ? project.frameTime(zone, preview.frame) : kResetFrameTime;
  if (!previewTick(preview, shown, settings)) return;
  // Lamp j shows channel j + 1; brightness levels show as the colour of
  // their number.
  for (std::size_t j = 0; j < previewField.colours.size(); ++j)
    previewField.colours[j] = lampColour(project, zone, static_cast<int>(j), preview.frame);
  PaintBoxLamps->invalidate();
}

}  // namespace hl
