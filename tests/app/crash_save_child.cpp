// The saving process the crash-safety run kills: starts the window on a
// folder, fills zone 1 with the variant's pattern, says "saving" on stdout,
// then saves all zones to pattern.Aled with the window's button, closes the
// window (Config.ini and the working pattern), and says how long that took.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/entry.h"
#include "app/form2.h"
#include "platform/scripted_dialog_host.h"
#include "platform/toolkit.h"

using namespace hl;

namespace {

constexpr int kFrames = 3000;

// Variant 0 and 1 differ in every painted cell and in the lamp count, so
// each file they write differs.
void fill(TForm2& form, int variant) {
  form.ComboBox4->userSelect(variant == 0 ? 255 : 511);
  const int lamps = variant == 0 ? 256 : 512;
  for (int frame = 0; frame < kFrames; ++frame)
    for (int lamp = 0; lamp < lamps; lamp += 3)
      setGridCell(form.project, 0, 3 + lamp, 2 + frame, static_cast<CellColor>(0x010203 * (variant + 1) + frame + lamp));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: crash_save_child FOLDER VARIANT\n");
    return 2;
  }
  const std::string folder = argv[1];
  VirtualClock clock;
  ScriptedDialogHost dialogs;
  Application app{clock, dialogs};
  prepareApplication(app);
  auto form = createMainForm(app, FormEnvironment{folder, folder, "", ""});
  fill(*form, std::atoi(argv[2]));
  std::printf("saving\n");
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  dialogs.queueSaveFile(folder + "/pattern.Aled");
  form->BitBtn6->userClick();
  if (!form->userClose()) return 3;
  const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
  std::printf("saved %.3f\n", took.count());
  using Kind = ScriptedDialogHost::Kind;
  return dialogs.shownOf(Kind::MessageBox).empty() && dialogs.shownOf(Kind::Exception).empty() ? 0 : 5;
}
