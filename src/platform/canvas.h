#pragma once
// A surface that owner-drawn controls paint on. The front-end paints it with
// the window system; tests record what was drawn.
#include <cstdint>
#include <string>

#include "platform/types.h"

namespace hl {

enum class TBrushStyle { bsSolid, bsClear };

// A picture's pixels, 4 bytes a pixel (red, green, blue, alpha) in rows from
// the top; the canvas only reads them while it draws.
struct PixelsView {
  const std::uint8_t* rgba = nullptr;
  int width = 0;
  int height = 0;
};

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  TColor brushColor = clWhite;
  TBrushStyle brushStyle = TBrushStyle::bsSolid;
  TColor penColor = clBlack;
  int penWidth = 1;
  TColor fontColor = clWindowText;
  int fontSize = 8;
  // Width of drawn text in percent of the font's own: below 100 condenses it.
  int fontStretch = 100;

  // Fills the rectangle with the brush; no outline.
  virtual void fillRect(const TRect& r) = 0;
  // Outline with the pen, filled with the brush unless the brush is clear.
  virtual void rectangle(const TRect& r) = 0;
  // Text with its top-left corner at (x, y), on the brush colour unless the
  // brush is clear, condensed by fontStretch.
  virtual void textOut(int x, int y, const std::string& text) = 0;
  virtual void line(int x1, int y1, int x2, int y2) = 0;
  // The picture stretched over the rectangle, at an opacity of 0..100 percent.
  virtual void drawPixels(const TRect& r, const PixelsView& pixels, int opacityPercent) = 0;
  // Width at the current font size, before any stretch.
  virtual int textWidth(const std::string& text) = 0;
  virtual int textHeight(const std::string& text) = 0;
};

}  // namespace hl
