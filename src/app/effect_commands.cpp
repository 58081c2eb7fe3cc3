// "效果…" on the grid's menu: the effect dialog opens on the selected block
// (the dragged block, or the cell right-clicked), plays the clip over its
// lamps as the choice changes, and on OK bakes it into the block as one
// undo step. The dialog itself is the front-end's; the request's callbacks
// check the choice and render the strip with the effects library.
#include <memory>
#include <optional>

#include "app/effect_choice.h"
#include "app/effect_dialog_texts.h"
#include "app/form2.h"
#include "app/grid_edit.h"
#include "editor/effect_bake.h"
#include "editor/effect_preview.h"
#include "editor/grid_map.h"
#include "platform/application.h"
#include "platform/dialog_host.h"

namespace hl {
namespace {

// The lamps and frames of the block the grid outlines, inside the zone's
// lamps and frames; none when nothing of it is.
std::optional<EffectBlock> selectedEffectBlock(const TForm2& f) {
  const auto cells = outlinedBlock(f.editor.selection, *f.StringGrid1, f.dragStartPoint, f.dragEndPoint,
                                   f.editor.anchorCell);
  if (!cells) return std::nullopt;
  const int lastLamp = std::min(f.project.pattern.lampCount, kStoreLamps) - 1;
  const int lastFrame = std::min(f.project.maxFrames, kStoreFrames) - 1;
  EffectBlock block{.lamp0 = std::max(lampOfRow(cells->firstRow), 0),
                    .lamp1 = std::min(lampOfRow(cells->lastRow), lastLamp),
                    .frame0 = std::max(frameIndexOfColumn(cells->firstColumn), 0),
                    .frame1 = std::min(frameIndexOfColumn(cells->lastColumn), lastFrame)};
  return blockInStore(block) ? std::optional(block) : std::nullopt;
}

EffectDialogTexts effectDialogTexts(const TForm2& form, const EffectBlock& block) {
  namespace t = effect_dialog_text;
  EffectDialogTexts texts{
      .title = form.text(Phrase(t::kTitle).with("channels", block.lamps()).with("frames", block.frames())),
      .effect = form.text(t::kEffect),
      .blend = form.text(t::kBlend),
      .timing = form.text(t::kTiming),
      .keepTimes = form.text(t::kKeepTimes),
      .stepTimes = form.text(t::kStepTimes),
      .seed = form.text(t::kSeed),
      .rampTo = form.text(t::kRampTo),
      .ok = form.text(t::kOk),
      .cancel = form.text(t::kCancel),
      .blends = {},
  };
  for (const TextId& blend : t::kBlends) texts.blends.push_back(form.text(blend));
  return texts;
}

}  // namespace

void TForm2::Effects1Click(TObject*) {
  const std::optional<EffectBlock> block = selectedEffectBlock(*this);
  if (!block) {
    showInfo(effect_dialog_text::kNeedsBlock);
    return;
  }
  const Layout* layout = lampLayout ? &*lampLayout : nullptr;
  auto preview = std::make_shared<EffectPreview>(project, editor.zone, *block, layout);
  EffectDialogRequest request;
  request.texts = effectDialogTexts(*this, *block);
  request.effects = effectInfos(wordings);
  request.choice = effectChoiceToOpen(effectChoice);
  request.lamps = block->lamps();
  request.frames = block->frames();
  request.prepare = [this, preview](const EffectChoice& choice) {
    fx::Clip clip;
    if (const auto problem = clipOfChoice(choice, clip)) return text(*problem);
    preview->setClip(std::move(clip), stepOfChoice(choice));
    return std::string();
  };
  request.render = [preview](double playMs, EffectStripPicture& picture) {
    double untilNext = 0;
    preview->render(preview->frameAt(playMs, untilNext), picture);
    return untilNext;
  };
  if (!application().dialogs().executeEffectDialog(request)) return;
  fx::Clip clip;
  if (clipOfChoice(request.choice, clip)) return;  // the dialog accepts only a choice that makes a clip
  effectChoice = request.choice;
  const GridEdit edit{*this};
  bakeClip(project, editor.zone,
           EffectBake{.clip = std::move(clip), .block = *block, .stepMs = stepOfChoice(request.choice), .layout = layout});
}

}  // namespace hl
