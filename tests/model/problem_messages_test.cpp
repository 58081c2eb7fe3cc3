// The messages that tell the user what went wrong and what to do.
#include "model/problem_messages.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace hl {
namespace {

// Each errno value from opening a port maps to a message. Codes without a message of their own,
// such as EIO and 0, fall back to PortNotOpened.
TEST(ProblemMessages, EachOpenErrorOfAPortHasItsMessage) {
  const struct {
    int code;
    ProblemMessage message;
  } cases[] = {{ENOENT, ProblemMessage::PortNotThere},    {ENXIO, ProblemMessage::PortNotThere},
               {EACCES, ProblemMessage::PortNotAllowed},  {EPERM, ProblemMessage::PortNotAllowed},
               {EBUSY, ProblemMessage::PortBusy},         {ENODEV, ProblemMessage::PortNotSerial},
               {EIO, ProblemMessage::PortNotOpened},      {0, ProblemMessage::PortNotOpened}};
  for (const auto& c : cases) EXPECT_EQ(portOpenProblem(c.code), c.message) << c.code;
}

TEST(ProblemMessages, TheOwnWordingsFillInThePathAndTheMenu) {
  // The path argument is written into the wording where the path belongs.
  EXPECT_EQ(ownText(problemMessage(ProblemMessage::PortNotThere, "/dev/ttyUSB0")),
            "串口/dev/ttyUSB0不存在。请检查数据线是否插好。");
  // Only the mention of the dialout group is checked here, not the whole permission message.
  EXPECT_NE(ownText(problemMessage(portOpenProblem(EACCES), "/dev/ttyUSB0")).find("dialout"), std::string::npos);
  // The third argument names the menu item the user should use, and it appears in the wording. The
  // path is empty here.
  EXPECT_EQ(ownText(problemMessage(ProblemMessage::PictureNotPattern, {}, "导入图片")),
            "这不是本程序的花样文件，而是图片，未导入。请在表格上单击右键，用“导入图片”导入。");
}

TEST(ProblemMessages, TheLongStandingOpenFailureKeepsItsChineseWording) {
  // The path passed here does not appear in this message.
  EXPECT_EQ(ownText(problemMessage(ProblemMessage::PortNotOpened, "/dev/ttyS0")),
            "串口未能打开！请检查串口是否占用或硬件连接是否正确！");
}

// Braces in the path stay literal because the path is not expanded as fields, and the menu text M
// does not appear.
TEST(ProblemMessages, APathLookingLikeAFieldIsShownAsItIs) {
  EXPECT_EQ(ownText(problemMessage(ProblemMessage::PortNotThere, "/tmp/{path}{menu}", "M")),
            "串口/tmp/{path}{menu}不存在。请检查数据线是否插好。");
}

}  // namespace
}  // namespace hl
