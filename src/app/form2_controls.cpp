// The window itself, the grid area, the editors placed over the grid, the
// grid's popup menu, the timers and the dialogs; the creation helpers.
#include "app/form2_controls.h"

namespace hl {

Form2Controls::Form2Controls(Application& app) : TForm(app, "Form2") {
  setCaption("Hueloom_v2.6_pro");
  // The window is sized before anything is put on it, so that no anchored
  // control is moved by its own window growing to the designed size.
  setBounds(754, 231, 1053 + kFrameWidth, 704 + kFrameHeight);
  setColor(clBtnFace);

  createToolPanel();
  createDefaultTimes();
  createToolPanelTail();
  createZoneBar();
  createGridArea();
  createCustomFill();
  createRunningBar();
  createGradient();
  createCustomCopy();
  createTriggerSettings();
  createSpreadsheetImport();
  createZoneModeSettings();
  createPixelChip();
  createTextImport();
  createDimmingBox();
  createGridEditors();
  createPopupMenu();
  createTimersAndDialogs();
  createPreviewField();
}

// The preview panel and the read-out come after the grid so that they lie
// above it when shown.
void Form2Controls::createGridArea() {
  StringGrid1 = place<TStringGrid>(this, "StringGrid1", {7, 208, 1037, 487});
  StringGrid1->setAnchors(akAll);
  StringGrid1->setColor(clAqua);
  // The frame numbers, the two time rows and the channel captions stay in
  // view while the lamps and frames scroll under them.
  StringGrid1->setFixedCols(2);
  StringGrid1->setFixedRows(3);

  Panel1 = hidden(place<TPanel>(this, "Panel1", {9, 133, 1037, 18}));
  Panel1->setAnchors(akAll);
  Panel1->setColor(clBackground);
  Shape73 = shape(Panel1, "Shape73", TShapeType::stRectangle, {0, 0, 1037, 2});
  Shape73->setAnchors(akLeft | akTop | akRight);
  Shape2 = shape(Panel1, "Shape2", TShapeType::stRectangle, {0, 2, 2, 16});
  Shape2->setAnchors(akLeft | akTop | akBottom);
  Shape3 = shape(Panel1, "Shape3", TShapeType::stRectangle, {1035, 2, 2, 16});
  Shape3->setAnchors(akTop | akRight | akBottom);

  cxLabel3 = redText(place<TLabel>(this, "cxLabel3", "", {9, 138, 290, 25}));
  IMG = place<TImage>(this, "IMG", {958, 109, 22, 20});
  Label6 = place<TLabel>(this, "Label6", "", {8, 84, 240, 13});
}

void Form2Controls::createGridEditors() {
  TimeComb = hidden(comboBox(this, "TimeComb", "  -", {70, 238, 40, 21}));
  TimeComb->setColor(clGrayText);
  TimeComb2 = hidden(comboBox(this, "TimeComb2", "  -", {70, 223, 40, 21}));
  TimeComb2->setColor(clGrayText);
  HYEdit = hidden(place<TEdit>(this, "HYEdit", "255", {70, 253, 24, 21}));
  HYEdit->setAlignment(TAlignment::taCenter);
  HYEdit->setNumbersOnly(true);
  HYEdit->setColor(clRed);
  // Selection markers of an older grid; nothing shows them.
  cxLabel1 = hidden(place<TPanel>(this, "cxLabel1", {7, 208, 8, 8}));
  cxLabel1->setColor(clRed);
  cxLabel2 = hidden(place<TPanel>(this, "cxLabel2", {17, 208, 8, 8}));
  cxLabel2->setColor(clRed);
}

void Form2Controls::createPopupMenu() {
  RightMenu = create<TPopupMenu>("RightMenu");
  N1 = rightMenuItem("N1", "添加一列");
  N2 = rightMenuItem("N2", "删除一列");
  N3 = rightMenuItem("N3", "复制");
  N5 = rightMenuItem("N5", "粘贴");
  N10 = rightMenuItem("N10", "自定义填充");
  N4 = rightMenuItem("N4", "填充选中");
  N6 = rightMenuItem("N6", "删除选中");
  N7 = rightMenuItem("N7", "选择颜色");
  N8 = rightMenuItem("N8", "一行变化");
  N9 = disabled(rightMenuItem("N9", "复制一路"));
  Window1 = rightMenuItem("Window1", "&W模板生成");
  NewWindow1 = create<TMenuItem>("NewWindow1");
  NewWindow1->setCaption("流水叠加");
  Window1->add(NewWindow1);
  N11 = rightMenuItem("N11", "自定义复制");
  EXCEL1 = rightMenuItem("EXCEL1", "从当前位置导入EXCEL");
  N12 = rightMenuItem("N12", "一列变化");
  Picture1 = rightMenuItem("Picture1", "导入图片");
  Effects1 = rightMenuItem("Effects1", "效果…");
  Music1 = rightMenuItem("Music1", "音乐…");
  MusicOff1 = rightMenuItem("MusicOff1", "去掉音乐");
  BeatFrames1 = rightMenuItem("BeatFrames1", "按节拍分帧");
  const auto beatItem = [this](const char* name, const char* caption) {
    TMenuItem* item = create<TMenuItem>(name);
    item->setCaption(caption);
    BeatFrames1->add(item);
    return item;
  };
  BeatFramesEvery1 = beatItem("BeatFramesEvery1", "每拍");
  BeatFramesEvery2 = beatItem("BeatFramesEvery2", "每 2 拍");
  BeatFramesEvery4 = beatItem("BeatFramesEvery4", "每 4 拍");
  BeatFramesOnsets = beatItem("BeatFramesOnsets", "按起音");
  N13 = rightMenuItem("N13", "撤销");
  N14 = rightMenuItem("N14", "重做");
}

void Form2Controls::createTimersAndDialogs() {
  Timer3 = timer("Timer3", 500, false);
  Timer4 = timer("Timer4", 1000, false);
  Timer6 = timer("Timer6", 500, true);
  ColorDialog1 = create<TColorDialog>("ColorDialog1");
  ColorDialog1->setFullOpen(true);
  ColorDialog1->setSolidColorOnly(true);
  OpenDialog1 = create<TOpenDialog>("OpenDialog1");
  SaveDialog1 = create<TSaveDialog>("SaveDialog1");
}

// --- Creation helpers ---------------------------------------------------------

TComboBox* Form2Controls::comboBox(TWinControl* parent, const char* name, const std::string& text, Bounds at,
                                   const Items& items) {
  TComboBox* control = place<TComboBox>(parent, name, at);
  control->setItems(items);
  control->setText(text);
  return control;
}

TShape* Form2Controls::shape(TWinControl* parent, const char* name, TShapeType kind, Bounds at) {
  TShape* control = place<TShape>(parent, name, at);
  control->setShape(kind);
  return control;
}

TMenuItem* Form2Controls::rightMenuItem(const char* name, const std::string& caption) {
  TMenuItem* item = create<TMenuItem>(name);
  item->setCaption(caption);
  RightMenu->add(item);
  return item;
}

TTimer* Form2Controls::timer(const char* name, int intervalMs, bool enabled) {
  TTimer* t = create<TTimer>(name);
  t->setEnabled(enabled);
  t->setInterval(intervalMs);
  return t;
}

}  // namespace hl
