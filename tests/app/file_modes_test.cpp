// Files the program writes get the usual permissions: read and write for
// everyone, less the user's umask, whatever library writes them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "formats/gif_writer.h"
#include "formats/project_files.h"
#include "model/project.h"
#include "platform/ini_file.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// Sets the umask for one test and gives the old one back.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(previous_); }

 private:
  mode_t previous_;
};

mode_t permissionsOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return 07777;  // no file: matches no expectation
  return info.st_mode & 07777;
}

struct Writer {
  const char* what;
  const char* file;
  std::function<std::string(const std::string& path)> write;  // "" when written
};

std::string writeSettings(const std::string& path) {
  TMemIniFile ini(path);
  ini.WriteString("set", "val", "English");
  ini.UpdateFile();
  return "";
}

std::string writePattern(const std::string& path) { return writeAllZonesFile(path, Project{}, EncoderInputs{}); }

std::string writeGif(const std::string& path) {
  GifAnimationWriter gif;
  PictureFrame frame{2, 2, std::vector<std::uint8_t>(16, 0xFF), 100};
  if (std::string problem = gif.open(path, 2, 2); !problem.empty()) return problem;
  if (std::string problem = gif.addFrame(frame); !problem.empty()) return problem;
  return gif.finish();
}

class FileModes : public ::testing::TestWithParam<mode_t> {};

TEST_P(FileModes, AreReadAndWriteForAllLessTheUmask) {
  const Writer writers[] = {
      {"pattern save", "pattern.Aled", writePattern},
      {"settings", "set.ini", writeSettings},
      {"animated GIF", "preview.gif", writeGif},
  };
  const mode_t mask = GetParam();
  const ScopedUmask umask(mask);
  TempDir folder;
  for (const Writer& writer : writers) {
    const std::string path = folder.file(writer.file);
    ASSERT_EQ(writer.write(path), "") << writer.what;
    EXPECT_EQ(permissionsOf(path), 0666 & ~mask) << writer.what << std::oct << " under umask " << mask;
  }
}

INSTANTIATE_TEST_SUITE_P(Umasks, FileModes, ::testing::Values(mode_t(022), mode_t(027), mode_t(002)));

}  // namespace
}  // namespace hl::test
