/*
 * Defines, as compile-time constants, the texts the window shows by itself: its status line, log,
 * message boxes and the captions of its layout dialog. Each TextId pairs a key under "Msg." with a
 * default wording, and braced names such as {path}, {frames} or {zone} mark the values that go
 * into that wording when it is shown. Three arrays (kinds, corners and wirings) are read by
 * position, so their order must match the alternatives and enum that their comments name. kAll
 * gathers the texts into one list.
 */
#pragma once
// What the window itself tells the user, by text id (see model/wording.h):
// the status line, the log and the message boxes of its commands.
#include <array>

#include "model/wording.h"

namespace hl::app_text {

inline constexpr TextId kWelcome{"Msg.Welcome", "欢迎使用可编程控制器"};
inline constexpr TextId kNoPorts{"Msg.NoPorts", "没串口"};
// After a chosen port that is neither listed nor present.
inline constexpr TextId kPortAbsent{"Msg.PortAbsent", "(不存在)"};
// One value only, {length}: the preview length put after the fixed words.
inline constexpr TextId kPreviewLength{"Msg.PreviewLength", "预览长：{length}"};
inline constexpr TextId kFrameCapacity{"Msg.FrameCapacity", "step number:{frames}"};
// The zone title beside the port lamp before any upload names a zone.
inline constexpr TextId kZoneTitleIdle{"Msg.ZoneTitleIdle", "分区："};
// The zone number is set between brackets in the button's caption, so each send button names the
// zone it uploads.
inline constexpr TextId kZoneSendButton{"Msg.ZoneSendButton", "[{zone}]area Send"};
// Three values: the zone, the packets sent so far and the packet total. The line reads as a
// fraction that grows while an upload runs.
inline constexpr TextId kPacketProgress{"Msg.PacketProgress", "第{zone}区：{sent} / {total} 包"};

// Pattern files, pictures and workbooks; {path} the file, {reason} why.
inline constexpr TextId kNothingToSave{"Msg.NothingToSave", "没有花样需要保存"};
inline constexpr TextId kNothingToExport{"Msg.NothingToExport", "没有花样需要导出"};
inline constexpr TextId kCannotSaveFile{"Msg.CannotSaveFile", "无法保存文件：\n{path}\n{reason}"};
inline constexpr TextId kPatternFileFaulty{"Msg.PatternFileFaulty", "花样文件有误，未导入：\n{path}\n{reason}"};
// A file's path above what is wrong with it.
inline constexpr TextId kPathAbove{"", "{path}\n{message}"};
inline constexpr TextId kNoPictureReader{"Msg.NoPictureReader", "此版本不能读取图片"};
inline constexpr TextId kExportedFrames{"Msg.ExportedFrames", "已导出 {frames} 帧动画"};
// Three values are set in: the frame count, the time of each frame in milliseconds ({step}) and
// the channel count of the exported sequence.
inline constexpr TextId kExportedSequence{"Msg.ExportedSequence", "已导出FSEQ：{frames} 帧，每帧 {step} 毫秒，{channels} 通道"};
// Lamp layouts; {reason} in the layout reader's words.
inline constexpr TextId kLayoutRefused{"Msg.LayoutRefused", "布局文件未采用：\n{path}\n{reason}"};
// {kind} is filled from one of the layout kinds below, and {lamps} with the number of lamps.
inline constexpr TextId kLayoutInUse{"Msg.LayoutInUse", "布局：{kind}，{lamps} 灯"};
inline constexpr TextId kPreviewLookRefused{"Msg.PreviewLookRefused", "预览的背景和亮度设置未采用：{path}：{reason}"};
// The kinds of layout, by the index of LayoutPlan's alternatives.
inline constexpr TextId kLayoutKindLine{"Msg.LayoutKindLine", "直线"};
inline constexpr TextId kLayoutKindMatrix{"Msg.LayoutKindMatrix", "矩阵"};
inline constexpr TextId kLayoutKindRing{"Msg.LayoutKindRing", "圆环"};
inline constexpr TextId kLayoutKindCustom{"Msg.LayoutKindCustom", "自定义"};
inline constexpr std::array kLayoutKinds = {kLayoutKindLine, kLayoutKindMatrix, kLayoutKindRing, kLayoutKindCustom};
// The layout dialog's captions.
inline constexpr TextId kLayoutDialogTitle{"Msg.LayoutDialogTitle", "布局"};
inline constexpr TextId kLayoutDialogKind{"Msg.LayoutDialogKind", "类型"};
inline constexpr TextId kLayoutDialogLamps{"Msg.LayoutDialogLamps", "灯数"};
// The wording tells the user that 0 lamps per row means one single row. Code that reads this field
// keeps that meaning.
inline constexpr TextId kLayoutDialogLineWidth{"Msg.LayoutDialogLineWidth", "每行灯数（0 为一行）"};
inline constexpr TextId kLayoutDialogWidth{"Msg.LayoutDialogWidth", "宽"};
inline constexpr TextId kLayoutDialogHeight{"Msg.LayoutDialogHeight", "高"};
inline constexpr TextId kLayoutDialogCorner{"Msg.LayoutDialogCorner", "起点"};
inline constexpr TextId kLayoutDialogTopLeft{"Msg.LayoutDialogTopLeft", "左上"};
inline constexpr TextId kLayoutDialogTopRight{"Msg.LayoutDialogTopRight", "右上"};
inline constexpr TextId kLayoutDialogBottomLeft{"Msg.LayoutDialogBottomLeft", "左下"};
inline constexpr TextId kLayoutDialogBottomRight{"Msg.LayoutDialogBottomRight", "右下"};
inline constexpr TextId kLayoutDialogWiring{"Msg.LayoutDialogWiring", "走线"};
inline constexpr TextId kLayoutDialogAlongRows{"Msg.LayoutDialogAlongRows", "横向"};
inline constexpr TextId kLayoutDialogAlongColumns{"Msg.LayoutDialogAlongColumns", "纵向"};
inline constexpr TextId kLayoutDialogSerpentine{"Msg.LayoutDialogSerpentine", "蛇形走线"};
inline constexpr TextId kLayoutDialogStrings{"Msg.LayoutDialogStrings", "分段数"};
inline constexpr TextId kLayoutDialogStartAngle{"Msg.LayoutDialogStartAngle", "起始角度（度）"};
inline constexpr TextId kLayoutDialogClockwise{"Msg.LayoutDialogClockwise", "顺时针"};
inline constexpr TextId kLayoutDialogGrid{"Msg.LayoutDialogGrid", "网格"};
inline constexpr TextId kLayoutDialogImport{"Msg.LayoutDialogImport", "导入…"};
inline constexpr TextId kLayoutDialogNoGrid{"Msg.LayoutDialogNoGrid", "请先导入网格文件"};
inline constexpr TextId kLayoutDialogOk{"Msg.LayoutDialogOk", "确定"};
inline constexpr TextId kLayoutDialogCancel{"Msg.LayoutDialogCancel", "取消"};
// By LayoutFields::StartCorner, and along rows then columns.
inline constexpr std::array kLayoutDialogCorners = {kLayoutDialogTopLeft, kLayoutDialogTopRight,
                                                    kLayoutDialogBottomLeft, kLayoutDialogBottomRight};
// This array is also read by position. Index 0 is along rows and index 1 is along columns, so it
// stays two entries long in this order.
inline constexpr std::array kLayoutDialogWirings = {kLayoutDialogAlongRows, kLayoutDialogAlongColumns};

// Frame files and text lists.
inline constexpr TextId kFrameFileMissing{"Msg.FrameFileMissing", "找不到帧文件：{path}"};
inline constexpr TextId kFrameFileUnreadable{"Msg.FrameFileUnreadable", "无法读取帧文件：{path} {reason}"};
inline constexpr TextId kFrameFileEmpty{"Msg.FrameFileEmpty", "帧文件为空：{path}"};
// {frames} counts the frames that lie past the zone's capacity. The message tells the user that
// those frames are neither shown nor saved.
inline constexpr TextId kFramesPastCapacity{"Msg.FramesPastCapacity", "{frames} 帧超出本区容量，不会显示也不会保存"};
inline constexpr TextId kNameWithNote{"Msg.NameWithNote", "{name}（{note}）"};
inline constexpr TextId kFileOpenFailed{"Msg.FileOpenFailed", "文件打开失败！"};
// The limit of 80 characters is written into the wording and is not a placeholder. Only {line}
// changes, so this text must be edited if the line limit that the reader applies ever changes.
inline constexpr TextId kLongLine{"Msg.LongLine", "第 {line} 行有 80 个或更多字符，读取到此为止"};
inline constexpr TextId kOnlyFirstLines{"Msg.OnlyFirstLines", "只使用前 {lines} 行"};
inline constexpr TextId kInvalidChannelLines{"Msg.InvalidChannelLines", "{count} 行不是有效的路号，未写入"};

// The settings file and the working pattern.
inline constexpr TextId kSettingReplaced{"Msg.SettingReplaced",
                                         "配置文件 {key}={value} 不是 0..{max} 的整数，已用默认值 {default}"};
// The file name config.ini is written into this wording and the write-failure wording below, and
// is not passed in as a value. Renaming the settings file means editing both texts.
inline constexpr TextId kSettingsReadFailed{"Msg.SettingsReadFailed", "读取配置文件config.ini失败!"};
inline constexpr TextId kSettingsReadTitle{"Msg.SettingsReadTitle", "信息提示!"};
inline constexpr TextId kSettingsWriteFailed{"Msg.SettingsWriteFailed", "写入配置文件config.ini失败!"};
inline constexpr TextId kProgramTitle{"Msg.ProgramTitle", "全彩控制器软件"};
// Both wordings about the working pattern end with a line break after {reason}.
// kWorkingPatternKeptInPlace or kWorkingPatternMovedTo can then follow on a line of their own.
inline constexpr TextId kWorkingPatternDamaged{"Msg.WorkingPatternDamaged", "工作花样文件已损坏，未载入：\n{path}\n{reason}\n"};
inline constexpr TextId kWorkingPatternUnreadable{"Msg.WorkingPatternUnreadable", "无法读取工作花样文件：\n{path}\n{reason}\n"};
inline constexpr TextId kWorkingPatternKeptInPlace{"Msg.WorkingPatternKeptInPlace", "文件无法改名保存，关闭程序时会被覆盖。"};
inline constexpr TextId kWorkingPatternMovedTo{"Msg.WorkingPatternMovedTo", "原文件已改名保存为：\n{path}"};
inline constexpr TextId kWorkingPatternNotSaved{"Msg.WorkingPatternNotSaved", "工作花样无法保存，控制器型号未改变：\n{reason}"};

// Numbers the user typed.
inline constexpr TextId kBadAddressField{"Msg.BadAddressField", "无线地址 {field} 不是 0..255 的整数：{text}"};
inline constexpr TextId kGradientNeedsFrames{"Msg.GradientNeedsFrames", "渐变数帧必须至少为 1"};
// The error box of a number the program could not read; the own wordings
// are the toolkit's.
inline constexpr TextId kNotAnInteger{"Msg.NotAnInteger", "'{text}' is not a valid integer value"};
// This is the bounded form of the message above. {low} and {high} give the range of integers the
// field accepts, and {text} is what the user typed.
inline constexpr TextId kNotAnIntegerInRange{"Msg.NotAnIntegerInRange",
                                             "'{text}' is not a valid integer value ({low} to {high})"};
// Like the two texts above it, this one has an English default where most texts here are Chinese.
// The key is the same either way.
inline constexpr TextId kPreviewWidthAtLeastOne{"Msg.PreviewWidthAtLeastOne", "The preview width must be at least 1."};
inline constexpr TextId kCannotWriteFile{"Msg.CannotWriteFile", "Unable to write to {path}: {reason}"};
inline constexpr TextId kCannotKeepLanguage{"Msg.CannotKeepLanguage", "Unable to keep the language choice: {reason}"};

// Holds every text defined in this header except kPathAbove. A text that is added above but not
// listed here is missing from any pass over kAll, even though code can still use it by name.
inline constexpr std::array kAll = {
    kWelcome,          kNoPorts,          kPortAbsent,          kZoneSendButton,   kFrameCapacity,    kZoneTitleIdle,          kPreviewLength,     kPacketProgress,   kNothingToSave,
    kNothingToExport,  kCannotSaveFile,   kPatternFileFaulty, kNoPictureReader,  kExportedFrames, kExportedSequence, kLayoutRefused, kLayoutInUse,
    kPreviewLookRefused, kLayoutKindLine, kLayoutKindMatrix, kLayoutKindRing, kLayoutKindCustom,
    kLayoutDialogTitle, kLayoutDialogKind, kLayoutDialogLamps, kLayoutDialogLineWidth, kLayoutDialogWidth,
    kLayoutDialogHeight, kLayoutDialogCorner, kLayoutDialogTopLeft, kLayoutDialogTopRight, kLayoutDialogBottomLeft,
    kLayoutDialogBottomRight, kLayoutDialogWiring, kLayoutDialogAlongRows, kLayoutDialogAlongColumns,
    kLayoutDialogSerpentine, kLayoutDialogStrings, kLayoutDialogStartAngle, kLayoutDialogClockwise, kLayoutDialogGrid,
    kLayoutDialogImport, kLayoutDialogNoGrid, kLayoutDialogOk, kLayoutDialogCancel,
    kFrameFileMissing, kFrameFileUnreadable, kFrameFileEmpty, kFramesPastCapacity, kNameWithNote,
    kFileOpenFailed,   kLongLine,         kOnlyFirstLines,    kInvalidChannelLines, kSettingReplaced,
    kSettingsReadFailed, kSettingsReadTitle, kSettingsWriteFailed, kProgramTitle, kWorkingPatternDamaged,
    kWorkingPatternUnreadable, kWorkingPatternKeptInPlace, kWorkingPatternMovedTo, kWorkingPatternNotSaved,
    kBadAddressField,  kGradientNeedsFrames, kNotAnInteger, kNotAnIntegerInRange, kPreviewWidthAtLeastOne,
    kCannotWriteFile,  kCannotKeepLanguage,
};

}  // namespace hl::app_text
