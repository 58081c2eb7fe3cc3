// The preview's look in a sidecar: written and read back beside the other
// members, the picture's path relative to the sidecar where it can be, and
// members with wrong fields or values refused in words.
#include "layout/preview_look.h"

#include <gtest/gtest.h>

#include "layout/layout_file.h"
#include "platform/file_bytes.h"

#include "support/temp_dir.h"

namespace hl::test {
namespace {


// The picture lies under the sidecar's folder, so it is stored relative ("photos/stage.jpg") and
// made absolute again on reading. The "layout" and "tracks" members must survive the write.
TEST(PreviewLook, ComesBackAsWrittenKeepingTheOtherMembers) {
  TempDir dir;
  const std::string sidecar = dir.file("show.hueloom.json");
  dir.write("show.hueloom.json", R"({"layout": {"kind": "line", "lamps": 3}, "tracks": []})");
  const PreviewLook look{dir.file("photos/stage.jpg"), 75, 3};
  ASSERT_EQ(writePreviewLook(sidecar, look), "");
  const std::string text = dir.read("show.hueloom.json");
  EXPECT_NE(text.find(R"("background": "photos/stage.jpg")"), std::string::npos) << "relative beside the sidecar\n"
                                                                                  << text;
  EXPECT_NE(text.find(R"("kind": "line")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("tracks": [])"), std::string::npos) << text;
  const PreviewLookRead read = readPreviewLook(sidecar);
  ASSERT_EQ(read.status, PreviewLookRead::Status::Ok) << read.problem;
  EXPECT_EQ(read.look, look) << "made absolute again";

  // A picture outside the sidecar's folder keeps its own path; no picture writes none.
  const std::string elsewhere = "/srv/photos/tree.png";
  // An absolute picture outside the sidecar's folder is stored and read back unchanged.
  ASSERT_EQ(writePreviewLook(sidecar, {elsewhere, 50, 1}), "");
  EXPECT_EQ(readPreviewLook(sidecar).look.background, elsewhere);
  // An empty background writes no "background" member at all, and reads back as an empty path.
  ASSERT_EQ(writePreviewLook(sidecar, {"", 100, 4}), "");
  EXPECT_EQ(dir.read("show.hueloom.json").find("background"), std::string::npos);
  EXPECT_EQ(readPreviewLook(sidecar).look, (PreviewLook{"", 100, 4}));
}

// A missing file and a sidecar without "preview" are both None, not errors. Every refused case
// returns Refused, its worded problem, and a default PreviewLook, so no partial values leak out.
// Opacity is limited to 0 to 100 and boost to 1 to 4, and boost 2.5 fails with the same words as
// 0.
TEST(PreviewLook, AMissingFileOrMemberIsNoneAndWrongValuesAreRefused) {
  TempDir dir;
  EXPECT_EQ(readPreviewLook(dir.file("none.hueloom.json")).status, PreviewLookRead::Status::None);
  dir.write("plain.hueloom.json", R"({"layout": {"kind": "line", "lamps": 3}})");
  EXPECT_EQ(readPreviewLook(dir.file("plain.hueloom.json")).status, PreviewLookRead::Status::None);

  struct Case {
    const char* member;
    const char* problem;
  };
  const Case refused[] = {
      {R"("preview": {"opacity": 101})", "the opacity must be a whole number from 0 to 100"},
      {R"("preview": {"boost": 0})", "the boost must be a whole number from 1 to 4"},
      {R"("preview": {"boost": 2.5})", "the boost must be a whole number from 1 to 4"},
      {R"("preview": {"background": 7})", "the background is not a file name"},
      {R"("preview": {"zoom": 2})", "\"preview\" has no field \"zoom\""},
      {R"("preview": [])", "\"preview\" is not an object"},
  };
  for (const Case& c : refused) {
    // The case's member is written as the whole object, replacing the previous case's file.
    dir.write("bad.hueloom.json", std::string("{") + c.member + "}");
    const PreviewLookRead read = readPreviewLook(dir.file("bad.hueloom.json"));
    EXPECT_EQ(read.status, PreviewLookRead::Status::Refused) << c.member;
    EXPECT_EQ(read.problem, c.problem) << c.member;
    EXPECT_EQ(read.look, PreviewLook{}) << c.member;
  }

  // A sidecar that is not JSON is left as it is.
  dir.write("broken.hueloom.json", "{\"tracks\": [");
  // Unlike readSidecarLayout, the preview functions take the sidecar's own path, not the
  // pattern's. An unparseable sidecar is still left byte for byte.
  EXPECT_NE(writePreviewLook(dir.file("broken.hueloom.json"), {}).find("is left as it is"), std::string::npos);
  EXPECT_EQ(dir.read("broken.hueloom.json"), "{\"tracks\": [");
}

// writeSidecar takes the pattern's path, the layout, look and tracks, and writes them all through
// one file replacement. The unknown "cues" member is kept. Each part is then read back through its
// own reader.
TEST(PreviewLook, ASavedPatternsSidecarTakesItsLayoutLookAndTracksInOneWrite) {
  static int replaced = 0;
  replaced = 0;
  setFileReplacedObserver([](const std::string&) { ++replaced; });
  TempDir dir;
  dir.write("show.hueloom.json", R"({"cues": []})");
  const Layout layout = *buildLayout(MatrixPlan{2, 2}).layout;
  const PreviewLook look{dir.file("stage.jpg"), 25, 2};
  const ZoneTracks tracks{{{2, dir.file("song.flac")}}};
  EXPECT_EQ(writeSidecar(dir.file("show.Aled"), &layout, look, tracks), "");
  setFileReplacedObserver(nullptr);
  EXPECT_EQ(replaced, 1);
  EXPECT_NE(dir.read("show.hueloom.json").find(R"("cues": [])"), std::string::npos) << "a member it does not know stays";
  EXPECT_EQ(readSidecarLayout(dir.file("show.Aled")).layout->plan(), LayoutPlan(MatrixPlan{2, 2}));
  EXPECT_EQ(readPreviewLook(dir.file("show.hueloom.json")).look, look);
  EXPECT_EQ(readZoneTracks(dir.file("show.hueloom.json")).tracks, tracks);
  // Saved again without a track, the member goes.
  EXPECT_EQ(writeSidecar(dir.file("show.Aled"), &layout, look, {}), "");
  EXPECT_EQ(readZoneTracks(dir.file("show.hueloom.json")).status, ZoneTracksRead::Status::None);
}

}  // namespace
}  // namespace hl::test
