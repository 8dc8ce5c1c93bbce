// The grid picker's library-wide call settings and results.
#include "secim_ayarlari.h"

namespace scm {

SecimAyarlari& secimAyarlari()
{
    static SecimAyarlari a;
    return a;
}

void ayar_sec(const QString& onDeger, const QString& onMetin, const QString& ilkMetin,
              const QString& ilkAnahtar, bool otomatik)
{
    SecimAyarlari& a = secimAyarlari();
    a.sonucDeger = onDeger;
    a.sonucMetin = onMetin;
    a.ilkMetin = ilkMetin;
    a.ilkAnahtar = ilkAnahtar;
    a.otomatikSecim = otomatik;
    a.islemSonu = false;
    // Values bound for an earlier run are dropped as well, so a caller has to hand over new ones
    // after this set-up; given before it, they are lost.
    a.baglananlar.clear();
}

} // namespace scm
