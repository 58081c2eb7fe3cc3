// The messages that tell the user what went wrong and what to do.
#include "model/problem_messages.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace hl {
namespace {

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

TEST(ProblemMessages, PermissionDeniedGivesTheDialoutHintInEveryLanguage) {
  for (const char* code : {"ChineseGB", "ChineseBIG5", "English"}) {
    const std::string text = problemMessage(portOpenProblem(EACCES), code, "/dev/ttyUSB0");
    EXPECT_NE(text.find("dialout"), std::string::npos) << code;
    EXPECT_NE(text.find("/dev/ttyUSB0"), std::string::npos) << code;
  }
}

TEST(ProblemMessages, TheLanguageCodeChoosesTheTextInAnyCaseAndUnknownCodesGetEnglish) {
  const struct {
    const char* code;
    const char* text;
  } cases[] = {{"ChineseGB", "串口/dev/ttyUSB0不存在。请检查数据线是否插好。"},
               {"chinesegb", "串口/dev/ttyUSB0不存在。请检查数据线是否插好。"},
               {"ChineseBIG5", "串口/dev/ttyUSB0不存在。請檢查資料線是否插好。"},
               {"English", "The serial port /dev/ttyUSB0 is not there. Is the cable plugged in?"},
               {"Klingon", "The serial port /dev/ttyUSB0 is not there. Is the cable plugged in?"},
               {"", "The serial port /dev/ttyUSB0 is not there. Is the cable plugged in?"}};
  for (const auto& c : cases) EXPECT_EQ(problemMessage(ProblemMessage::PortNotThere, c.code, "/dev/ttyUSB0"), c.text);
}

TEST(ProblemMessages, TheLongStandingOpenFailureKeepsItsChineseWording) {
  EXPECT_EQ(problemMessage(ProblemMessage::PortNotOpened, "ChineseGB", "/dev/ttyS0"),
            "串口未能打开！请检查串口是否占用或硬件连接是否正确！");
}

TEST(ProblemMessages, APathLookingLikeAFieldIsShownAsItIs) {
  EXPECT_EQ(problemMessage(ProblemMessage::PortNotThere, "English", "/tmp/{path}{menu}", "M"),
            "The serial port /tmp/{path}{menu} is not there. Is the cable plugged in?");
}

}  // namespace
}  // namespace hl
