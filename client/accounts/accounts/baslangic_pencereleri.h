// The accounts area's windows that live from start-up to exit and are reused for every account:
// the invoice-address window and picker and the web-service login dialog. registerOpeners makes
// them; a caller before that (a test) gets them made on first use.
#pragma once

namespace accounts {

class Tcarifaturaadresfrm;
class Tcarifaturaadressecfrm;
class Tveltwebayarfrm;

void baslangicPencereleriniKur();
Tcarifaturaadresfrm& carifaturaadresfrm();
Tcarifaturaadressecfrm& carifaturaadressecfrm();
Tveltwebayarfrm& veltwebayarfrm();

} // namespace accounts
