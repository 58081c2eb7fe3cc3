// The floating boxes of the controller link: trigger settings, zone-mode
// settings and the pixel chip.
#include "app/form2_controls.h"
#include "formats/image_layout.h"

namespace hl {
namespace {

// Four conditions. The lists below are drop-down lists, so the user can only pick one of these
// indices, 0 to 3.
const std::vector<std::string> kTriggerConditions = {"不启用", "闭合", "断开", "按键模式(先合再开)"};
const std::vector<std::string> kTriggerFunctions = {"启动1区",  "启动2区", "启动下一区",
                                                    "停止运行", "启动3区", "启动4区"};
// The three-item list goes only to trigger 1. Triggers 2 and 3 get the two-item list below, so
// index 2 can come only from ComboTriggerClose1.
const std::vector<std::string> kAfterTriggerFull = {"继续并忽略", "停止并灭灯", "当前运行完后停止"};
const std::vector<std::string> kAfterTriggerShort = {"继续并忽略", "停止并灭灯"};
// The power-on list has six items. ComboBoot gets the widest box in the panel, from 124 to 396.
const std::vector<std::string> kPowerOnActions = {
    "按键参数运行(关闭触发)", "启动1区", "启动2区", "停止运行", "启动3区", "启动4区"};
// Five programs for each single-colour zone row and four for each full-colour row.
const std::vector<std::string> kSingleColourPrograms = {"1", "2", "3", "4", "5"};
const std::vector<std::string> kFullColourPrograms = {"1", "2", "3", "4"};
const char* const kTriggerPriorityNote = "触发优先级：触发1 > 触发2 > 触发3   即：1触发时忽略2，3的触发";

}  // namespace

// One row per trigger input under the column captions, then the power-on action.
void Form2Controls::createTriggerSettings() {
  // The box is 169 high. The third trigger row's boxes end at 84 + 21 = 105, above the power-on
  // row at 112, and the note and buttons sit at 140 to 163.
  GroupBox10 = hidden(place<TGroupBox>(this, "GroupBox10", "", {202, 235, 626, 169}));
  TWinControl* p = GroupBox10;
  // Wide enough for the longest item of each list in every language.
  auto condition = [](int input) { return Bounds{58, 32 + 26 * input, 228, 21}; };
  auto function = [](int input) { return Bounds{292, 32 + 26 * input, 130, 21}; };
  auto afterwards = [](int input) { return Bounds{428, 32 + 26 * input, 190, 21}; };
  // Rows are 26 apart and captions sit three pixels below their boxes. For input 1 the caption top
  // is 35 + 26 = 61 and the boxes' top is 32 + 26 = 58, which leaves 5 pixels between 21-pixel
  // boxes.
  auto rowCaption = [](int input) { return Bounds{6, 35 + 26 * input, 46, 13}; };

  // Controls are created in the header's declaration order, not row by row. That order is the one
  // the language switch visits, so a new control goes at the matching place in both.
  Label45 = place<TLabel>(p, "Label45", "触发1：", rowCaption(0));
  Label46 = place<TLabel>(p, "Label46", "触发条件", {58, 16, 60, 13});
  Label47 = place<TLabel>(p, "Label47", "触发功能", {292, 16, 60, 13});
  Label48 = place<TLabel>(p, "Label48", "触发2：", rowCaption(1));
  Label49 = place<TLabel>(p, "Label49", "触发3：", rowCaption(2));
  Label50 = place<TLabel>(p, "Label50", "触发失效后", {428, 16, 70, 13});
  Label51 = place<TLabel>(p, "Label51", "控制器上电初始动作：", {10, 115, 110, 13});
  // redText sets the note's font to red. It is the only red text in this box.
  Label52 = redText(place<TLabel>(p, "Label52", kTriggerPriorityNote, {10, 144, 314, 13}));
  Button20 = place<TButton>(p, "Button20", "Close", {548, 140, 70, 23});
  ComboTriggerOpen1 = comboBox(p, "ComboTriggerOpen1", "", function(0), kTriggerFunctions);
  ComboTrigger1 = comboBox(p, "ComboTrigger1", "", condition(0), kTriggerConditions);
  ComboTrigger2 = comboBox(p, "ComboTrigger2", "", condition(1), kTriggerConditions);
  ComboTriggerOpen2 = comboBox(p, "ComboTriggerOpen2", "", function(1), kTriggerFunctions);
  ComboTrigger3 = comboBox(p, "ComboTrigger3", "", condition(2), kTriggerConditions);
  ComboTriggerOpen3 = comboBox(p, "ComboTriggerOpen3", "", function(2), kTriggerFunctions);
  ComboTriggerClose1 = comboBox(p, "ComboTriggerClose1", "", afterwards(0), kAfterTriggerFull);
  ComboTriggerClose2 = comboBox(p, "ComboTriggerClose2", "", afterwards(1), kAfterTriggerShort);
  ComboTriggerClose3 = comboBox(p, "ComboTriggerClose3", "", afterwards(2), kAfterTriggerShort);
  ComboBoot = comboBox(p, "ComboBoot", "", {124, 112, 272, 21}, kPowerOnActions);
  // What is sent is an item's place in its list: the user chooses, never types.
  for (TComboBox* list : {ComboTrigger1, ComboTrigger2, ComboTrigger3, ComboTriggerOpen1, ComboTriggerOpen2,
                          ComboTriggerOpen3, ComboTriggerClose1, ComboTriggerClose2, ComboTriggerClose3, ComboBoot})
    list->setStyle(TComboBoxStyle::csDropDownList);
  // Created after the style loop. The loop covers only the listed combo boxes, so placing this
  // button before or after it makes no difference.
  Button19 = place<TButton>(p, "Button19", "Send", {470, 140, 70, 23});
}

// Left half: eight single-colour rows; right half: four full-colour rows;
// each row a zone list and a program list. Start-up fills the zone lists.
void Form2Controls::createZoneModeSettings() {
  // Unlike the other boxes in this file, GroupBox12 is not passed through hidden, so it is visible
  // from creation.
  GroupBox12 = place<TGroupBox>(this, "GroupBox12", "分区设置", {234, 181, 494, 302});
  TWinControl* p = GroupBox12;
  // Rows start at 52 and are 26 apart. Row 7, the eighth single-colour row, has its top at 52 + 7
  // × 26 = 234 and ends at 255, above the buttons at 268.
  auto singleZone = [](int row) { return Bounds{56, 52 + 26 * row, 80, 21}; };
  auto singleProgram = [](int row) { return Bounds{144, 52 + 26 * row, 80, 21}; };
  auto fullZone = [](int row) { return Bounds{300, 52 + 26 * row, 80, 21}; };
  auto fullProgram = [](int row) { return Bounds{388, 52 + 26 * row, 80, 21}; };
  // Row captions sit three pixels below their row's lists: 55 against 52, then 81 against 78.
  auto singleRowCaption = [](int row) { return Bounds{6, 55 + 26 * row, 46, 13}; };
  auto fullRowCaption = [](int row) { return Bounds{250, 55 + 26 * row, 46, 13}; };

  Label62 = place<TLabel>(p, "Label62", "单色分区设置", {10, 18, 100, 13});
  Label63 = place<TLabel>(p, "Label63", "全彩分区设置", {254, 18, 100, 13});
  Label64 = place<TLabel>(p, "Label64", "分区", {56, 36, 40, 13});
  Label65 = place<TLabel>(p, "Label65", "分区", {300, 36, 40, 13});
  Label66 = place<TLabel>(p, "Label66", "节目", {144, 36, 40, 13});
  Label67 = place<TLabel>(p, "Label67", "节目", {388, 36, 40, 13});
  Label68 = place<TLabel>(p, "Label68", "分区1：", singleRowCaption(0));
  Label69 = place<TLabel>(p, "Label69", "分区2：", singleRowCaption(1));
  Label70 = place<TLabel>(p, "Label70", "分区3：", singleRowCaption(2));
  Label71 = place<TLabel>(p, "Label71", "分区4：", singleRowCaption(3));
  Label72 = place<TLabel>(p, "Label72", "分区5：", singleRowCaption(4));
  Label73 = place<TLabel>(p, "Label73", "分区6：", singleRowCaption(5));
  Label74 = place<TLabel>(p, "Label74", "分区7：", singleRowCaption(6));
  Label75 = place<TLabel>(p, "Label75", "分区8：", singleRowCaption(7));
  Label76 = place<TLabel>(p, "Label76", "分区1：", fullRowCaption(0));
  Label77 = place<TLabel>(p, "Label77", "分区2：", fullRowCaption(1));
  Label78 = place<TLabel>(p, "Label78", "分区3：", fullRowCaption(2));
  Label81 = place<TLabel>(p, "Label81", "分区4：", fullRowCaption(3));
  // Zone lists are created without items, and program lists get the fixed lists above. The order
  // interleaves the two halves and creates single-colour rows 5 to 7 last, matching the header's
  // order of ComboBox12 to ComboBox35.
  ComboBox12 = comboBox(p, "ComboBox12", "", singleZone(0));
  ComboBox13 = comboBox(p, "ComboBox13", "", singleZone(1));
  ComboBox14 = comboBox(p, "ComboBox14", "", singleZone(2));
  ComboBox15 = comboBox(p, "ComboBox15", "", singleZone(3));
  ComboBox16 = comboBox(p, "ComboBox16", "", singleZone(4));
  ComboBox17 = comboBox(p, "ComboBox17", "", fullZone(0));
  ComboBox18 = comboBox(p, "ComboBox18", "", fullZone(1));
  ComboBox19 = comboBox(p, "ComboBox19", "", fullZone(2));
  ComboBox20 = comboBox(p, "ComboBox20", "", fullZone(3));
  ComboBox21 = comboBox(p, "ComboBox21", "", singleProgram(0), kSingleColourPrograms);
  ComboBox22 = comboBox(p, "ComboBox22", "", fullProgram(0), kFullColourPrograms);
  ComboBox23 = comboBox(p, "ComboBox23", "", singleProgram(1), kSingleColourPrograms);
  ComboBox24 = comboBox(p, "ComboBox24", "", singleProgram(2), kSingleColourPrograms);
  ComboBox25 = comboBox(p, "ComboBox25", "", singleProgram(3), kSingleColourPrograms);
  ComboBox26 = comboBox(p, "ComboBox26", "", singleProgram(4), kSingleColourPrograms);
  ComboBox27 = comboBox(p, "ComboBox27", "", fullProgram(1), kFullColourPrograms);
  ComboBox28 = comboBox(p, "ComboBox28", "", fullProgram(2), kFullColourPrograms);
  ComboBox29 = comboBox(p, "ComboBox29", "", fullProgram(3), kFullColourPrograms);
  ComboBox30 = comboBox(p, "ComboBox30", "", singleZone(5));
  ComboBox31 = comboBox(p, "ComboBox31", "", singleProgram(5), kSingleColourPrograms);
  ComboBox32 = comboBox(p, "ComboBox32", "", singleZone(6));
  ComboBox33 = comboBox(p, "ComboBox33", "", singleProgram(6), kSingleColourPrograms);
  ComboBox34 = comboBox(p, "ComboBox34", "", singleZone(7));
  ComboBox35 = comboBox(p, "ComboBox35", "", singleProgram(7), kSingleColourPrograms);
  Button23 = place<TButton>(p, "Button23", "发送", {318, 268, 76, 23});
  Button24 = place<TButton>(p, "Button24", "取消", {400, 268, 76, 23});
}

void Form2Controls::createPixelChip() {
  // Only the outer box is hidden. GroupBox14, GroupBox15 and Button25 are its children, so they
  // appear and disappear with it.
  GroupBox13 = hidden(place<TGroupBox>(this, "GroupBox13", "IC设置", {322, 197, 417, 263}));
  GroupBox14 = place<TGroupBox>(GroupBox13, "GroupBox14", "芯片描述", {170, 20, 237, 200});
  Label79 = place<TLabel>(GroupBox14, "Label79", "---", {8, 20, 220, 60});
  GroupBox15 = place<TGroupBox>(GroupBox13, "GroupBox15", "芯片列表", {10, 20, 150, 200});
  ListBox1 = place<TListBox>(GroupBox15, "ListBox1", {8, 18, 134, 172});
  // itemsOf appends names in table order, so a list index equals the chip's position in
  // kPixelChips.
  ListBox1->setItems(itemsOf(kPixelChips, &PixelChipInfo::name));
  Button25 = place<TButton>(GroupBox13, "Button25", "确认", {330, 230, 76, 23});
}

}  // namespace hl
