// The kept windows of the finance area, freed when the application quits.
#include "finance/baslangic_pencereleri.h"

#include "finance/bakiyebelirlefrm.h"
#include "finance/coklusecimfrm.h"

#include "tekil_pencere.h"

namespace finance {

void baslangicPencereleriniKur()
{
    bakiyebelirlefrm();
    coklusecimfrm();
}

Tbakiyebelirlefrm& bakiyebelirlefrm() { return core::tekilPencere<Tbakiyebelirlefrm>(); }

Tcoklusecimfrm& coklusecimfrm() { return core::tekilPencere<Tcoklusecimfrm>(); }

} // namespace finance
