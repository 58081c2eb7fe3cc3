// The window's handlers of the controller link: thin glue over FormLink.
#include "app/form2.h"

namespace hl {

void TForm2::BitBtn5Click(TObject*) { link.sendAllZones(BitBtn5->enabled()); }
void TForm2::BitBtn7Click(TObject*) { link.sendCurrentZone(BitBtn7->enabled()); }

}  // namespace hl
