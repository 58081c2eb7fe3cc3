// "布局…": the layout dialog opens on the layout in use (or the line of the
// preview's rows), draws the wiring order as its fields change, imports a
// layout file or another tool's custom grid, and on OK places the preview's
// lamps by the layout chosen. The dialog itself is the front-end's; the
// request gives it plain fields and the callbacks below, which check them
// with the layout library.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/app_texts.h"
#include "app/file_dialog_start.h"
#include "app/form2.h"
#include "app/working_layout.h"
#include "layout/custom_import.h"
#include "layout/layout_file.h"
#include "layout/plan_fields.h"
#include "layout/wiring_drawing.h"
#include "platform/application.h"
#include "platform/dialog_host.h"

namespace hl {
namespace {

constexpr const char* kLayoutFilter =
    "Layouts (*.layout.json;*.csv;*.xmodel;*.json)|*.layout.json;*.csv;*.xmodel;*.json|All files (*.*)|*.*";

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Our own layout file, or a custom grid read from another tool's file.
LayoutResult readChosenLayout(const std::string& path) {
  return endsWith(path, ".layout.json") ? readLayoutFile(path) : importCustomLayout(path);
}

template <std::size_t N>
std::vector<std::string> textsOf(const TForm2& form, const std::array<TextId, N>& ids) {
  std::vector<std::string> texts;
  for (const TextId& id : ids) texts.push_back(form.text(id));
  return texts;
}

LayoutDialogTexts layoutDialogTexts(const TForm2& form) {
  using namespace app_text;
  const auto t = [&form](TextId id) { return form.text(id); };
  return LayoutDialogTexts{
      .title = t(kLayoutDialogTitle),
      .kind = t(kLayoutDialogKind),
      .lamps = t(kLayoutDialogLamps),
      .lineWidth = t(kLayoutDialogLineWidth),
      .width = t(kLayoutDialogWidth),
      .height = t(kLayoutDialogHeight),
      .corner = t(kLayoutDialogCorner),
      .wiring = t(kLayoutDialogWiring),
      .serpentine = t(kLayoutDialogSerpentine),
      .strings = t(kLayoutDialogStrings),
      .startAngle = t(kLayoutDialogStartAngle),
      .clockwise = t(kLayoutDialogClockwise),
      .grid = t(kLayoutDialogGrid),
      .importFile = t(kLayoutDialogImport),
      .ok = t(kLayoutDialogOk),
      .cancel = t(kLayoutDialogCancel),
      .kinds = textsOf(form, kLayoutKinds),
      .corners = textsOf(form, kLayoutDialogCorners),
      .wirings = textsOf(form, kLayoutDialogWirings),
  };
}

// The dialog's picture of fields. A custom kind before any import asks for
// the import rather than naming the empty grid's size.
WiringPicture drawFields(const TForm2& form, const LayoutFields& fields, double areaWidth, double areaHeight) {
  if (fields.kind == LayoutFields::Custom && fields.gridCells.empty())
    return WiringPicture{.problem = form.text(app_text::kLayoutDialogNoGrid)};
  return drawWiring(buildLayout(planOfFields(fields)), areaWidth, areaHeight);
}

// "导入…" in the dialog: the chosen file's layout replaces the fields (a
// layout file may hold any kind); a refused file is said and changes nothing.
bool importLayoutInto(TForm2& form, LayoutFields& fields) {
  const std::string path = chooseFileToOpen(form, FileDialogUse::OpenLayout, kLayoutFilter, 1);
  if (path.empty()) return false;
  const LayoutResult read = readChosenLayout(path);
  if (!read.ok()) {
    form.showInfo(Phrase(app_text::kLayoutRefused).with("path", path).with("reason", read.problem));
    return false;
  }
  fields = fieldsOfPlan(read.layout->plan(), fields.lamps, form.project.pattern.previewWidth);
  return true;
}

}  // namespace

void TForm2::BitBtnLayoutClick(TObject*) {
  const int lamps = project.pattern.lampCount;
  const int width = project.pattern.previewWidth;
  LayoutDialogRequest request;
  request.texts = layoutDialogTexts(*this);
  request.fields = fieldsOfPlan(lampLayout ? lampLayout->plan() : defaultLayoutPlan(lamps, width), lamps, width);
  request.draw = [this](const LayoutFields& fields, double areaWidth, double areaHeight) {
    return drawFields(*this, fields, areaWidth, areaHeight);
  };
  request.importFile = [this](LayoutFields& fields) { return importLayoutInto(*this, fields); };
  if (!application().dialogs().executeLayoutDialog(request)) return;
  LayoutResult built = buildLayout(planOfFields(request.fields));
  if (!built.ok()) return;  // the dialog accepts only fields that build; nothing changes otherwise
  applyChosenLayout(*this, std::move(*built.layout));
}

}  // namespace hl
