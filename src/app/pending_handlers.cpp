// Handlers of features not built yet: bound, doing nothing until their feature lands.
#include "app/form2.h"

namespace hl {

void TForm2::Timer4Timer(TObject*) {}

}  // namespace hl
