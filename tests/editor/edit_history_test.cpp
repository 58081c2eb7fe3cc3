// The edit history over a bare project: what one step records through each
// way the project can be changed, what undo and redo restore, and what the
// history keeps in memory.
#include "editor/edit_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/project_content.h"

namespace hl::test {
namespace {

// Two distinct nonzero colours, so writing either into an empty cell is a real change that the
// history has to record.
constexpr CellColor kRed = 0x0000FF, kBlue = 0xFF0000;

// Each test starts from a reset project with default times and an empty history bound to it.
class EditHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    project->resetProject();
    project->initDefaultTimes();
  }
  // The EditStep is opened before the edit and closes when this function returns, so everything
  // the edit does falls inside one step; the tests expect that to leave at most one undo entry.
  void step(const std::function<void(Project&)>& edit) {
    const EditStep open{history};
    edit(*project);
  }
  // Declared before the history, so it is built first and destroyed last; swapping the two members
  // would bind the history to a project not yet constructed.
  std::unique_ptr<Project> project = std::make_unique<Project>();
  EditHistory history{*project};
};

// Content on three zones, for the edits below to change.
void someContent(Project& p) {
  p.fillCells(0, 0, 3, 0, 698, kRed);  // crosses chunk borders
  p.setCell(0, 37, 19999, kBlue);
  p.fillCells(2, 0, 0, 0, 7, kBlue);
  // Gives zone 0 a hold time on frame 3, so the frame-time cases below change something that
  // already has a value.
  p.setFrameTime(0, 3, 3, TimeUnit::Seconds);
  // A settings change on zone 1, so the content holds more than cells.
  p.zoneSettings(1).loopMode = LoopMode::Once;
}

// The name goes into SCOPED_TRACE, so a failure names the edit that broke.
struct EditCase {
  const char* name;
  std::function<void(Project&)> edit;
};

