// "导出FSEQ": the zone shown written as a sequence for show players.
#include "app/form2.h"

namespace hl {

void TForm2::BitBtnFseqClick(TObject*) {}

}  // namespace hl
