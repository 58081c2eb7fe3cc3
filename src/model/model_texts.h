#pragma once
// Texts of the model's own facts, by text id: the title of the program's
// message boxes, what went wrong and what to do about it, the zone tabs and
// the model names that hold a word.
#include <array>

#include "model/wording.h"

namespace hl::model_text {

inline constexpr TextId kMessageBoxTitle{"Msg.MessageBoxTitle", "信息提示"};

// A serial port that did not open, by cause; {path} is the port.
inline constexpr TextId kPortNotThere{"Msg.PortNotThere", "串口{path}不存在。请检查数据线是否插好。"};
inline constexpr TextId kPortNotAllowed{
    "Msg.PortNotAllowed", "当前用户无权使用串口{path}。请把用户加入dialout组（sudo usermod -aG dialout $USER）后重新登录。"};
inline constexpr TextId kPortBusy{"Msg.PortBusy", "串口{path}正被其他程序占用。请关闭该程序后重新发送。"};
inline constexpr TextId kPortNotSerial{"Msg.PortNotSerial", "{path}不是串口。请在串口列表中选择控制器所连接的串口。"};
// The window's long-standing open failure.
inline constexpr TextId kPortNotOpened{"Msg.PortNotOpened", "串口未能打开！请检查串口是否占用或硬件连接是否正确！"};
// A file opened as a pattern that is none; {menu} is the grid menu's item that imports it.
inline constexpr TextId kNotAPatternFile{"Msg.NotAPatternFile", "这不是本程序的花样文件，未导入。"};
inline constexpr TextId kWorkbookNotPattern{
    "Msg.WorkbookNotPattern", "这不是本程序的花样文件，而是Excel表格，未导入。请在表格上单击右键，用“{menu}”导入。"};
inline constexpr TextId kPictureNotPattern{
    "Msg.PictureNotPattern", "这不是本程序的花样文件，而是图片，未导入。请在表格上单击右键，用“{menu}”导入。"};

// Zone tabs; {number} is the tab's number.
inline constexpr TextId kZoneTab{"Msg.ZoneTab", "第{number}分区"};
inline constexpr TextId kPortPairTab{"Msg.PortPairTab", "第{number} thoroughfare"};
inline constexpr TextId kMonoZoneTab{"Msg.MonoZoneTab", "第{number}单分区"};
inline constexpr TextId kPixelZoneTab{"Msg.PixelZoneTab", "第{number}幻分区"};

// Model names with a word in them.
inline constexpr TextId kModelQd50Mono{"Msg.ModelQd50Mono", "ZK-QD-50-单"};
inline constexpr TextId kModelQd50Rgb{"Msg.ModelQd50Rgb", "ZK-QD-50-全"};

inline constexpr std::array kAll = {
    kMessageBoxTitle,  kPortNotThere,     kPortNotAllowed,     kPortBusy,   kPortNotSerial,
    kPortNotOpened,    kNotAPatternFile,  kWorkbookNotPattern, kPictureNotPattern,
    kZoneTab,          kPortPairTab,      kMonoZoneTab,        kPixelZoneTab,
    kModelQd50Mono,    kModelQd50Rgb,
};

}  // namespace hl::model_text
