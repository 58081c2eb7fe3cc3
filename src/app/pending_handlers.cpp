// Handlers of features not built yet: bound, doing nothing until their feature lands.
#include "app/form2.h"

namespace hl {

void TForm2::EXCEL1Click(TObject*) {}
void TForm2::BitBtn13Click(TObject*) {}
void TForm2::Button22Click(TObject*) {}
void TForm2::BitBtn14Click(TObject*) {}
void TForm2::Timer4Timer(TObject*) {}
void TForm2::BitBtn12Click(TObject*) {}
void TForm2::Button20Click(TObject*) {}
void TForm2::BitBtnfeiquClick(TObject*) {}
void TForm2::Button24Click(TObject*) {}
void TForm2::Button19Click(TObject*) {}
void TForm2::Button23Click(TObject*) {}
void TForm2::ComboTrigger1Change(TObject*) {}
void TForm2::ComboTrigger2Change(TObject*) {}
void TForm2::ComboTrigger3Change(TObject*) {}
void TForm2::Button1Click(TObject*) {}
void TForm2::Button2Click(TObject*) {}
void TForm2::BitBtn16Click(TObject*) {}
void TForm2::Button25Click(TObject*) {}
void TForm2::ListBox1Click(TObject*) {}

}  // namespace hl
