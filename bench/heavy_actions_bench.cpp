// The heavy user actions on the headless window with the largest zone
// loaded: model 4, 1024 lamps, every cell of the 20001 frames lit in colours
// that change from cell to cell. Each benchmark times one action through the
// control a user works (its undo step included); putting the window back
// (undo, forgetting the history) happens outside the timed stretch. Run a
// Release build on its own:
//   build/bench/heavy_actions_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/form2.h"
#include "app/settings_glue.h"
#include "editor/copy_buffer.h"
#include "editor/grid_map.h"
#include "platform/scripted_dialog_host.h"
#include "platform/toolkit.h"

namespace {

using hl::ScriptedDialogHost;
using Kind = ScriptedDialogHost::Kind;

constexpr int kModel = 4;
constexpr int kLamps = 1024;
constexpr int kBlockColumns = hl::kCopyColumns;  // the largest block the copy buffer holds
constexpr int kBlockRows = hl::kCopyRows;
constexpr int kCustomCopyFrames = 5000;

constexpr hl::TPoint kFirst{hl::kFirstFrameColumn, hl::kFirstChannelRow};  // grid cell of frame 1 of channel 1

// The colour the zone is lit with, by lamp and frame.
hl::CellColor litCell(int lamp, int frame) { return ((lamp * 7919 + frame * 104729) & 0xFFFFFF) | 1; }

bool settingsWriteFailed = false;

struct HeavyWindow {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hueloom-heavy-bench-" + std::to_string(getpid()));
  hl::VirtualClock clock;
  ScriptedDialogHost dialogs;
  hl::Application app{clock, dialogs};
  std::unique_ptr<hl::TForm2> form;
  std::string openedFile = (folder / "full.Aled").string();
  std::string savedFile = (folder / "saved.Aled").string();
  hl::TRect gridBounds;

