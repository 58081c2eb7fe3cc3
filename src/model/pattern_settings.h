#pragma once
// The pattern's own facts besides its cells: how many lamps it drives, the
// controller model it is made for, the colour order and pixel chip of its
// upload images, and how many lamps a row of its preview shows. The project
// holds them; the window's controls show and edit them; the encoder, the
// preview and the files read them from the project.
namespace hl {

// The order of the three colour bytes of a lamp, numbered as the window's
// colour-order box and the settings file number them.
enum class ColourOrder { RGB, RBG, GRB, GBR, BGR, BRG };

inline constexpr ColourOrder kDefaultColourOrder = ColourOrder::BRG;  // what the window starts with

struct PatternSettings {
  int lampCount = 1;                              // 1..1024
  int model = 0;                                  // controller model 0..15
  ColourOrder colourOrder = kDefaultColourOrder;  // of upload images
  int pixelChip = -1;    // into kPixelChips, -1 none; written for a model with a chip choice only
  int previewWidth = 0;  // lamps per preview row; 0 before the preview is laid out
};

}  // namespace hl
