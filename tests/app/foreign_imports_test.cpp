// The "Plore" and "TXT" buttons of the window with real files: what they
// write into the zone shown, and that a file they cannot use leaves the
// zone as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "window_fixture.h"
#include "editor/grid_map.h"

namespace hl::test {
namespace {

// kRed is the fill colour the imports write; kGreen marks the cell the tests expect an import to
// keep or clear.
constexpr CellColor kRed = 0x0000FF, kGreen = 0x00FF00;

// A named pipe that holds bytes and whose writer goes away soon after, so
// that a read of it would end: the import must refuse it all the same.
class PipeWithBytes {
 public:
  // Opening the FIFO read-write and nonblocking returns at once without a reader. The thread
  // closes the only writer after 200 ms, so a reader would then meet end of file.
  PipeWithBytes(const std::string& path, const std::string& bytes) {
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    writer_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
    EXPECT_EQ(::write(writer_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    closer_ = std::thread([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      ::close(writer_);
    });
  }
  // Joining waits for the closer, so the writer end is closed before the object is gone.
  ~PipeWithBytes() { closer_.join(); }

 private:
  int writer_ = -1;
  std::thread closer_;
};

class ForeignImports : public ::testing::Test, protected WindowFixture {
 protected:
  ForeignImports() {
    f.ComboBox4->userSelect(7);  // 8 lamps
    f.editor.fillColour = kRed;
    // Something to keep or to lose: channel 2, frame 3, and its frame time.
    setGridCell(f.project, 0, 4, 4, kGreen);
    setGridFrameTime(f.project, 0, 4, 9, TimeUnit::Seconds);
  }
  // Channel c is grid row c + 2 and frame f is column f + 1 of zone 0. So cell(2, 3) is row 4,
  // column 4, the green cell set in the constructor.
  CellColor cell(int channel, int frame) const { return gridCell(f.project, 0, channel + 2, frame + 1); }
  bool zoneUntouched() const {
    return cell(2, 3) == kGreen && gridFrameTime(f.project, 0, 4) == FrameTime{9, TimeUnit::Seconds};
  }
  // The queued path answers the open dialog that the click shows.
  void choose(TBitBtn* button, const std::string& path) {
    dialogs.queueOpenFile(path);
    button->userClick();
  }
  // A frame file of blocks whole blocks plus extra bytes; pixel p of block k
  // is red k + 1.
  void frameFile(const std::string& name, int blocks, int extra = 0) {
    // Example: 2 blocks plus 1 extra byte give 12289 bytes. Every third byte is i / 6144 + 1, so
    // block 0 has red 1, block 1 red 2, and the stray byte at 12288 red 3. All other bytes stay
    // zero.
    std::string bytes(static_cast<std::size_t>(blocks) * 6144 + extra, '\0');
    for (std::size_t i = 0; i < bytes.size(); i += 3) bytes[i] = static_cast<char>(i / 6144 + 1);
    folder.write(name, bytes);
  }
  TempDir folder;
  TForm2& f = start();
};

TEST_F(ForeignImports, FrameFileBlocksBecomeFrames) {
  const struct {
    int blocks, extra, frames;
  } cases[] = {{2, 0, 2}, {2, 1, 3}};
  for (const auto& c : cases) {
    frameFile("p.Dat", c.blocks, c.extra);
    choose(f.BitBtn11, folder.file("p.Dat"));
    // Channel 1 of frame n holds red n, and nothing follows the last frame.
    for (int frame = 1; frame <= c.frames; ++frame) EXPECT_EQ(cell(1, frame), frame) << c.blocks << "+" << c.extra;
    EXPECT_EQ(cell(1, c.frames + 1), 0);
    EXPECT_EQ(cell(2, 3), 0) << "the zone was cleared first; a block cut short fills black";
    // The label names the .cfg beside the frame file, even when the .Dat itself was chosen.
    EXPECT_EQ(f.Label13->caption(), folder.file("p.cfg"));
  }
  const auto dialog = dialogs.shownOf(ScriptedDialogHost::Kind::OpenDialog).back().file;
  EXPECT_EQ(dialog.filter, "Pixlore Dat files (*.Dat)|*.Dat|Pixlore cfg files (*.cfg)|*.cfg");
  // Index 2 selects the cfg entry, the second of the two in the filter.
  EXPECT_EQ(dialog.filterIndex, 2);
  EXPECT_EQ(dialog.initialDir, folder.path().string()) << "where the last file was chosen";
}

TEST_F(ForeignImports, CfgAndLowerCaseDatChooseTheFrameFile) {
  const struct {
    const char* file;
    const char* chosen;
  } cases[] = {{"a.Dat", "a.cfg"}, {"a.Dat", "a.Dat"}, {"x.dat", "x.dat"}, {"y.dat", "y.cfg"}};
  for (const auto& c : cases) {
    f.project.clearZone(0);
    frameFile(c.file, 1);
    choose(f.BitBtn11, folder.file(c.chosen));
    EXPECT_EQ(cell(1, 1), 1) << c.chosen;
  }
}

TEST_F(ForeignImports, UnusableFrameFileLeavesTheZone) {
  folder.write("empty.Dat", "");
  folder.write("lonely.cfg", "");
  const struct {
    const char* chosen;
    const char* says;
  } cases[] = {{"lonely.cfg", "找不到帧文件："}, {"empty.Dat", "帧文件为空："}};
  for (const auto& c : cases) {
    choose(f.BitBtn11, folder.file(c.chosen));
    EXPECT_TRUE(zoneUntouched()) << c.chosen;
    EXPECT_EQ(f.Label13->caption().rfind(c.says, 0), 0u) << f.Label13->caption();
  }
}

TEST_F(ForeignImports, FramesPastTheZonesCapacityAreReported) {
  // capacity + 3 blocks give three frames more than the zone holds, and the label counts those
  // three.
  const int capacity = frameColumns(f.project) - 2;
  frameFile("big.Dat", capacity + 3);
  choose(f.BitBtn11, folder.file("big.Dat"));
  EXPECT_NE(f.Label13->caption().find("3 帧超出本区容量"), std::string::npos) << f.Label13->caption();
}

TEST_F(ForeignImports, TextListLinesBecomeFrames) {
  const struct {
    const char* text;
    std::vector<std::vector<CellColor>> frames;  // channels 1..3 per frame
    int lastTimeColumn;                          // 0: no frame time set
  } cases[] = {
      {"1\n2\n3\n", {{kRed, 0, 0}, {kRed, kRed, 0}, {kRed, kRed, kRed}}, 4},
      {"1\n0\n2\n", {{kRed, 0, 0}, {kRed, 0, 0}, {kRed, kRed, 0}}, 4},
      {"\xEF\xBB\xBF" "3\r\n1003\r\n", {{0, 0, kRed}, {0, 0, 0}}, 3},
      {"", {}, 0},
  };
  // Column 1's time is reset each round. After an import, only the column of the last frame read
  // has time 2. Three lines give time 2 at column 4, and the CRLF list with a UTF-8 byte order
  // mark gives it at column 3.
  for (const auto& c : cases) {
    setGridFrameTime(f.project, 0, 1, 1, TimeUnit::Default);
    folder.write("list.txt", c.text);
    choose(f.BitBtn15, folder.file("list.txt"));
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame)
      for (int channel = 1; channel <= 3; ++channel)
        EXPECT_EQ(cell(channel, static_cast<int>(frame) + 1), c.frames[frame][channel - 1]) << c.text << frame;
    for (int column = 1; column <= 5; ++column)
      EXPECT_EQ(gridFrameTime(f.project, 0, column).value, column == c.lastTimeColumn ? 2 : 1) << c.text << column;
  }
  // The last case, the empty file, leaves the memo without lines.
  EXPECT_EQ(f.Memo1->lines(), std::vector<std::string>{}) << "the empty file shows no line";
}

TEST_F(ForeignImports, MemoShowsLinesAndWhatWasLeftOut) {
  folder.write("list.txt", "1\n0\n" + std::string(80, '7') + "\n2\n");
  choose(f.BitBtn15, folder.file("list.txt"));
  ASSERT_EQ(f.Memo1->lines().size(), 4u);
  EXPECT_EQ(f.Memo1->lines()[0], "1");
  EXPECT_EQ(f.Memo1->lines()[1], "0");
  EXPECT_NE(f.Memo1->lines()[2].find("第 3 行"), std::string::npos);
  EXPECT_NE(f.Memo1->lines()[3].find("1 行"), std::string::npos);
  EXPECT_EQ(cell(1, 2), kRed);
}

TEST_F(ForeignImports, UnreadableTextListLeavesTheZone) {
  // The file does not exist.
  choose(f.BitBtn15, folder.file("missing.txt"));
  EXPECT_EQ(f.Memo1->lines(), std::vector<std::string>{"文件打开失败！"});
  EXPECT_TRUE(zoneUntouched());
}

TEST_F(ForeignImports, APipeIsRefusedAndLeavesTheZone) {
  {
    // The inner block ends the pipe object, joining its closer thread, before the zone is checked.
    const PipeWithBytes pipe(folder.file("pipe.Dat"), std::string(6144, '\x01'));
    choose(f.BitBtn11, folder.file("pipe.Dat"));
  }
  EXPECT_TRUE(zoneUntouched());
  // Besides the read-failure prefix, the label names the file as a named pipe.
  EXPECT_EQ(f.Label13->caption().rfind("无法读取帧文件：", 0), 0u) << f.Label13->caption();
  EXPECT_NE(f.Label13->caption().find("named pipe"), std::string::npos) << f.Label13->caption();
  {
    const PipeWithBytes pipe(folder.file("pipe.txt"), "1\n2\n");
    choose(f.BitBtn15, folder.file("pipe.txt"));
  }
  EXPECT_TRUE(zoneUntouched());
  EXPECT_EQ(f.Memo1->lines(), std::vector<std::string>{"文件打开失败！"});
}

// Only the start of a long list is read; what it shows is as before.
TEST_F(ForeignImports, ALongTextListStillTellsThatLinesWereLeftOut) {
  std::string lines;
  for (int i = 0; i < 1100; ++i) lines += "1\n";
  folder.write("long.txt", lines);
  // The 1100 lines take 2200 bytes and zeros follow up to 100 MiB. Only 1024 lines are used, so
  // the memo holds 1024 lines plus one closing note.
  std::filesystem::resize_file(folder.file("long.txt"), 100u << 20);  // a hole of zero bytes follows
  choose(f.BitBtn15, folder.file("long.txt"));
  ASSERT_EQ(f.Memo1->lines().size(), 1025u);
  EXPECT_EQ(f.Memo1->lines().back(), "只使用前 1024 行");
  EXPECT_EQ(cell(1, 1024), kRed);
}

TEST_F(ForeignImports, OverlayKeepsTheZone) {
  // With this box checked, the import writes over the zone without clearing it. The green cell and
  // its time stay, and column 2 keeps time 1.
  f.CheckBox8->setChecked(true);
  folder.write("list.txt", "1\n");
  choose(f.BitBtn15, folder.file("list.txt"));
  EXPECT_TRUE(zoneUntouched());
  EXPECT_EQ(cell(1, 1), kRed);
  EXPECT_EQ(gridFrameTime(f.project, 0, 2).value, 1);
}

}  // namespace
}  // namespace hl::test