  HeavyWindow() {
    std::filesystem::create_directories(folder);
    hl::setSettingsWriteFailureExit([](int) { settingsWriteFailed = true; });
    hl::prepareApplication(app);
    form = hl::createMainForm(app, hl::FormEnvironment{folder.string(), folder.string()});
    form->ComboBox6->userSelect(kModel);
    form->ComboBox4->userSelect(kLamps - 1);
    lightShownZone();
    form->history.clear();
    gridBounds = form->StringGrid1->boundsRect();
    dialogs.queueSaveFile(openedFile);
    form->BitBtn6->userClick();
  }
  ~HeavyWindow() {
    form.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  void lightShownZone() {
    hl::Project& project = form->project;
    const int frames = project.maxFrames;
    std::vector<hl::CellColor> run(static_cast<std::size_t>(frames));
    for (int lamp = 0; lamp < kLamps; ++lamp) {
      for (int frame = 0; frame < frames; ++frame) run[static_cast<std::size_t>(frame)] = litCell(lamp, frame);
      project.writeCellRun(form->editor.zone, lamp, 0, frames, run.data());
    }
  }

  // The grid made large enough to show a whole block of the copy buffer's
  // size, so that both ends of a drag over it lie on visible cells.
  void showWholeBlock() {
    hl::TStringGrid& grid = *form->StringGrid1;
    grid.setLeftCol(kFirst.x);
    grid.setTopRow(kFirst.y);
    grid.setBounds(grid.left(), grid.top(), 100 + (kBlockColumns + 2) * (grid.defaultColWidth() + 1),
                   100 + (kBlockRows + 3) * (grid.defaultRowHeight() + 1));
  }
  void restoreGrid() {
    const hl::TRect& r = gridBounds;
    form->StringGrid1->setBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
  // The block from frame 1 of channel 1 as the last drag left it.
  void dragOverBlock() {
    showWholeBlock();
    const hl::TStringGrid& grid = *form->StringGrid1;
    auto centre = [&grid](int column, int row) {
      const hl::TRect r = grid.cellRect(column, row);
      return grid.clientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    };
    form->dragStartPoint = centre(kFirst.x, kFirst.y);
    form->dragEndPoint = centre(kFirst.x + kBlockColumns - 1, kFirst.y + kBlockRows - 1);
  }
  // The custom copy box opened at frame 1 of channel 1 for 5000 frames.
  void openCustomCopy() {
    form->editor.anchorCell = kFirst;
    form->N11->userClick();
    form->Edit17->userSetText(std::to_string(kCustomCopyFrames));
  }

  // The window's undo item, then nothing left to undo: the next round
  // starts from the full zone with an empty history.
  void undoAndForget() {
    form->N13->userClick();
    form->history.clear();
  }
  void undoBlockCommand() {
    undoAndForget();
    restoreGrid();
  }

  // The first and last cells of the zone as lit at the start.
  bool zoneIntact() const {
    const hl::Project& project = form->project;
    const int lastFrame = project.maxFrames - 1;
    const int lastLamp = kLamps - 1;
    return project.cell(0, 0, 0) == litCell(0, 0) &&
           project.cell(0, lastLamp, lastFrame) == litCell(lastLamp, lastFrame);
  }

  // The cell of zone 0 at a grid row and column.
  hl::CellColor at(int row, int column) const { return hl::gridCell(form->project, 0, row, column); }
  std::size_t boxesShown() const {
    return dialogs.shownOf(Kind::MessageBox).size() + dialogs.shownOf(Kind::Exception).size();
  }
};

HeavyWindow* sharedWindow = nullptr;  // built by the first benchmark, freed in main

HeavyWindow& window() {
  if (!sharedWindow) sharedWindow = new HeavyWindow;
  return *sharedWindow;
}

struct Action {
  const char* name;
  std::function<void(HeavyWindow&)> prepare;  // not timed
  std::function<void(HeavyWindow&)> act;      // timed: the user's action
  std::function<void(HeavyWindow&)> restore;  // not timed
  // Checked after the action, untimed: it did what the user asked.
  std::function<bool(const HeavyWindow&)> happened;
};

void runAction(benchmark::State& state, const Action& action) {
  HeavyWindow& w = window();
  for (auto _ : state) {
    state.PauseTiming();
    if (action.prepare) action.prepare(w);
    const std::size_t boxes = w.boxesShown();
    state.ResumeTiming();

    action.act(w);

    state.PauseTiming();
    if (w.boxesShown() != boxes || settingsWriteFailed) {
      state.SkipWithError("the action showed a message box");
      break;
    }
    if (action.happened && !action.happened(w)) {
      state.SkipWithError("the action did not happen");
      break;
    }
    if (action.restore) action.restore(w);
    if (!w.zoneIntact()) {
      state.SkipWithError("the zone was not put back");
      break;
    }
    state.ResumeTiming();
  }
}

bool cleared(const HeavyWindow& w) {
  return w.at(kFirst.y, kFirst.x) == 0 && w.at(kFirst.y + 500, kFirst.x + 9000) == 0;
}

const std::vector<Action>& actions() {
  static const std::vector<Action> all = {
      {"OpenAllZones",
       [](HeavyWindow& w) {
         w.form->project.setCell(0, 0, 0, 0);  // the read must bring it back
         w.dialogs.queueOpenFile(w.openedFile);
       },
       [](HeavyWindow& w) { w.form->BitBtn4->userClick(); }, [](HeavyWindow& w) { w.form->history.clear(); },
       [](const HeavyWindow& w) { return w.at(kFirst.y, kFirst.x) == litCell(0, 0) && w.form->history.canUndo(); }},
      // Model 4 shows its one zone on a single tab, so there is no other tab to
      // switch to: this runs what every change of tab runs, for the full zone.
      {"ShowZoneOnTabChange", nullptr, [](HeavyWindow& w) { w.form->TabControl1Change(w.form->TabControl1); },
       nullptr, nullptr},
      {"ClearCurrent", nullptr, [](HeavyWindow& w) { w.form->BitBtn10->userClick(); },
       [](HeavyWindow& w) { w.undoAndForget(); }, cleared},
      {"ClearAll", nullptr, [](HeavyWindow& w) { w.form->BitBtn3->userClick(); },
       [](HeavyWindow& w) { w.undoAndForget(); }, cleared},
      {"InsertFrameAt1",
       [](HeavyWindow& w) { w.form->editor.anchorCell = kFirst; },
       [](HeavyWindow& w) { w.form->N1->userClick(); }, [](HeavyWindow& w) { w.undoAndForget(); },
       [](const HeavyWindow& w) { return w.at(kFirst.y, kFirst.x) == 0 && w.at(kFirst.y, kFirst.x + 1) == 1; }},
      {"DeleteFrameAt1",
       [](HeavyWindow& w) { w.form->editor.anchorCell = kFirst; },
       [](HeavyWindow& w) { w.form->N2->userClick(); }, [](HeavyWindow& w) { w.undoAndForget(); },
       [](const HeavyWindow& w) { return w.at(kFirst.y, kFirst.x) == litCell(0, 1); }},
      {"FillBlock1000x5000", [](HeavyWindow& w) { w.dragOverBlock(); },
       [](HeavyWindow& w) { w.form->N4->userClick(); }, [](HeavyWindow& w) { w.undoBlockCommand(); },
       [](const HeavyWindow& w) {
         const hl::CellColor fill = w.at(kFirst.y, kFirst.x);
         return fill != 1 && w.at(kFirst.y + kBlockRows - 1, kFirst.x + kBlockColumns - 1) == fill &&
                w.at(kFirst.y + kBlockRows, kFirst.x) == litCell(kBlockRows, 0);
       }},
      {"PasteBlock1000x5000",
       [](HeavyWindow& w) {
         if (w.form->editor.copyBuffer.copyWidth() != kBlockColumns - 1) {
           w.dragOverBlock();
           w.form->N3->userClick();  // copy: the buffer holds the whole block
           w.form->history.clear();
           w.restoreGrid();
         }
         // Shifted from where it was copied, so that every cell changes.
         w.form->editor.anchorCell = {kFirst.x + 7, kFirst.y + 5};
       },
       [](HeavyWindow& w) { w.form->N5->userClick(); }, [](HeavyWindow& w) { w.undoAndForget(); },
       [](const HeavyWindow& w) {
         return w.at(kFirst.y + 5, kFirst.x + 7) == 1 &&
                w.at(kFirst.y + 5 + kBlockRows - 1, kFirst.x + 7 + kBlockColumns - 1) ==
                    litCell(kBlockRows - 1, kBlockColumns - 1);
       }},
      {"CustomCopy5000Frames", [](HeavyWindow& w) { w.openCustomCopy(); },
       [](HeavyWindow& w) { w.form->Button16->userClick(); }, [](HeavyWindow& w) { w.form->history.clear(); },
       [](const HeavyWindow& w) { return w.form->customCopy.cells.size() == kCustomCopyFrames; }},
      {"CustomPaste5000Frames",
       [](HeavyWindow& w) {
         w.openCustomCopy();
         w.form->Button16->userClick();
         w.form->Label41->setCaption(std::to_string(kFirst.y + 500));
         w.form->Label42->setCaption(std::to_string(kFirst.x + 100));
       },
       [](HeavyWindow& w) { w.form->Button18->userClick(); }, [](HeavyWindow& w) { w.undoAndForget(); },
       [](const HeavyWindow& w) {
         return w.at(kFirst.y + 500, kFirst.x + 100 + kCustomCopyFrames - 1) == litCell(0, kCustomCopyFrames - 1);
       }},
      {"SaveAllZones",
       [](HeavyWindow& w) {
         std::filesystem::remove(w.savedFile);
         w.dialogs.queueSaveFile(w.savedFile);
       },
       [](HeavyWindow& w) { w.form->BitBtn6->userClick(); }, nullptr,
       [](const HeavyWindow& w) {
         return std::filesystem::file_size(w.savedFile) == std::filesystem::file_size(w.openedFile);
       }},
      {"ShutdownSettingsWrite", nullptr, [](HeavyWindow& w) { hl::saveSettingsFile(*w.form); }, nullptr,
       nullptr},
      {"UploadImage", nullptr,
       [](HeavyWindow& w) {
         auto image = hl::EncodePatternImage(w.form->project, w.form->encoderInputs(), w.form->editor.zone,
                                             hl::ImagePurpose::Upload, true);
         benchmark::DoNotOptimize(image);
       },
       nullptr, nullptr},
  };
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const Action& action : actions())
    benchmark::RegisterBenchmark((std::string("BM_") + action.name).c_str(), runAction, action)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete sharedWindow;
  return 0;
}
