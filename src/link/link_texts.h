/*
 * Declares each text the controller link can show (status steps, outcomes and the pixel-chip
 * descriptions) as a TextId that pairs a lookup key with the program's simplified Chinese default.
 * kAll collects them in one array. Words in braces, such as {zone}, {attempt}, {packet} and
 * {size}, mark where a value goes into the text.
 */
#pragma once
// What the controller link tells the user, by text id: the status line
// through an exchange, its endings and its boxes. The window shows each in
// the interface language; the own texts are the program's simplified Chinese.
#include <array>

#include "model/wording.h"

namespace hl::link_text {

// The labels of the all-zones and current-zone send buttons, matching the Control names in
// LinkWindow.
inline constexpr TextId kAllZonesSend{"Msg.AllZonesSend", "全区发送"};
inline constexpr TextId kZoneSend{"Msg.ZoneSend", "当前区发送"};
// {zone} carries the zone number that the zone title shows.
inline constexpr TextId kZoneTitle{"Msg.ZoneTitle", "第[{zone}]区"};
inline constexpr TextId kAnalysing{"Msg.Analysing", "分析花样。。。"};
inline constexpr TextId kConnecting{"Msg.Connecting", "连接控制器。。。"};
// {attempt} counts the connect tries, which the Connect timer repeats every 800 ms.
inline constexpr TextId kConnectingAttempt{"Msg.ConnectingAttempt", "连接控制器。。。{attempt}"};
inline constexpr TextId kConnectingForAddress{"Msg.ConnectingForAddress", "连接控制器....."};
inline constexpr TextId kWaitingForAnswer{"Msg.WaitingForAnswer", "打开超时检查。。。"};
inline constexpr TextId kErasing{"Msg.Erasing", "连接成功正在檫除原花样分区请稍后！"};
inline constexpr TextId kErasingAfterSize{"Msg.ErasingAfterSize", "连接成功准备檫除原花样分区！"};
inline constexpr TextId kSending{"Msg.Sending", "檫除花样成功开始发送花样！"};
// The text is nothing but its placeholder, so the status line shows the packet number alone.
inline constexpr TextId kPacketNumber{"Msg.PacketNumber", "{packet}"};
inline constexpr TextId kReadingAddress{"Msg.ReadingAddress", "无线地址读取中....."};
inline constexpr TextId kBurningAddress{"Msg.BurningAddress", "无线地址烧录中....."};
inline constexpr TextId kConnectedReadingAddress{"Msg.ConnectedReadingAddress", "连接成功读取地址请稍后！"};
inline constexpr TextId kConnectedBurningAddress{"Msg.ConnectedBurningAddress", "连接成功烧录地址请稍后！"};
// The own text is English, and both an image upload and a settings send end with it.
inline constexpr TextId kSendOk{"Msg.SendOk", "Send OK !"};
inline constexpr TextId kAddressRead{"Msg.AddressRead", "成功读取地址！"};
inline constexpr TextId kAddressBurned{"Msg.AddressBurned", "地址烧录成功！"};
inline constexpr TextId kNoConnection{"Msg.NoConnection", "无法连接到控制器，请确认控制器已经连接！"};
inline constexpr TextId kSendFailed{"Msg.SendFailed", "发送失败！请重新发送。"};
inline constexpr TextId kPortError{"Msg.PortError", "串口出错"};
inline constexpr TextId kNoImage{"Msg.NoImage", "无法生成花样数据，发送已停止！"};
inline constexpr TextId kDeviceLost{"Msg.DeviceLost", "串口已断开，发送失败！请检查串口连接。"};
// {size} is the packet size the controller announced, which did not fit the frame buffer.
inline constexpr TextId kBadBlockSize{"Msg.BadBlockSize", "控制器返回的数据包长度无效，发送已停止！ ({size})"};
inline constexpr TextId kReceptionFailed{"Msg.ReceptionFailed", "花样接收失败，请重试"};
// Added after the status shown, behind a space.
inline constexpr TextId kVerificationFailed{"Msg.VerificationFailed", "数据效验失败，控制器返回信息报错:接收失败"};
inline constexpr TextId kStorageFailed{"Msg.StorageFailed", "数据存储失败，控制器返回信息报错:存储失败"};
inline constexpr TextId kWrongModel{"Msg.WrongModel", "控制器型号错误请重新发送！"};
// The pixel-chip panel's description of each chip.
inline constexpr TextId kChipZeroCodeXxxw{"Msg.ChipZeroCodeXXXW", "归零码 XXXW,兼容芯片：\n SK6812、TM1824等"};
inline constexpr TextId kChipZeroCodeWxxx{"Msg.ChipZeroCodeWXXX", "归零码 WXXX"};
inline constexpr TextId kChipOneCodeWrgb{"Msg.ChipOneCodeWRGB", "归一码 WRGB，电流值可调，兼容TM1815"};

// std::array takes its element type and its count of 32 from this list, so a new text is left out
// of kAll unless it is also added here.
inline constexpr std::array kAll = {
    kAllZonesSend,     kZoneSend,        kZoneTitle,          kAnalysing,         kConnecting,
    kConnectingAttempt, kConnectingForAddress, kWaitingForAnswer, kErasing,      kErasingAfterSize,
    kSending,          kPacketNumber,    kReadingAddress,     kBurningAddress,    kConnectedReadingAddress,
    kConnectedBurningAddress, kSendOk,   kAddressRead,        kAddressBurned,     kNoConnection,
    kSendFailed,       kPortError,       kNoImage,            kDeviceLost,        kBadBlockSize,
    kReceptionFailed,  kVerificationFailed, kStorageFailed,   kWrongModel,        kChipZeroCodeXxxw,
    kChipZeroCodeWxxx, kChipOneCodeWrgb,
};

}  // namespace hl::link_text
