// The upper tool panel with its default times, and the zone bar.
//
// GroupBox4 holds three rows (settings and status; file and send buttons;
// preview, generator and colour settings) above the default times. The zone
// bar holds the zone tabs with their buttons at the right end, and the loop
// settings below them.
#include "app/form2_controls.h"
#include "formats/image_layout.h"
#include "model/controller_profiles.h"

namespace hl {
namespace {

// A combo box whose initial text equals an item gets that item selected. ComboBox1's "1" selects
// index 0 of this list, and ComboBox3's "+" selects index 0 of kDirections.
const std::vector<std::string> kBrightnessSteps = {"1", "8", "16", "32", "64"};
const std::vector<std::string> kDirections = {"+", "-"};
// A separate copy from the one in the editing file, used by the five unit lists of the default
// times.
const std::vector<std::string> kTimeUnits = {"ms", "s", "min"};
// Six tab captions. TabControl1 starts on index 0.
const std::vector<std::string> kFirstZoneTabs = {"第1分区启动", "第2分区", "第3分区", "第4分区", "第5分区", "第6分区"};
const std::vector<std::string> kZonePairs = {"1", "2", "3", "4", "5"};
// ComboBox11 starts with the text of item 0, so item 0 is selected.
const std::vector<std::string> kEndActions = {"跳下一区", "保持尾帧", "全灯熄灭"};

// Tops of the tool panel's rows of 21-pixel boxes. Buttons, 23 high, rise one
// pixel and labels drop three, so that the texts of a row line up.
constexpr int kRow1 = 16, kRow2 = 40, kRow3 = 64;
constexpr int kLabelDrop = 3;
// With kRow2 = 40, a button's top is 39 and its 23 pixels span 39 to 62. Its centre is at 50.5,
// the same as a box spanning 40 to 61.
constexpr int kButtonRise = 1;

}  // namespace

void Form2Controls::createToolPanel() {
  // Anchored left, top and right, so the panel widens with the window while keeping its height of
  // 140.
  GroupBox4 = place<TGroupBox>(this, "GroupBox4", "", {9, 0, 1035, 140});
  GroupBox4->setColor(clMenu);
  GroupBox4->setAnchors(akLeft | akTop | akRight);
  TWinControl* p = GroupBox4;
  // Here r1 = 19 and r3 = 67 are label tops and r2 = 39 is a button top. createToolPanelTail uses
  // the name r3 for a button top, 63.
  constexpr int r1 = kRow1 + kLabelDrop, r2 = kRow2 - kButtonRise, r3 = kRow3 + kLabelDrop;

  Label2 = place<TLabel>(p, "Label2", "灯数", {202, r1, 32, 13});
  // Moved two pixels down, so the 16-pixel circle sits inside row 1's 21-pixel band.
  Shape1 = shape(p, "Shape1", TShapeType::stCircle, {526, kRow1 + 2, 16, 16});
  Label13 = redText(place<TLabel>(p, "Label13", "欢迎使用可编程控制器", {610, r1, 250, 13}));
  Label13->setAlignment(TAlignment::taCenter);
  Label91 = place<TLabel>(p, "Label91", "控制器型号:", {8, r1, 66, 13});
  Label80 = place<TLabel>(p, "Label80", "分区：", {546, r1, 62, 13});
  Label10 = place<TLabel>(p, "Label10", "串口号刷新--->", {300, r1, 84, 13});
  Label11 = hidden(place<TLabel>(p, "Label11", "无线地址：", {815, r3, 52, 13}));
  Label92 = place<TLabel>(p, "Label92", "label92", {242, r3, 110, 13});
  Label93 = place<TLabel>(p, "Label93", "变化设置", {364, r3, 48, 13});
  Label1 = place<TLabel>(p, "Label1", "预览宽：", {66, r3, 50, 13});
  Label3 = place<TLabel>(p, "Label3", "预览长：", {178, r3, 60, 13});
  Label12 = place<TLabel>(p, "Label12", "导出:", {514, r3, 28, 13});
  Label14 = place<TLabel>(p, "Label14", "GRB", {709, r3, 100, 13});
  Shape4 = shape(p, "Shape4", TShapeType::stRectangle, {684, kRow3, 21, 21});
  // Shown only while an exchange runs, with the packet count beside it.
  cxProgressBar1 = hidden(place<TProgressBar>(p, "cxProgressBar1", {792, kRow2 + 3, 60, 17}));
  // No item list, so the lamp count starts as the text "1" only.
  ComboBox4 = comboBox(p, "ComboBox4", "1", {236, kRow1, 58, 21});
  ComboBox5 = comboBox(p, "ComboBox5", "COM1", {412, kRow1, 110, 21});
  BitBtn3 = place<TBitBtn>(p, "BitBtn3", "清除全部", {8, r2, 74, 23});
  BitBtn4 = place<TBitBtn>(p, "BitBtn4", "导全区花样", {162, r2, 74, 23});
  BitBtn5 = place<TBitBtn>(p, "BitBtn5", "全区发送", {547, r2, 74, 23});
  BitBtn6 = place<TBitBtn>(p, "BitBtn6", "全区保存", {393, r2, 74, 23});
  BitBtn1 = place<TBitBtn>(p, "BitBtn1", "预览", {8, kRow3 - kButtonRise, 56, 23});
  // A square 23-by-23 button with an empty caption. Its glyph and hint are what identify it.
  BitBtn2 = place<TBitBtn>(p, "BitBtn2", "", {386, kRow1 - kButtonRise, 23, 23});
  BitBtn2->setGlyph("refresh");
  BitBtn2->setHint("刷新串口列表");
  // One item per controller profile, in the order controllerProfiles returns them. No initial text
  // is given.
  ComboBox6 =
      comboBox(p, "ComboBox6", "", {76, kRow1, 124, 21}, itemsOf(controllerProfiles(), &ControllerProfile::itemText));
  // Takes almost the same spot as cxProgressBar1 (left 792 on row 2), and both start hidden.
  ComboBox7 = hidden(comboBox(p, "ComboBox7", "1", {792, kRow2, 50, 21}));
  BitBtn8 = place<TBitBtn>(p, "BitBtn8", "当前区保存", {470, r2, 74, 23});
  BitBtn9 = place<TBitBtn>(p, "BitBtn9", "导单区花样", {239, r2, 74, 23});
  BitBtn10 = place<TBitBtn>(p, "BitBtn10", "清除当前", {85, r2, 74, 23});

  // Colours and the range are set after every control of the panel is placed. Both shapes start
  // white.
  Shape1->setBrushColor(clWhite);
  Shape4->setBrushColor(clWhite);
  Shape4->setHint("画笔颜色：点击选择颜色");
  // The bar reads positions from 0 to 100.
  cxProgressBar1->setRange(0, 100);
}

// Five columns of label, value and unit.
void Form2Controls::createDefaultTimes() {
  // A child of GroupBox4 at top 88, below the three rows at 16, 40 and 64. It is created between
  // createToolPanel and createToolPanelTail so creation order matches the header.
  GroupBox3 = place<TGroupBox>(GroupBox4, "GroupBox3", "默认时间设置", {-5, 88, 1036, 48});
  GroupBox3->setColor(clGray);
  TWinControl* p = GroupBox3;
  // Columns are 174 apart. For column 2, the value box starts at 12 + 348 + 34 = 394 and the unit
  // list at 12 + 348 + 98 = 458. Each is 60 wide, so they are 4 pixels apart.
  auto at = [](int column, int offset, int width) { return Bounds{12 + 174 * column + offset, 18, width, 21}; };
  // Labels sit four pixels below the boxes' top, 22 against 18.
  auto labelAt = [](int column) { return Bounds{12 + 174 * column, 22, 32, 13}; };

  Label5 = place<TLabel>(p, "Label5", "时间1", labelAt(0));
  Label90 = place<TLabel>(p, "Label90", "时间2", labelAt(1));
  Label9 = place<TLabel>(p, "Label9", "时间3", labelAt(2));
  Label4 = place<TLabel>(p, "Label4", "时间4", labelAt(3));
  Label8 = place<TLabel>(p, "Label8", "时间5", labelAt(4));
  // Value boxes have no item list, only text. The defaults fall by 200, from 1000 for time 1 to
  // 200 for time 5.
  time1 = comboBox(p, "time1", "1000", at(0, 34, 60));
  time2 = comboBox(p, "time2", "800", at(1, 34, 60));
  time3 = comboBox(p, "time3", "600", at(2, 34, 60));
  time4 = comboBox(p, "time4", "400", at(3, 34, 60));
  time5 = comboBox(p, "time5", "200", at(4, 34, 60));
  // "ms" equals item 0 of kTimeUnits, so every unit list starts on its first item.
  timeT1 = comboBox(p, "timeT1", "ms", at(0, 98, 60), kTimeUnits);
  timeT2 = comboBox(p, "timeT2", "ms", at(1, 98, 60), kTimeUnits);
  timeT3 = comboBox(p, "timeT3", "ms", at(2, 98, 60), kTimeUnits);
  timeT4 = comboBox(p, "timeT4", "ms", at(3, 98, 60), kTimeUnits);
  timeT5 = comboBox(p, "timeT5", "ms", at(4, 98, 60), kTimeUnits);
}

// The members of GroupBox4 created after the default times.
void Form2Controls::createToolPanelTail() {
  TWinControl* p = GroupBox4;
  // In this function r2 = 39 and r3 = 63 are both button tops, one pixel above rows 2 and 3.
  constexpr int r2 = kRow2 - kButtonRise, r3 = kRow3 - kButtonRise;
  // The wireless address is never offered; its five narrow lists end the third row.
  auto addressAt = [](int i) { return Bounds{869 + 32 * i, kRow3, 30, 21}; };

  BitBtn7 = place<TBitBtn>(p, "BitBtn7", "当前区发送", {624, r2, 86, 23});
  Button1 = hidden(place<TButton>(p, "Button1", "读取无线地址", {846, r2, 88, 23}));
  Button2 = hidden(place<TButton>(p, "Button2", "烧入无线地址", {937, r2, 88, 23}));
  // addressAt(4) = 869 + 128 = 997, ending at 1027 inside the 1035-wide panel. The lists are 30
  // wide with 2-pixel gaps.
  add1 = hidden(comboBox(p, "add1", "1", addressAt(0)));
  add2 = hidden(comboBox(p, "add2", "1", addressAt(1)));
  add3 = hidden(comboBox(p, "add3", "1", addressAt(2)));
  add4 = hidden(comboBox(p, "add4", "1", addressAt(3)));
  add5 = hidden(comboBox(p, "add5", "1", addressAt(4)));
  BitBtn11 = place<TBitBtn>(p, "BitBtn11", "Plore", {316, r2, 74, 23});
  ComboBox1 = comboBox(p, "ComboBox1", "1", {414, kRow3, 48, 21}, kBrightnessSteps);
  ComboBox3 = comboBox(p, "ComboBox3", "+", {466, kRow3, 46, 21}, kDirections);
  // The initial text is the default order's item text, so that item is selected if the table lists
  // it. The items follow table order.
  ComboBox8 = comboBox(p, "ComboBox8", std::string(colourOrderInfo(kDefaultColourOrder).itemText), {544, kRow3, 90, 21},
                       itemsOf(kColourOrders, &ColourOrderInfo::itemText));
  ComboBox9 = comboBox(p, "ComboBox9", "1", {118, kRow3, 56, 21});
  Button3 = place<TButton>(p, "Button3", "换色", {640, r3, 40, 23});
  // The three language buttons end row 1. They are created in header order (Button4, Button5,
  // Button21), while on screen Button21 sits between the other two.
  Button4 = place<TButton>(p, "Button4", "中", {934, kRow1 - kButtonRise, 30, 23});
  Button5 = place<TButton>(p, "Button5", "ENG", {998, kRow1 - kButtonRise, 30, 23});
  Button21 = place<TButton>(p, "Button21", "繁", {966, kRow1 - kButtonRise, 30, 23});
  BitBtn16 = place<TBitBtn>(p, "BitBtn16", "IC设置", {713, r2, 74, 23});
  LabelPackets = hidden(place<TLabel>(p, "LabelPackets", "", {856, kRow2 + 5, 172, 13}));
}

void Form2Controls::createZoneBar() {
  // The zone bar starts at 151, below the tool panel that ends at 140. It is anchored like the
  // panel, so it widens but keeps its height.
  GroupBox5 = place<TGroupBox>(this, "GroupBox5", "", {9, 151, 1035, 56});
  GroupBox5->setColor(clOlive);
  GroupBox5->setAnchors(akLeft | akTop | akRight);
  TWinControl* p = GroupBox5;

  Label26 = place<TLabel>(p, "Label26", "单次和多次完成后", {336, 33, 100, 13});
  // Spans the bar's full width of 1035 and is anchored left and right, so it stretches with the
  // bar.
  TabControl1 = place<TTabControl>(p, "TabControl1", {0, 0, 1035, 23});
  TabControl1->setAnchors(akLeft | akTop | akRight);
  TabControl1->setTabs(kFirstZoneTabs);
  TabControl1->setTabIndex(0);
  // Called here so the tab buttons are created after TabControl1 and before the loop settings, the
  // order the header lists them in.
  createZoneTabButtons();
  CheckBox2 = hidden(place<TCheckBox>(p, "CheckBox2", "启用", {568, 31, 50, 17}));
  RadioButton1 = place<TRadioButton>(p, "RadioButton1", "单次循环", {8, 31, 76, 17});
  RadioButton2 = place<TRadioButton>(p, "RadioButton2", "多次循环 次数：", {88, 31, 108, 17});
  Edit6 = place<TEdit>(p, "Edit6", "0", {198, 29, 44, 21});
  RadioButton3 = place<TRadioButton>(p, "RadioButton3", "无限循环", {252, 31, 76, 17});
  ComboBox11 = comboBox(p, "ComboBox11", "跳下一区", {438, 29, 160, 21}, kEndActions);
  // A bare 17-pixel box with no caption. Only its hint says what it does.
  CheckBox4 = place<TCheckBox>(p, "CheckBox4", "", {684, 31, 17, 17});
  CheckBox4->setHint("显示TXT导入面板");
  CheckBox9 = place<TCheckBox>(p, "CheckBox9", "RGBW", {622, 31, 56, 17});
  BitBtnGif = place<TBitBtn>(p, "BitBtnGif", "导出动画", {708, 29, 74, 23});
  BitBtnLayout = place<TBitBtn>(p, "BitBtnLayout", "布局…", {790, 29, 74, 23});
  BitBtnFseq = place<TBitBtn>(p, "BitBtnFseq", "导出FSEQ", {872, 29, 84, 23});
}

// The zone tabs' own controls sit at the right end of the strip and stay
// there when the window widens.
void Form2Controls::createZoneTabButtons() {
  TWinControl* p = TabControl1;
  Label25 = place<TLabel>(p, "Label25", "分区:", {562, 5, 30, 13});
  // "1" selects the first of the five pairs. The list starts disabled.
  ComboBox10 = disabled(comboBox(p, "ComboBox10", "1", {594, 1, 60, 21}, kZonePairs));
  BitBtn17 = place<TBitBtn>(p, "BitBtn17", "导出花样文件", {726, 1, 86, 21});
  BitBtn12 = place<TBitBtn>(p, "BitBtn12", "触发设置", {815, 1, 70, 21});
  BitBtn14 = place<TBitBtn>(p, "BitBtn14", "导出Excel", {888, 1, 70, 21});
  CheckBox7 = hidden(place<TCheckBox>(p, "CheckBox7", "关拖选", {658, 3, 64, 17}));
  BitBtnfeiqu = place<TBitBtn>(p, "BitBtnfeiqu", "分区设置", {961, 1, 70, 21});
  // Anchors are set on every control TabControl1 holds at this moment, so this loop must stay
  // after the last place call. Since TabControl1 stretches left and right, these controls move
  // with its right edge as the window widens.
  for (TControl* control : TabControl1->controls()) control->setAnchors(akTop | akRight);
}

}  // namespace hl
