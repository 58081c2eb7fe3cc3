/*
 * Stands in for the user in dialogs. Each dialog is recorded in shown_ and then answered from a
 * queue of scripted answers, taken front first. An empty queue acts as a cancel, except for
 * message boxes, which then give the default for their buttons. Every dialog calls runWhileOpen
 * after it is recorded and before it is answered.
 */
#include "platform/scripted_dialog_host.h"

namespace hl {

std::vector<ScriptedDialogHost::Shown> ScriptedDialogHost::shownOf(Kind kind) const {
  std::vector<Shown> out;
  for (const Shown& s : shown_)
    if (s.kind == kind) out.push_back(s);
  return out;
}

int ScriptedDialogHost::messageBox(const std::string& text, const std::string& caption, unsigned flags) {
  shown_.push_back({Kind::MessageBox, text, caption, flags, {}, {}, {}, {}});
  runWhileOpen();
  if (!boxAnswers_.empty()) {
    const int answer = boxAnswers_.front();
    boxAnswers_.pop_front();
    return answer;
  }
  const unsigned buttons = flags & MB_BUTTONMASK;
  // Without a scripted answer, a Yes/No box answers IDYES and any other box answers IDOK.
  return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

void ScriptedDialogHost::showException(const std::string& title, const std::string& message) {
  shown_.push_back({Kind::Exception, message, title, 0, {}, {}, {}, {}});
  runWhileOpen();
}

bool ScriptedDialogHost::executeColorDialog(ColorDialogRequest& request) {
  shown_.push_back({Kind::ColorDialog, "", "", 0, {}, request, {}, {}});
  runWhileOpen();
  if (colors_.empty()) return false;
  const auto answer = colors_.front();
  colors_.pop_front();
  // A queued nullopt is a cancel, which leaves the request as it was.
  if (!answer) return false;
  request.color = *answer;
  return true;
}

bool ScriptedDialogHost::answerFile(std::deque<std::optional<std::string>>& queue, FileDialogRequest& request) {
  runWhileOpen();
  if (queue.empty()) return false;
  const auto answer = queue.front();
  queue.pop_front();
  if (!answer) return false;
  request.fileName = *answer;
  return true;
}

bool ScriptedDialogHost::executeOpenDialog(FileDialogRequest& request) {
  shown_.push_back({Kind::OpenDialog, request.fileName, request.title, 0, request, {}, {}, {}});
  return answerFile(openFiles_, request);
}

bool ScriptedDialogHost::executeSaveDialog(FileDialogRequest& request) {
  shown_.push_back({Kind::SaveDialog, request.fileName, request.title, 0, request, {}, {}, {}});
  return answerFile(saveFiles_, request);
}

bool ScriptedDialogHost::executeLayoutDialog(LayoutDialogRequest& request) {
  shown_.push_back({Kind::LayoutDialog, "", request.texts.title, 0, {}, {}, request, {}});
  runWhileOpen();
  if (layoutScripts_.empty()) return false;
  const LayoutDialogScript script = std::move(layoutScripts_.front());
  layoutScripts_.pop_front();
  const LayoutFields opened = request.fields;
  // Any area will do: whether a plan is refused does not depend on its size.
  if (script(request) && request.draw(request.fields, 100, 100).problem.empty()) return true;
  // A refusal restores the fields the dialog opened with, as a cancel would.
  request.fields = opened;
  return false;
}

bool ScriptedDialogHost::executeEffectDialog(EffectDialogRequest& request) {
  shown_.push_back({Kind::EffectDialog, "", request.texts.title, 0, {}, {}, {}, request});
  runWhileOpen();
  if (effectScripts_.empty()) return false;
  const EffectDialogScript script = std::move(effectScripts_.front());
  effectScripts_.pop_front();
  const EffectChoice opened = request.choice;
  // An empty result from prepare means acceptance; otherwise the choice goes back to what it was
  // when the dialog opened.
  if (script(request) && request.prepare(request.choice).empty()) return true;
  request.choice = opened;
  return false;
}

}  // namespace hl
