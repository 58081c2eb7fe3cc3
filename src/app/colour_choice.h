#pragma once
// Choosing colours with ColorDialog1, shared by the colour commands and the
// grid's click-to-paint.
#include <optional>

#include "model/types.h"

namespace hl {

class TForm2;

// Opens ColorDialog1 at the last colour chosen in it. Gives the chosen
// colour, or nothing when the user cancels.
std::optional<CellColor> askColour(TForm2& form);

// The colour becomes the paint and the fill colour, shown on the swatch.
void usePaintAndFillColour(TForm2& form, CellColor colour);

// The swatch Shape4 takes the colour and Label14 beside it names it: the
// two always change together.
void showPaintColour(TForm2& form, CellColor colour);

}  // namespace hl
