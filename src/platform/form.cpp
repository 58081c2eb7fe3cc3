/*
 * Builds a top-level window that registers itself with the Application on construction and
 * unregisters on destruction. Each user* method runs the matching event handler inside app_.guard,
 * then acts on what the handler left in its reference arguments.
 */
#include "platform/form.h"

namespace hl {

TForm::TForm(Application& app, std::string name) : TWinControl(nullptr, std::move(name)), app_(app) {
  handle_ = app_.registerWindow(this);
}

TForm::~TForm() { app_.unregisterWindow(handle_); }

void TForm::doCreate() {
  app_.guard([this] {
    if (OnCreate) OnCreate(this);
  });
}

bool TForm::userResize(int newClientWidth, int newClientHeight) {
  // Handlers see the whole window size, not the client size: a client of 800 by 600 reaches
  // OnCanResize as 816 by 639.
  int w = newClientWidth + kFrameWidth, h = newClientHeight + kFrameHeight;
  bool allowed = true;
  app_.guard([&] {
    if (OnCanResize) OnCanResize(this, w, h, allowed);
  });
  if (allowed) setBounds(left(), top(), w, h);
  return allowed;
}

bool TForm::userShortCut(TShortCut shortCut) {
  bool handled = false;
  app_.guard([&] {
    if (OnShortCut) OnShortCut(shortCut, handled);
  });
  return handled;
}

bool TForm::userClose() {
  // With no OnClose handler the action stays caFree, so the window closes and the program
  // terminates.
  TCloseAction action = TCloseAction::caFree;
  app_.guard([&] {
    if (OnClose) OnClose(this, action);
  });
  // Only freeing or hiding the main window ends the program.
  if (action == TCloseAction::caNone || action == TCloseAction::caMinimize) return false;
  closed_ = true;
  app_.Terminate();
  return true;
}

void TForm::dispatchMessage(Message& message) { defaultHandler(message); }

void TForm::defaultHandler(Message&) {}

}  // namespace hl
