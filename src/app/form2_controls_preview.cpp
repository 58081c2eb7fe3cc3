// The preview's lamp field inside Panel1's border, and the menu a right
// click on it opens.
#include "app/form2_controls.h"

namespace hl {

TMenuItem* Form2Controls::previewMenuItem(TMenuItem* parent, const char* name, const std::string& caption) {
  TMenuItem* item = create<TMenuItem>(name);
  item->setCaption(caption);
  if (parent) parent->add(item);
  else PreviewMenu->add(item);
  return item;
}

// Made after every other component, so that the window's own components
// keep their places in creation order.
void Form2Controls::createPreviewField() {
  PaintBoxLamps = place<TPaintBox>(Panel1, "PaintBoxLamps", {2, 2, 1033, 16});
  PaintBoxLamps->setAnchors(akAll);
  PreviewMenu = create<TPopupMenu>("PreviewMenu");
  PreviewZoomIn = previewMenuItem(nullptr, "PreviewZoomIn", "放大");
  PreviewZoomIn->setShortCuts({shortCutOf(VK_ADD, 0)});
  PreviewZoomOut = previewMenuItem(nullptr, "PreviewZoomOut", "缩小");
  PreviewZoomOut->setShortCuts({shortCutOf(VK_SUBTRACT, 0)});
  PreviewFit = previewMenuItem(nullptr, "PreviewFit", "适合窗口");
  PreviewBackground = previewMenuItem(nullptr, "PreviewBackground", "背景图片…");
  PreviewNoBackground = previewMenuItem(nullptr, "PreviewNoBackground", "去掉背景图片");
  PreviewOpacity = previewMenuItem(nullptr, "PreviewOpacity", "背景不透明度");
  const char* opacityNames[] = {"PreviewOpacity25", "PreviewOpacity50", "PreviewOpacity75", "PreviewOpacity100"};
  for (std::size_t i = 0; i < PreviewOpacities.size(); ++i)
    PreviewOpacities[i] = previewMenuItem(PreviewOpacity, opacityNames[i], std::to_string(25 * (i + 1)) + "%");
  PreviewBoost = previewMenuItem(nullptr, "PreviewBoost", "亮度提升");
  const char* boostNames[] = {"PreviewBoost1", "PreviewBoost2", "PreviewBoost3", "PreviewBoost4"};
  for (std::size_t i = 0; i < PreviewBoosts.size(); ++i)
    PreviewBoosts[i] = previewMenuItem(PreviewBoost, boostNames[i], "×" + std::to_string(i + 1));
}

}  // namespace hl
