// Layout files and the pattern's sidecar in JSON: round trips, schema
// problems in words, and the sidecar's other members kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "layout/layout_file.h"
#include "layout_text.h"
#include "platform/file_bytes.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// Builds a plan and records a failed build as a test failure. It still returns a usable layout,
// built from a default LinePlan, so the caller never dereferences an empty result.
Layout built(const LayoutPlan& plan) {
  LayoutResult result = buildLayout(plan);
  EXPECT_TRUE(result.ok()) << result.problem;
  return result.ok() ? *result.layout : *buildLayout(LinePlan{}).layout;
}

// Each plan makes two round trips. The first goes through the JSON text alone. The second writes
// the built layout to a file and reads it back, and the plan it carries must equal the original.
TEST(LayoutFile, EachKindComesBackAsItWasWritten) {
  const LayoutPlan plans[] = {
      LinePlan{30, 8},
      LinePlan{5, 0},
      MatrixPlan{16, 8, Corner::BottomRight, Wiring::Columns, true, 4},
      RingPlan{24, 22.5, false},
      CustomPlan{9, CustomGrid{3, 2, {1, 0, 2, 0, 3, 0}}},
      CustomPlan{0, CustomGrid{1, 1, {1}}},
  };
  // One directory serves every plan, and the same file name is written each time, so
  // writeLayoutFile must replace an existing file.
  TempDir dir;
  for (const LayoutPlan& plan : plans) {
    const LayoutPlanRead read = parseLayoutFileText(layoutFileText(plan));
    ASSERT_TRUE(read.plan) << read.problem;
    // The written text is printed on failure so the serialised form can be inspected.
    EXPECT_EQ(*read.plan, plan) << layoutFileText(plan);

    // writeLayoutFile returns an empty string on success and the problem otherwise.
    ASSERT_EQ(writeLayoutFile(dir.file("a.layout.json"), built(plan)), "");
    const LayoutResult fromFile = readLayoutFile(dir.file("a.layout.json"));
    ASSERT_TRUE(fromFile.ok()) << fromFile.problem;
    EXPECT_EQ(fromFile.layout->plan(), plan);
  }
}

// The exact text fixes the format: two-space indents, each grid row on its own line, and cells
// separated by ", ".
TEST(LayoutFile, ACustomGridIsWrittenOneRowALine) {
  EXPECT_EQ(layoutFileText(CustomPlan{0, CustomGrid{2, 2, {1, 0, 0, 2}}}),
            "{\n  \"layout\": {\n    \"kind\": \"custom\",\n    \"grid\": [\n"
            "      [1, 0],\n      [0, 2]\n    ]\n  }\n}\n");
}

// A matrix with only width and height reads as top-left, along rows, not serpentine, one string. A
// custom grid with no "lamps" reads with lamp count 0.
TEST(LayoutFile, MissingFieldsTakeTheirDefaults) {
  const LayoutPlanRead read = parseLayoutFileText(R"({"layout": {"kind": "matrix", "width": 4, "height": 3}})");
  ASSERT_TRUE(read.plan) << read.problem;
  EXPECT_EQ(*read.plan, LayoutPlan(MatrixPlan{4, 3, Corner::TopLeft, Wiring::Rows, false, 1}));
  const LayoutPlanRead nulls = parseLayoutFileText(R"({"layout": {"kind": "custom", "grid": [[null, 1]]}})");
  ASSERT_TRUE(nulls.plan) << nulls.problem;
  // In [[null, 1]], the null reads as 0, an empty cell, and the grid is width 2 by height 1.
  EXPECT_EQ(*nulls.plan, LayoutPlan(CustomPlan{0, CustomGrid{2, 1, {0, 1}}}));
}