// Every entry must change what someContent leaves behind, because the test asserts before !=
// after; an edit that changes nothing is not kept as a step, so undo would have nothing to take
// back.
const EditCase kEdits[] = {
    {"one cell", [](Project& p) { p.setCell(0, 1, 1, kBlue); }},
    {"a cell of an empty zone", [](Project& p) { p.setCell(7, 1023, kStoreFrames - 1, kBlue); }},
    {"a block", [](Project& p) { p.fillCells(0, 2, 17, 598, 1098, kBlue); }},
    {"a block to black", [](Project& p) { p.fillCells(0, 0, 7, 0, kStoreFrames - 1, 0); }},
    {"a run", [](Project& p) {
       // Zeros sit between the colours, so one write mixes black cells with lit ones; the count of
       // 14 passed below must match this array's length.
       const CellColor run[] = {1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
       p.writeCellRun(0, 0, 508, 14, run);
     }},
    {"a cell written twice", [](Project& p) {
       // The same cell is written twice in one step: undo must bring back the value from before
       // the first write, not the one in between.
       p.setCell(0, 0, 0, kBlue);
       p.setCell(0, 0, 0, 0x123456);
     }},
    {"a zone cleared", [](Project& p) { p.clearZone(0); }},
    {"every zone reset", [](Project& p) { p.resetProject(); }},
    {"frame times", [](Project& p) {
       // The three ways of changing a hold time: the value alone, the unit alone, and both at
       // once.
       p.setFrameTimeValue(0, 3, 700);
       p.setFrameTimeUnit(3, kStoreFrames - 1, TimeUnit::Minutes);
       p.setFrameTime(0, 0, 4, TimeUnit::Default);
     }},
    {"zone settings", [](Project& p) {
       p.zoneSettings(0).defaultTimes[2] = {5, DefaultTimeUnit::Seconds};
       p.zoneSettings(9).endAction = EndAction::AllOff;
     }},
    {"cells shifted right across the store", [](Project& p) { p.shiftCells(0, 0, 37, 0, kStoreFrames - 1, true); }},
    {"cells shifted left inside one chunk", [](Project& p) { p.shiftCells(0, 1, 3, 98, 198, false); }},
    {"a change, then a shift over it", [](Project& p) {
       // The shift moves a cell that was just changed, so undo has to restore the change and the
       // moved cells together.
       p.setCell(0, 2, 298, kBlue);
       p.shiftCells(0, 0, 3, 0, 699, true);
     }},
    {"a shift, then changes over it", [](Project& p) {
       p.shiftCells(0, 0, 3, 0, 699, false);
       p.fillCells(0, 1, 1, 598, 798, kBlue);
       p.setCell(0, 0, 699, 0x123456);
     }},
    {"two shifts that take each other back", [](Project& p) {
       // The two shifts may cancel each other, so the final setCell makes sure the step still
       // changes the content and ASSERT_NE holds.
       p.shiftCells(0, 0, 37, 0, kStoreFrames - 1, true);
       p.shiftCells(0, 0, 37, 0, kStoreFrames - 1, false);
       p.setCell(0, 0, 0, kBlue);
     }},
    {"cells, times and settings at once", [](Project& p) {
       // Writes 0 over a cell that someContent's zone-2 fill lit with kBlue, so it is a real
       // change alongside the time and the settings.
       p.setCell(2, 0, 3, 0);
       p.setFrameTime(2, 1, 10, TimeUnit::Milliseconds);
       p.zoneSettings(2).loopCount = 12;
     }},
};

TEST_F(EditHistoryTest, EachKindOfChangeIsUndoneAndRedoneWhole) {
  for (const EditCase& c : kEdits) {
    SCOPED_TRACE(c.name);
    // The reset runs outside any step, so it is not recorded, and clear drops the previous case's
    // entries; each case therefore starts from the same content with an empty history.
    project->resetProject();
    history.clear();
    someContent(*project);
    const ProjectContent before = contentOf(*project);
    step(c.edit);
    const ProjectContent after = contentOf(*project);
    ASSERT_NE(before, after);
    // Exactly one entry proves that the whole edit, however many calls it made, became a single
    // step.
    ASSERT_EQ(history.undoCount(), 1u);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(contentOf(*project), before);
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(contentOf(*project), after);
  }
}

TEST_F(EditHistoryTest, UndoAndRedoWalkSeveralStepsInOrder) {
  // states[i] is the content after i steps, so after undoing back to step i the project must equal
  // states[i].
  std::vector<ProjectContent> states{contentOf(*project)};
  for (int i = 0; i < 4; ++i) {
    // Alternates zones 0 and 1 and uses a different colour each time, so no two states are equal.
    step([i](Project& p) { p.setCell(i % 2, i, i, kRed + i); });
    states.push_back(contentOf(*project));
  }
  for (int i = 3; i >= 0; --i) {
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(contentOf(*project), states[std::size_t(i)]);
  }
  EXPECT_FALSE(history.undo()) << "nothing left";
  for (int i = 1; i <= 4; ++i) {
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(contentOf(*project), states[std::size_t(i)]);
  }
  EXPECT_FALSE(history.redo());
}

// The cell is in zone 4, the time in zone 1 and the settings in zone 6; undo reports those zones
// in ascending order.
TEST_F(EditHistoryTest, UndoGivesTheZonesTheStepChanged) {
  step([](Project& p) {
    p.setCell(4, 0, 0, kRed);
    p.setFrameTime(1, 0, 2, TimeUnit::Seconds);
    p.zoneSettings(6).loopCount = 3;
  });
  EXPECT_EQ(history.undo(), (std::vector<int>{1, 4, 6}));
  project->familyMode = FamilyMode::PortPairs;  // a settings record is shared by a zone pair
  // Redo reports zone 7 as well after the mode switch, so the list of zones follows the family
  // mode in force when redo runs.
  EXPECT_EQ(history.redo(), (std::vector<int>{1, 4, 6, 7}));
}

TEST_F(EditHistoryTest, StepsOpenedInsideAStepJoinIt) {
  {
    // The inner step opened by step() joins this outer one instead of closing on its own.
    const EditStep outer{history};
    project->setCell(0, 0, 0, kRed);
    step([](Project& p) { p.setCell(0, 0, 1, kRed); });
    EXPECT_EQ(history.undoCount(), 0u) << "not closed yet";
    EXPECT_FALSE(history.canUndo()) << "no undo while an action runs";
  }
  EXPECT_EQ(history.undoCount(), 1u);
  // One undo clears both cells, so they were kept as a single entry.
  history.undo();
  EXPECT_EQ(project->cell(0, 0, 0), 0);
  EXPECT_EQ(project->cell(0, 0, 1), 0);
}

// The step sets a cell and puts it back, clears a zone that is already empty, and assigns the
// settings to themselves; with no net change it is not kept, and so the earlier undone step can
// still be redone.
TEST_F(EditHistoryTest, AStepThatChangesNothingIsNotKeptAndKeepsRedo) {
  step([](Project& p) { p.setCell(0, 0, 0, kRed); });
  history.undo();
  step([](Project& p) {
    p.setCell(0, 0, 7, kBlue);
    p.setCell(0, 0, 7, 0);  // back as it was
    p.clearZone(5);         // already empty
    p.zoneSettings(0) = p.zoneSettings(0);
  });
  EXPECT_EQ(history.undoCount(), 0u);
  EXPECT_TRUE(history.canRedo());
}

// A kept step after an undo drops the redo entry, and the undone red cell stays at 0.
TEST_F(EditHistoryTest, ANewStepAfterUndoDropsWhatCouldBeRedone) {
  step([](Project& p) { p.setCell(0, 0, 0, kRed); });
  history.undo();
  step([](Project& p) { p.setCell(0, 0, 2, kBlue); });
  EXPECT_FALSE(history.canRedo());
  EXPECT_FALSE(history.redo());
  EXPECT_EQ(project->cell(0, 0, 0), 0);
}

TEST_F(EditHistoryTest, ChangesOutsideAStepAreNotRecorded) {
  project->setCell(0, 0, 0, kRed);
  project->clearZone(0);
  EXPECT_FALSE(history.canUndo());
  // No listener is attached while no step is open.
  EXPECT_EQ(project->changeListener(), nullptr);
}

TEST_F(EditHistoryTest, ClearForgetsEverythingAndTellsTheWindow) {
  int told = 0;
  history.setOnChange([&] { ++told; });
  step([](Project& p) { p.setCell(0, 0, 0, kRed); });
  step([](Project& p) { p.setCell(0, 0, 1, kRed); });
  history.undo();
  // Two steps and one undo give three calls; clear adds the fourth.
  EXPECT_EQ(told, 3);
  history.clear();
  EXPECT_EQ(told, 4);
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.canRedo());
  EXPECT_EQ(history.bytesKept(), 0u);
}

