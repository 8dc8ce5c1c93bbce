// The finance area's windows that live from start-up to exit and are reused for every use: the
// wanted-balance dialog "Bakiye Belirle" and the multiple-choice dialog "Seçim". registerOpeners
// makes them; a caller before that (a test) gets them made on first use.
#pragma once

namespace finance {

class Tbakiyebelirlefrm;
class Tcoklusecimfrm;

void baslangicPencereleriniKur();
Tbakiyebelirlefrm& bakiyebelirlefrm();
Tcoklusecimfrm& coklusecimfrm();

} // namespace finance
