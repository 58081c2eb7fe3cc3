#pragma once
// A project prepared for a controller model and lamp count without a window,
// as the command-line tool and the format tests use it: reset, default times
// set, and the model's family, memory and grid capacity applied for zone 0.
#include "formats/pattern_image.h"

namespace hl {

void prepareHeadlessProject(Project& project, int model, int lampCount);

// Applies a model's family, memory and frame capacity (that of zone) to a
// prepared project, keeping its cells and settings: a converted pattern is
// read as its file was written and then encoded for the target model.
void applyHeadlessModel(Project& project, int model, int lampCount, int zone);

// The encoder inputs that go with it; colourOrderIndex as the window's
// colour-order box gives it (colourOrderAt), pixelChip an index into
// kPixelChips or -1.
EncoderInputs headlessInputs(int model, int lampCount, int colourOrderIndex = static_cast<int>(kDefaultColourOrder),
                             int pixelChip = -1);

}  // namespace hl
