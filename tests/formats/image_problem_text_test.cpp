// The words for each problem of a pattern file, in the window's Chinese and
// the command line's English.
#include "formats/image_problem_text.h"

#include <gtest/gtest.h>

namespace hl::test {
namespace {

using Kind = ImageProblem::Kind;

// Image indexes are zero-based in the problem and printed from 1: image 2 is "image 3". The fields
// are kind, image, byte offset and a number: the bytes missing, rows or frames needed, images
// found, or for ZoneOutOfRange the zero-based zone, printed as zone 10 for 9. An unknown kind such
// as 99 falls back to the general text.
TEST(ImageProblemText, EachProblemInBothLanguages) {
  const struct {
    ImageProblem problem;
    const char* chinese;
    const char* english;
  } cases[] = {
      {{Kind::EndsInsideImage, 2, 480, 7}, "文件在第3个花样（第480字节起）中途结束，缺少7字节。",
       "the file ends inside image 3 (at byte 480), 7 bytes short"},
      {{Kind::TooManyRows, 0, 0, 1028}, "第1个花样（第0字节起）需要1028行，超出最多1027行。",
       "image 1 (at byte 0) needs 1028 rows, more than the 1027 a zone holds"},
      {{Kind::TooManyFrames, 4, 90, 20499}, "第5个花样（第90字节起）有20499帧，超出最多20498帧。",
       "image 5 (at byte 90) has 20499 frames, more than the 20498 a zone holds"},
      {{Kind::TooFewImages, 9, 300, 9}, "全区花样文件应有10个花样，文件只有9个。",
       "an all-zones file needs 10 images, this one has 9"},
      {{Kind::ZoneOutOfRange, 0, 0, 9}, "分区10之后放不下文件的花样。", "the images do not fit after zone 10"},
      {{static_cast<Kind>(99), 0, 0, 0}, "文件格式不对。", "not a pattern file"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(describeProblem(c.problem), c.chinese);
    EXPECT_EQ(describeProblemEnglish(c.problem), c.english);
  }
}

}  // namespace
}  // namespace hl::test