TEST(EditHistoryLimits, TheOldestStepsGoFirstAndTheNewestStays) {
  struct LimitCase {
    const char* name;
    // Given as {bytes, count}, as the two cases below show.
    HistoryLimits limits;
    int steps;
    std::size_t kept;
  };
  const LimitCase cases[] = {
      {"by count", {std::size_t{1} << 30, 3}, 5, 3},
      {"by bytes", {1, 1000}, 5, 1},  // every step is larger than the bound: only the newest stays
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto project = std::make_unique<Project>();
    EditHistory history(*project, c.limits);
    for (int i = 0; i < c.steps; ++i) {
      const EditStep step{history};
      project->setCell(0, 0, i, kRed);
    }
    EXPECT_EQ(history.undoCount(), c.kept);
    while (history.undo()) {
    }
    // Worked example, by count: five steps keep three, so undoing everything puts frames 2 to 4
    // back to 0 while frames 0 and 1 stay kRed, since their steps were dropped.
    for (int i = 0; i < c.steps; ++i)
      EXPECT_EQ(project->cell(0, 0, i), i < c.steps - int(c.kept) ? kRed : 0) << "frame " << i;
  }
}

TEST(EditHistoryMemory, AClearedZoneCostsAboutFourBytesPerLitCell) {
  struct MemoryCase {
    const char* name;
    int lamps, frames;
    bool everyOtherFrame;
  };
  const MemoryCase cases[] = {
      {"a solid block", 100, 3000, false},
      {"a comb of single cells", 100, 3000, true},
  };
  for (const MemoryCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto project = std::make_unique<Project>();
    // Counts each written cell; the colour changes with the frame, so neighbouring cells differ.
    std::size_t lit = 0;
    for (int lamp = 0; lamp < c.lamps; ++lamp)
      for (int frame = 0; frame < c.frames; frame += c.everyOtherFrame ? 2 : 1, ++lit)
        project->setCell(0, lamp, frame, kRed + frame);
    // Built after the fill, so bytesKept counts only the clear below.
    EditHistory history(*project);
    {
      const EditStep step{history};
      project->clearZone(0);
    }
    const double perLitCell = double(history.bytesKept()) / double(lit);
    // Solid block: 100 lamps by 3000 frames give 300000 lit cells at 4 to 4.5 bytes each; comb:
    // 150000 lit cells, where each gap between them may cost as much as a value, so up to 8.5.
    EXPECT_LE(perLitCell, c.everyOtherFrame ? 8.5 : 4.5) << "a gap costs what a value costs, never a run";
    EXPECT_GE(perLitCell, 4.0);
  }
}

