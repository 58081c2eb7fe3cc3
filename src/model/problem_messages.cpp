#include "model/problem_messages.h"

#include <strings.h>

#include <array>
#include <cerrno>

namespace hl {
namespace {

struct Wording {
  ProblemMessage message;
  std::string_view chineseGb;
  std::string_view chineseBig5;
  std::string_view english;
};

// clang-format off
constexpr std::array<Wording, 8> kWordings = {{
  {ProblemMessage::PortNotThere,
   "串口{path}不存在。请检查数据线是否插好。",
   "串口{path}不存在。請檢查資料線是否插好。",
   "The serial port {path} is not there. Is the cable plugged in?"},
  {ProblemMessage::PortNotAllowed,
   "当前用户无权使用串口{path}。请把用户加入dialout组（sudo usermod -aG dialout $USER）后重新登录。",
   "目前使用者無權使用串口{path}。請把使用者加入dialout群組（sudo usermod -aG dialout $USER）後重新登入。",
   "This user may not use the serial port {path}. Add the user to the dialout group "
   "(sudo usermod -aG dialout $USER) and log in again."},
  {ProblemMessage::PortBusy,
   "串口{path}正被其他程序占用。请关闭该程序后重新发送。",
   "串口{path}正被其他程式佔用。請關閉該程式後重新發送。",
   "The serial port {path} is in use by another program. Close that program and send again."},
  {ProblemMessage::PortNotSerial,
   "{path}不是串口。请在串口列表中选择控制器所连接的串口。",
   "{path}不是串口。請在串口清單中選擇控制器所連接的串口。",
   "{path} is not a serial port. Choose the controller's port in the port list."},
  // The simplified Chinese text is the window's long-standing open failure.
  {ProblemMessage::PortNotOpened,
   "串口未能打开！请检查串口是否占用或硬件连接是否正确！",
   "串口未能打開！請檢查串口是否佔用或硬體連接是否正確！",
   "The serial port {path} could not be opened. Check that no other program uses it and that the cable is plugged in."},
  {ProblemMessage::NotAPatternFile,
   "这不是本程序的花样文件，未导入。",
   "這不是本程式的花樣檔案，未匯入。",
   "This is not a pattern file of this program; nothing was imported."},
  {ProblemMessage::WorkbookNotPattern,
   "这不是本程序的花样文件，而是Excel表格，未导入。请在表格上单击右键，用“{menu}”导入。",
   "這不是本程式的花樣檔案，而是Excel表格，未匯入。請在表格上按右鍵，用「{menu}」匯入。",
   "This is not a pattern file of this program but an Excel workbook; nothing was imported. "
   "Right-click the grid and import it with \"{menu}\"."},
  {ProblemMessage::PictureNotPattern,
   "这不是本程序的花样文件，而是图片，未导入。请在表格上单击右键，用“{menu}”导入。",
   "這不是本程式的花樣檔案，而是圖片，未匯入。請在表格上按右鍵，用「{menu}」匯入。",
   "This is not a pattern file of this program but a picture; nothing was imported. "
   "Right-click the grid and import it with \"{menu}\"."},
}};
// clang-format on

bool sameCode(std::string_view code, const char* name) {
  return code.size() == std::char_traits<char>::length(name) && ::strncasecmp(code.data(), name, code.size()) == 0;
}

std::string_view wordingIn(const Wording& wording, std::string_view languageCode) {
  if (sameCode(languageCode, "ChineseGB")) return wording.chineseGb;
  if (sameCode(languageCode, "ChineseBIG5")) return wording.chineseBig5;
  return wording.english;
}

// The text with {path} and {menu} filled in, in one pass: a path that itself
// holds "{menu}" is shown as it is.
std::string filledIn(std::string_view text, std::string_view path, std::string_view menu) {
  std::string result;
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("{path}")) {
      result += path;
      at += 6;
    } else if (rest.starts_with("{menu}")) {
      result += menu;
      at += 6;
    } else {
      result += text[at++];
    }
  }
  return result;
}

}  // namespace

std::string problemMessage(ProblemMessage message, std::string_view languageCode, std::string_view path,
                           std::string_view menu) {
  for (const Wording& wording : kWordings)
    if (wording.message == message) return filledIn(wordingIn(wording, languageCode), path, menu);
  return {};
}

ProblemMessage portOpenProblem(int errorCode) {
  switch (errorCode) {
    case ENOENT:
    case ENXIO:  // a device node whose device has gone
      return ProblemMessage::PortNotThere;
    case EACCES:
    case EPERM:
      return ProblemMessage::PortNotAllowed;
    case EBUSY:
      return ProblemMessage::PortBusy;
    case ENODEV:
    case ENOTDIR:
      return ProblemMessage::PortNotSerial;
    default:
      return ProblemMessage::PortNotOpened;
  }
}

}  // namespace hl
