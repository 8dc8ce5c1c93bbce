// The accounts area's windows that live from start-up to exit and are reused for every account:
// the invoice-address window and picker, the web-service login dialog and the account
// code/title report. registerOpeners makes
// them; a caller before that (a test) gets them made on first use.
#pragma once

namespace accounts {

class Tcarifaturaadresfrm;
class Tcarifaturaadressecfrm;
class Tcarikodunvanraporfrm;
class Tveltwebayarfrm;

void baslangicPencereleriniKur();
Tcarifaturaadresfrm& carifaturaadresfrm();
Tcarifaturaadressecfrm& carifaturaadressecfrm();
Tveltwebayarfrm& veltwebayarfrm();
Tcarikodunvanraporfrm& carikodunvanraporfrm();

} // namespace accounts
