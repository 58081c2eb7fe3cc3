#include "app/form2.h"

namespace hl {

// A lamp count typed but not yet applied is applied first, as leaving its
// box does: what is encoded is the count the grid shows.
EncoderInputs TForm2::encoderInputs() {
  ComboBox4Exit(this);
  return project.pattern;
}

}  // namespace hl
