#pragma once
// What the file formats tell the user about a file they cannot read or
// write, by text id (see model/wording.h).
#include <array>

#include "model/wording.h"

namespace hl::format_text {

// A pattern file's images: {image} is kImageAt, {value} the count found,
// {limit} the store's limit, {zone} the first target zone from 1.
inline constexpr TextId kEndsInsideImage{"Msg.EndsInsideImage", "文件在{image}中途结束，缺少{value}字节。"};
inline constexpr TextId kTooManyRows{"Msg.TooManyRows", "{image}需要{value}行，超出最多{limit}行。"};
inline constexpr TextId kTooManyFrames{"Msg.TooManyFrames", "{image}有{value}帧，超出最多{limit}帧。"};
inline constexpr TextId kTooFewImages{"Msg.TooFewImages", "全区花样文件应有10个花样，文件只有{value}个。"};
inline constexpr TextId kZoneOutOfRange{"Msg.ZoneOutOfRange", "分区{zone}之后放不下文件的花样。"};
inline constexpr TextId kImageAt{"Msg.ImageAt", "第{number}个花样（第{offset}字节起）"};
inline constexpr TextId kBadPatternFormat{"Msg.BadPatternFormat", "文件格式不对。"};

// Workbooks; {detail} is the reader's own account where it has one.
inline constexpr TextId kNotAWorkbook{"Msg.NotAWorkbook", "不是 Excel 工作簿（.xls 或 .xlsx）"};
inline constexpr TextId kWorkbookTooLarge{"Msg.WorkbookTooLarge", "工作簿太大"};
inline constexpr TextId kWorkbookDamaged{"Msg.WorkbookDamaged", "工作簿已损坏"};
inline constexpr TextId kWorkbookEncrypted{"Msg.WorkbookEncrypted", "工作簿有密码保护"};
inline constexpr TextId kWorkbookVersion{"Msg.WorkbookVersion", "只能读取 97-2003 格式（.xls）或 .xlsx 工作簿"};
inline constexpr TextId kWorkbookNoSheet{"Msg.WorkbookNoSheet", "工作簿没有工作表"};
inline constexpr TextId kWithDetail{"Msg.WithDetail", "{what}（{detail}）"};
inline constexpr TextId kWorkbookTooManyFrames{"Msg.WorkbookTooManyFrames", "帧数超过 {limit}，Excel 工作表放不下"};
inline constexpr TextId kWorkbookTooManyColours{"Msg.WorkbookTooManyColours", "颜色种类超过 {limit}，Excel 工作簿放不下"};
// {path} the file, {reason} why.
inline constexpr TextId kCannotReadFile{"Msg.CannotReadFile", "无法读取文件：\n{path}\n{reason}"};
inline constexpr TextId kCannotImportWorkbook{"Msg.CannotImportWorkbook", "无法导入：\n{path}\n{reason}"};

inline constexpr std::array kAll = {
    kEndsInsideImage,   kTooManyRows,       kTooManyFrames,    kTooFewImages,           kZoneOutOfRange,
    kImageAt,           kBadPatternFormat,  kNotAWorkbook,     kWorkbookTooLarge,       kWorkbookDamaged,
    kWorkbookEncrypted, kWorkbookVersion,   kWorkbookNoSheet,  kWithDetail,             kWorkbookTooManyFrames,
    kWorkbookTooManyColours, kCannotReadFile, kCannotImportWorkbook,
};

}  // namespace hl::format_text