TEST(EditHistoryMemory, ClearingAnEmptyZoneKeepsNothing) {
  auto project = std::make_unique<Project>();
  EditHistory history(*project);
  {
    const EditStep step{history};
    project->clearZone(3);
    project->resetProject();
  }
  EXPECT_EQ(history.undoCount(), 1u) << "the reset set the loop modes";
  // The step is kept for the reset's settings, but an empty zone's clear adds no cell data, so it
  // stays under 2 KiB.
  EXPECT_LT(history.bytesKept(), 2048u);
}

TEST(EditHistoryMemory, AShiftOfALitZoneCostsOneFrame) {
  constexpr int kLamps = 1024, kFrames = 3000;
  auto project = std::make_unique<Project>();
  for (int lamp = 0; lamp < kLamps; ++lamp)
    for (int frame = 0; frame < kFrames; ++frame) project->setCell(0, lamp, frame, lamp * 7 + frame + 1);
  const ProjectContent before = contentOf(*project);
  EditHistory history(*project);
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    {
      const EditStep step{history};
      project->shiftCells(0, 0, kLamps - 1, 0, kStoreFrames - 1, right);
    }
    // The bound is one frame of 4-byte cells for 1024 lamps, plus 1024 bytes.
    EXPECT_LT(history.bytesKept(), 4u * kLamps + 1024u) << "the moved cells are not kept, only the dropped frame";
    const ProjectContent shifted = contentOf(*project);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(contentOf(*project), before);
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(contentOf(*project), shifted);
    // Undo back to the starting content and clear, so the left shift starts from the same cells
    // and bytesKept counts only its own step.
    ASSERT_TRUE(history.undo());
    history.clear();
  }
}

TEST(EditHistoryMemory, ShiftingAnEmptyRangeKeepsNoStep) {
  auto project = std::make_unique<Project>();
  project->setCell(0, 0, 898, kRed);  // lit, but outside the range
  EditHistory history(*project);
  {
    const EditStep step{history};
    // Lamps 0 to 1023 over frames 0 to 798 hold nothing, so the shift changes nothing and no step
    // is kept.
    project->shiftCells(0, 0, 1023, 0, 798, true);
  }
  EXPECT_EQ(history.undoCount(), 0u);
}

}  // namespace
}  // namespace hl::test
