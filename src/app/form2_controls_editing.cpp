// The floating boxes of the pattern editor: custom fill, running bar,
// gradient, custom copy, spreadsheet import and text import, and the
// dimming box that nothing opens. All start hidden; their commands show them.
#include "app/form2_controls.h"

namespace hl {
namespace {

// Each source file has its own copy of this list in an unnamed namespace. Editing it here changes
// only the dimming box's unit list, not the default-time units of the tool panel. The comboBox
// helper selects the item equal to the given text, so "ms" selects item 0 of this list.
const std::vector<std::string> kTimeUnits = {"ms", "s", "min"};

}  // namespace

// Each label's top is three pixels below its edit box's top (19 against 16, 45 against 42), so a
// 13-pixel caption lines up with a 21-pixel box. Every box in this file uses the same offset.
void Form2Controls::createCustomFill() {
  // The box goes on the window itself and is hidden before it is stored. Its children are placed
  // on it afterwards, so they appear only when GroupBox6 is shown.
  GroupBox6 = hidden(place<TGroupBox>(this, "GroupBox6", "", {265, 324, 253, 129}));
  TWinControl* p = GroupBox6;
  Label15 = place<TLabel>(p, "Label15", "起始列", {10, 45, 40, 13});
  Label16 = place<TLabel>(p, "Label16", "结束列", {128, 45, 40, 13});
  Label17 = place<TLabel>(p, "Label17", "起始行", {10, 19, 40, 13});
  Label18 = place<TLabel>(p, "Label18", "结束行", {128, 19, 40, 13});
  Label19 = place<TLabel>(p, "Label19", "GRB", {90, 72, 140, 13});
  Button8 = place<TButton>(p, "Button8", "OK", {90, 98, 70, 23});
  Button9 = place<TButton>(p, "Button9", "Cancel", {166, 98, 70, 23});
  Edit1 = place<TEdit>(p, "Edit1", "0", {52, 16, 60, 21});   // start row
  Edit2 = place<TEdit>(p, "Edit2", "0", {170, 16, 60, 21});  // end row
  Edit3 = place<TEdit>(p, "Edit3", "0", {52, 42, 60, 21});   // start column
  Edit4 = place<TEdit>(p, "Edit4", "0", {170, 42, 60, 21});  // end column
  Button6 = place<TButton>(p, "Button6", "换色", {10, 67, 50, 23});
  Edit5 = place<TEdit>(p, "Edit5", "", {64, 68, 21, 21});
  // An edit box used as a colour swatch. It starts black, and its hint names the colour it stands
  // for.
  Edit5->setColor(clBlack);
  Edit5->setHint("填充颜色");
}

void Form2Controls::createRunningBar() {
  // Laid out like the custom fill box: a label's top is three pixels below its box's top (21
  // against 18, 49 against 46).
  GroupBox7 = hidden(place<TGroupBox>(this, "GroupBox7", "", {293, 215, 333, 160}));
  TWinControl* p = GroupBox7;
  Label20 = place<TLabel>(p, "Label20", "起始路", {12, 49, 40, 13});
  Label21 = place<TLabel>(p, "Label21", "结束路", {170, 49, 40, 13});
  Label22 = place<TLabel>(p, "Label22", "起始帧", {12, 21, 40, 13});
  Label23 = place<TLabel>(p, "Label23", "结束帧", {170, 21, 40, 13});
  Label24 = place<TLabel>(p, "Label24", "GRB", {94, 106, 150, 13});
  Button7 = place<TButton>(p, "Button7", "OK", {170, 130, 70, 23});
  Button10 = place<TButton>(p, "Button10", "Cancel", {246, 130, 70, 23});
  Edit7 = place<TEdit>(p, "Edit7", "0", {56, 18, 70, 21});     // start frame
  Edit8 = place<TEdit>(p, "Edit8", "0", {214, 18, 70, 21});    // end frame
  Edit9 = place<TEdit>(p, "Edit9", "0", {56, 46, 70, 21});     // start channel
  Edit10 = place<TEdit>(p, "Edit10", "0", {214, 46, 70, 21});  // end channel
  Button11 = place<TButton>(p, "Button11", "换色", {12, 101, 50, 23});
  Edit11 = place<TEdit>(p, "Edit11", "", {66, 102, 21, 21});
  Edit11->setColor(clBlack);
  Edit11->setHint("流水颜色");
  // Both direction buttons sit on GroupBox7. RadioButton6 is checked only after both exist, so a
  // direction is already chosen the first time the box is shown.
  RadioButton5 = place<TRadioButton>(p, "RadioButton5", "从右到左", {100, 78, 80, 17});
  RadioButton6 = place<TRadioButton>(p, "RadioButton6", "从左到右", {12, 78, 80, 17});
  // Hidden on its own, so showing GroupBox7 does not show it.
  CheckBox3 = hidden(place<TCheckBox>(p, "CheckBox3", "反向", {190, 78, 60, 17}));
  RadioButton6->setChecked(true);
}

void Form2Controls::createGradient() {
  GroupBox8 = hidden(place<TGroupBox>(this, "GroupBox8", "", {217, 445, 333, 153}));
  TWinControl* p = GroupBox8;
  Label29 = place<TLabel>(p, "Label29", "起始帧", {12, 29, 50, 13});
  Label30 = place<TLabel>(p, "Label30", "渐变数帧", {150, 29, 50, 13});
  Label31 = place<TLabel>(p, "Label31", "初始色值", {12, 79, 50, 13});
  Label28 = place<TLabel>(p, "Label28", "渐变设置", {12, 8, 80, 13});
  Label32 = place<TLabel>(p, "Label32", "结束色值", {12, 105, 50, 13});
  Label33 = place<TLabel>(p, "Label33", "RGB", {146, 79, 150, 13});
  Label34 = place<TLabel>(p, "Label34", "RGB", {146, 105, 150, 13});
  Label27 = place<TLabel>(p, "Label27", "变化路：", {12, 55, 50, 13});
  Label35 = place<TLabel>(p, "Label35", "变化路：", {66, 55, 60, 13});  // the channel the gradient starts on
  Button12 = place<TButton>(p, "Button12", "OK", {172, 126, 70, 23});
  Button13 = place<TButton>(p, "Button13", "Cancel", {248, 126, 70, 23});
  Edit12 = place<TEdit>(p, "Edit12", "0", {66, 26, 60, 21});
  // Edit13 starts at 10 and is the only number box here that does not start at 0.
  Edit13 = place<TEdit>(p, "Edit13", "10", {204, 26, 60, 21});
  Button14 = place<TButton>(p, "Button14", "换色", {66, 74, 50, 23});
  Edit16 = place<TEdit>(p, "Edit16", "", {120, 75, 21, 21});
  Edit15 = place<TEdit>(p, "Edit15", "", {120, 101, 21, 21});
  Button15 = place<TButton>(p, "Button15", "换色", {66, 100, 50, 23});
  // Both swatches start black, so the start and end colours are equal until one is changed.
  Edit16->setColor(clBlack);
  Edit15->setColor(clBlack);
  Edit16->setHint("渐变初始颜色");
  Edit15->setHint("渐变结束颜色");
}

void Form2Controls::createCustomCopy() {
  GroupBox9 = hidden(place<TGroupBox>(this, "GroupBox9", "", {406, 348, 270, 157}));
  TWinControl* p = GroupBox9;
  Label36 = place<TLabel>(p, "Label36", "操作路", {10, 15, 40, 13});
  Label38 = place<TLabel>(p, "Label38", "起始帧", {10, 41, 40, 13});
  Label39 = place<TLabel>(p, "Label39", "结束帧", {136, 41, 40, 13});
  Label37 = place<TLabel>(p, "Label37", "粘贴到路数：", {10, 67, 70, 13});
  Label40 = place<TLabel>(p, "Label40", "粘贴到帧数：", {136, 67, 70, 13});
  Label41 = place<TLabel>(p, "Label41", "112", {82, 67, 40, 13});   // target row
  Label42 = place<TLabel>(p, "Label42", "112", {208, 67, 40, 13});  // target column
  Label43 = place<TLabel>(p, "Label43", "帧步进：", {10, 111, 50, 13});
  Label44 = place<TLabel>(p, "Label44", "路步进：", {136, 111, 50, 13});
  Button16 = place<TButton>(p, "Button16", "复制", {10, 130, 76, 23});
  Button17 = place<TButton>(p, "Button17", "Cancel", {182, 130, 76, 23});
  Edit14 = place<TEdit>(p, "Edit14", "0", {52, 38, 50, 21});   // start frame
  Edit17 = place<TEdit>(p, "Edit17", "0", {178, 38, 50, 21});  // end frame
  Edit18 = place<TEdit>(p, "Edit18", "0", {52, 12, 50, 21});   // source channel
  // The paste button and the two step boxes start disabled, and nothing in this function enables
  // them.
  Button18 = disabled(place<TButton>(p, "Button18", "粘贴", {96, 130, 76, 23}));
  CheckBox5 = place<TCheckBox>(p, "CheckBox5", "循环粘贴", {10, 88, 76, 17});
  Edit19 = disabled(place<TEdit>(p, "Edit19", "0", {62, 108, 50, 21}));   // frame step
  Edit20 = disabled(place<TEdit>(p, "Edit20", "0", {188, 108, 50, 21}));  // channel step
  CheckBox6 = place<TCheckBox>(p, "CheckBox6", "重置", {136, 88, 60, 17});
}

void Form2Controls::createSpreadsheetImport() {
  GroupBox11 = hidden(place<TGroupBox>(this, "GroupBox11", "", {698, 250, 270, 195}));
  TWinControl* p = GroupBox11;
  Label54 = place<TLabel>(p, "Label54", "起始帧", {10, 89, 60, 13});
  Label55 = place<TLabel>(p, "Label55", "起始路", {138, 89, 50, 13});
  Label56 = place<TLabel>(p, "Label56", "Excel文件为97或2003兼容格式从A1开始导入", {10, 12, 250, 13});
  Label60 = place<TLabel>(p, "Label60", "导入帧数：", {10, 117, 60, 13});
  Label61 = place<TLabel>(p, "Label61", "导入路数：", {138, 117, 50, 13});
  Label53 = place<TLabel>(p, "Label53", "一次导入最大帧数250 路数无限制", {10, 48, 250, 13});
  Label57 = place<TLabel>(p, "Label57", "导入数据从下列起始帧和路开始递增", {10, 66, 250, 13});
  Label58 = place<TLabel>(p, "Label58", "导入数据为EXCEL单元格填充色", {10, 30, 250, 13});
  Button22 = place<TButton>(p, "Button22", "Cancel", {182, 150, 76, 25});
  Edit21 = place<TEdit>(p, "Edit21", "0", {72, 86, 56, 21});     // start frame
  Edit22 = place<TEdit>(p, "Edit22", "0", {190, 86, 56, 21});    // start channel
  // The two counts start at 50, while the start frame and start channel start at 0.
  Edit24 = place<TEdit>(p, "Edit24", "50", {72, 114, 56, 21});   // frames to read
  Edit25 = place<TEdit>(p, "Edit25", "50", {190, 114, 56, 21});  // channels to read
  BitBtn13 = place<TBitBtn>(p, "BitBtn13", "导入Excel", {100, 150, 76, 25});
}

void Form2Controls::createTextImport() {
  // The only box in this file created with a non-empty caption.
  GroupBox1 = hidden(place<TGroupBox>(this, "GroupBox1", "GroupBox1", {817, 215, 205, 405}));
  TWinControl* p = GroupBox1;
  // The memo uses the overload of place without a caption, so its first content is set through
  // setLines. It runs from 18 to 358, which leaves room for the row at 368.
  Memo1 = place<TMemo>(p, "Memo1", {8, 18, 189, 340});
  Memo1->setLines({"Memo1"});
  BitBtn15 = place<TBitBtn>(p, "BitBtn15", "TXT", {8, 368, 60, 25});
  CheckBox8 = place<TCheckBox>(p, "CheckBox8", "是否叠加效果", {76, 372, 120, 17});
}

void Form2Controls::createDimmingBox() {
  // Nothing shows this box. Everything below, including GroupBox2 one level deeper, is a child of
  // it and stays hidden with it.
  cxGroupBox1 = hidden(place<TGroupBox>(this, "cxGroupBox1", "", {58, 392, 144, 168}));
  TWinControl* p = cxGroupBox1;
  Label7 = place<TLabel>(p, "Label7", "调光", {8, 8, 30, 13});
  // Placed 24 wide and 72 tall so that it stands upright, as a vertical track bar would.
  cxTrackBar1 = place<TProgressBar>(p, "cxTrackBar1", {8, 24, 24, 72});
  cxComboBox5 = comboBox(p, "cxComboBox5", "255", {40, 24, 60, 21});
  cxButton8 = place<TButton>(p, "cxButton8", "Copy", {40, 50, 46, 21});
  cxButton9 = place<TButton>(p, "cxButton9", "Paste", {90, 50, 46, 21});
  cxButton6 = place<TButton>(p, "cxButton6", "Add", {40, 74, 46, 21});
  cxButton7 = place<TButton>(p, "cxButton7", "Del", {90, 74, 46, 21});
  GroupBox2 = place<TGroupBox>(p, "GroupBox2", "", {4, 100, 136, 62});
  ComboBox2 = comboBox(GroupBox2, "ComboBox2", "1000", {6, 14, 60, 21});
  CheckBox1 = place<TCheckBox>(GroupBox2, "CheckBox1", "使用默认时间", {6, 40, 124, 17});
  // "ms" equals item 0 of kTimeUnits, so the unit list starts with that item selected.
  cxComboBox3 = comboBox(GroupBox2, "cxComboBox3", "ms", {70, 14, 60, 21}, kTimeUnits);
  // The range is set before the position, so 255 lies inside the range when it is assigned. The
  // bar starts full.
  cxTrackBar1->setRange(0, 255);
  cxTrackBar1->setPosition(255);
}

}  // namespace hl