// Each text must give no plan and exactly its problem. Byte positions count from 1: the empty text
// fails at byte 1, and the 11-byte "{\"layout\": " fails at byte 12, just past its end. 1e30 is
// refused with the same words as 2.5. A misspelt field such as "widht" is refused rather than
// ignored.
TEST(LayoutFile, WrongSchemaOrJsonIsRefusedInWords) {
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"", "not valid JSON: byte 1 is unexpected"},
      {"{\"layout\": ", "not valid JSON: byte 12 is unexpected"},
      {"[1]", "a layout file is an object with a \"layout\" member"},
      {"{\"layout\": 3}", "\"layout\" must be an object"},
      {"{\"layout\": {}}", "the layout needs a \"kind\": \"line\", \"matrix\", \"ring\" or \"custom\""},
      {"{\"layout\": {\"kind\": \"star\"}}", "unknown layout kind \"star\" (line, matrix, ring or custom)"},
      {"{\"layout\": {\"kind\": \"line\"}}", "a line layout needs \"lamps\""},
      {"{\"layout\": {\"kind\": \"line\", \"lamps\": 2.5}}", "\"lamps\" must be a whole number"},
      {"{\"layout\": {\"kind\": \"line\", \"lamps\": 1e30}}", "\"lamps\" must be a whole number"},
      {"{\"layout\": {\"kind\": \"matrix\", \"width\": 4, \"height\": 3, \"widht\": 4}}",
       "a matrix layout has no field \"widht\""},
      {"{\"layout\": {\"kind\": \"matrix\", \"width\": 4, \"height\": 3, \"start\": \"middle\"}}",
       "\"start\" must be one of \"top-left\", \"top-right\", \"bottom-left\", \"bottom-right\""},
      {"{\"layout\": {\"kind\": \"matrix\", \"width\": 4, \"height\": 3, \"serpentine\": 1}}",
       "\"serpentine\" must be true or false"},
      {"{\"layout\": {\"kind\": \"ring\", \"lamps\": 4, \"direction\": \"left\"}}",
       "\"direction\" must be one of \"clockwise\", \"anticlockwise\""},
      {"{\"layout\": {\"kind\": \"custom\", \"grid\": [[1, 2], [3]]}}",
       "each row of \"grid\" must be a list of the same 1 to 256 cells (row 2)"},
      {"{\"layout\": {\"kind\": \"custom\", \"grid\": [[1, -1]]}}",
       "a cell of \"grid\" must be 0 or a lamp number, not -1 (row 1)"},
      {"{\"layout\": {\"kind\": \"custom\", \"grid\": []}}", "\"grid\" must be a list of 1 to 256 rows"},
  };
  for (const auto& c : cases) {
    const LayoutPlanRead read = parseLayoutFileText(c.text);
    EXPECT_FALSE(read.plan.has_value()) << c.text;
    EXPECT_EQ(read.problem, c.problem) << c.text;
  }
}

// The duplicate lamp 2 parses as a grid; the refusal comes from building the layout, and
// readLayoutFile passes that problem through word for word. The oversized file of spaces is
// refused by size before any parsing.
TEST(LayoutFile, ALayoutThatParsesButCannotBePlacedIsRefusedWithItsProblem) {
  TempDir dir;
  dir.write("twice.layout.json", R"({"layout": {"kind": "custom", "lamps": 4, "grid": [[1, 2], [2, 0]]}})");
  dir.write("big.layout.json", std::string(kMaxLayoutFileBytes + 1, ' '));
  EXPECT_EQ(readLayoutFile(dir.file("twice.layout.json")).problem, "lamp 2 appears twice (row 2, column 1)");
  EXPECT_EQ(readLayoutFile(dir.file("big.layout.json")).problem, "the file is larger than 1024 KiB");
  EXPECT_FALSE(readLayoutFile(dir.file("missing.layout.json")).ok());
}

// Only the last extension is dropped, whatever its letters or case, and ".hueloom.json" is added.
// A bare name stays relative.
TEST(Sidecar, SitsBesideThePatternUnderItsNameWithoutTheExtension) {
  EXPECT_EQ(sidecarPath("/shows/tree.Aled"), "/shows/tree.hueloom.json");
  EXPECT_EQ(sidecarPath("/shows/a.b.led"), "/shows/a.b.hueloom.json");
  EXPECT_EQ(sidecarPath("tree.led"), "tree.hueloom.json");
}

