// Handlers of features not built yet: bound, doing nothing until their feature lands.
#include "app/form2.h"

namespace hl {

void TForm2::EXCEL1Click(TObject*) {}
void TForm2::BitBtn13Click(TObject*) {}
void TForm2::Button22Click(TObject*) {}
void TForm2::BitBtn14Click(TObject*) {}
void TForm2::Timer4Timer(TObject*) {}

}  // namespace hl
