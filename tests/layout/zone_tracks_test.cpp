// The zones' music tracks in a sidecar: written and read back beside the
// other members, paths relative to the sidecar where they can be, and
// members with wrong keys or values refused in words.
#include "layout/zone_tracks.h"

#include <gtest/gtest.h>

#include "layout/preview_look.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

TEST(ZoneTracks, ComeBackAsWrittenKeepingTheOtherMembers) {
  TempDir dir;
  const std::string sidecar = dir.file("show.hueloom.json");
  dir.write("show.hueloom.json", R"({"layout": {"kind": "line", "lamps": 3}, "preview": {"opacity": 40, "boost": 2}})");
  const ZoneTracks tracks{{{0, dir.file("music/song.flac")}, {9, "/srv/music/other.mp3"}}};
  ASSERT_EQ(writeZoneTracks(sidecar, tracks), "");
  const std::string text = dir.read("show.hueloom.json");
  EXPECT_NE(text.find(R"("1": "music/song.flac")"), std::string::npos) << "relative beside the sidecar\n" << text;
  EXPECT_NE(text.find(R"("10": "/srv/music/other.mp3")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("kind": "line")"), std::string::npos) << text;
  EXPECT_EQ(readPreviewLook(sidecar).look.opacity, 40) << "the preview's member is kept";
  const ZoneTracksRead read = readZoneTracks(sidecar);
  ASSERT_EQ(read.status, ZoneTracksRead::Status::Ok) << read.problem;
  EXPECT_EQ(read.tracks, tracks) << "made absolute again";

  // No track left: the member goes.
  ASSERT_EQ(writeZoneTracks(sidecar, {}), "");
  EXPECT_EQ(dir.read("show.hueloom.json").find("tracks"), std::string::npos);
  EXPECT_EQ(readZoneTracks(sidecar).status, ZoneTracksRead::Status::None);
  EXPECT_EQ(readZoneTracks(dir.file("none.hueloom.json")).status, ZoneTracksRead::Status::None);
}

TEST(ZoneTracks, WrongKeysAndValuesAreRefusedInWords) {
  TempDir dir;
  const struct {
    const char* member;
    const char* problem;
  } cases[] = {
      {R"([])", "\"tracks\" is not an object"},
      {R"({"0": "a.wav"})", "names zone \"0\""},
      {R"({"11": "a.wav"})", "names zone \"11\""},
      {R"({"01": "a.wav"})", "names zone \"01\""},
      {R"({"one": "a.wav"})", "names zone \"one\""},
      {R"({"": "a.wav"})", "names zone \"\""},
      {R"({"2": 5})", "the track of zone 2 is not a file name"},
      {R"({"2": ""})", "the track of zone 2 is not a file name"},
  };
  for (const auto& c : cases) {
    dir.write("s.hueloom.json", std::string(R"({"tracks": )") + c.member + "}");
    const ZoneTracksRead read = readZoneTracks(dir.file("s.hueloom.json"));
    EXPECT_EQ(read.status, ZoneTracksRead::Status::Refused) << c.member;
    EXPECT_NE(read.problem.find(c.problem), std::string::npos) << c.member << ": " << read.problem;
    EXPECT_TRUE(read.tracks.byZone.empty());
  }
  // A file that is no JSON object is left as it is.
  dir.write("bad.hueloom.json", "[1, 2");
  EXPECT_NE(writeZoneTracks(dir.file("bad.hueloom.json"), {{{0, "a.wav"}}}), "");
  EXPECT_EQ(dir.read("bad.hueloom.json"), "[1, 2");
}

}  // namespace
}  // namespace hl::test