// The sidecar has members on both sides of "layout". Replacing the layout must keep "tracks" and
// "z", with their contents and in their order.
TEST(Sidecar, RewritingTheLayoutKeepsTheOtherMembers) {
  TempDir dir;
  const std::string pattern = dir.file("show.Aled");
  dir.write("show.hueloom.json",
            R"({"tracks": [{"zone": 1, "file": "song.flac"}], "layout": {"kind": "line", "lamps": 3}, "z": "last"})");
  const SidecarLayoutRead before = readSidecarLayout(pattern);
  ASSERT_EQ(before.status, SidecarLayoutRead::Status::Ok) << before.problem;
  // A line with no "width" reads as width 0, one row.
  EXPECT_EQ(before.layout->plan(), LayoutPlan(LinePlan{3, 0}));

  ASSERT_EQ(writeSidecarLayout(pattern, built(MatrixPlan{2, 2, Corner::TopRight})), "");
  const std::string text = dir.read("show.hueloom.json");
  EXPECT_NE(text.find(R"("tracks": [)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("file": "song.flac")"), std::string::npos) << text;
  EXPECT_LT(text.find("\"tracks\""), text.find("\"layout\"")) << "members keep their order";
  EXPECT_LT(text.find("\"layout\""), text.find("\"z\"")) << "members keep their order";
  const SidecarLayoutRead after = readSidecarLayout(pattern);
  ASSERT_EQ(after.status, SidecarLayoutRead::Status::Ok) << after.problem;
  // A 2 x 2 matrix from the top-right corner, along rows and not serpentine, runs each row right
  // to left: "2 1/4 3".
  EXPECT_EQ(gridText(*after.layout), "2 1/4 3");
}

// Three outcomes are checked: no sidecar file, a sidecar without "layout", and a layout that
// parses but fails to build. In the last case the build's problem is passed through as it is.
TEST(Sidecar, MissingOrWithoutALayoutOrDamaged) {
  TempDir dir;
  EXPECT_EQ(readSidecarLayout(dir.file("none.led")).status, SidecarLayoutRead::Status::NoSidecar);

  dir.write("plain.hueloom.json", R"({"tracks": []})");
  EXPECT_EQ(readSidecarLayout(dir.file("plain.led")).status, SidecarLayoutRead::Status::NoLayout);

  dir.write("bad.hueloom.json", R"({"layout": {"kind": "ring", "lamps": 0}})");
  const SidecarLayoutRead bad = readSidecarLayout(dir.file("bad.led"));
  EXPECT_EQ(bad.status, SidecarLayoutRead::Status::Refused);
  EXPECT_EQ(bad.problem, "the lamp count must be 1 to 1024, not 0");

  // A sidecar that is not JSON is not overwritten: it may hold the user's work.
  dir.write("broken.hueloom.json", "{\"tracks\": [");
  // Writing a layout beside an unreadable sidecar returns a problem and leaves the file's bytes
  // untouched; reading it afterwards is Refused.
  const std::string problem = writeSidecarLayout(dir.file("broken.led"), built(LinePlan{4, 0}));
  EXPECT_NE(problem.find("is left as it is: not valid JSON"), std::string::npos) << problem;
  EXPECT_EQ(dir.read("broken.hueloom.json"), "{\"tracks\": [");
  EXPECT_EQ(readSidecarLayout(dir.file("broken.led")).status, SidecarLayoutRead::Status::Refused);
}

// The counter is a static local so the captureless lambda can reach it, and it is reset because
// statics outlive a test run. Creating a sidecar must take exactly one whole-file replacement and
// leave only the sidecar in the folder. The observer is cleared before the checks so no later test
// counts into it.
TEST(Sidecar, AFirstLayoutMakesTheSidecarThroughOneWholeFileWrite) {
  static int replaced = 0;
  replaced = 0;
  setFileReplacedObserver([](const std::string&) { ++replaced; });
  TempDir dir;
  EXPECT_EQ(writeSidecarLayout(dir.file("new.led"), built(RingPlan{6, 0, true})), "");
  setFileReplacedObserver(nullptr);
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(readSidecarLayout(dir.file("new.led")).status, SidecarLayoutRead::Status::Ok);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file is left";
}

}  // namespace
}  // namespace hl::test
