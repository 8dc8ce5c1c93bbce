// Pickers of stock cards (stoktanim), stock packages and recipes, with the quantity columns the
// calling field needs, and the information list of one stock's quantity per warehouse.
#pragma once

#include <QString>

namespace core { class SecTanim; }

qint64 sec_stok(const QString& ilkMetin, bool otomatik);
qint64 sec_stok2(const QString& ilkMetin, bool otomatik);
qint64 sec_stokmiktarli(const QString& ilkMetin, bool otomatik);
qint64 sec_stoktumu(const QString& ilkMetin, bool otomatik);
QString sec_stokcoklu(const QString& onSecim, bool pasiflerDahil);
qint64 sec_stokdepomiktarli(const QString& ilkMetin, bool hizli, qint64 depoId);
qint64 sec_stokkaynakhedef(const QString& ilkMetin, bool hizli, qint64 kaynakDepoId, qint64 hedefDepoId);
qint64 sec_stoksiparisli(const QString& ilkMetin, bool hizli, qint64 depoId);
qint64 sec_stokpaket(const QString& ilkMetin, bool otomatik, qint64 ilkAnahtar, int aktifler);
qint64 sec_recete(const QString& ilkMetin, bool otomatik, bool pasiflerDahil);
void sec_stokdepodagilimi(qint64 stokId);

namespace core {
// The plain stock list's code colours of sec_stok and sec_stok2.
SecTanim stokTanimi(const QString& kodRengi);
SecTanim stokMiktarliTanimi();
SecTanim stokTumuTanimi();
SecTanim stokCokluTanimi(const QString& onSecim, bool pasiflerDahil);
SecTanim stokDepoMiktarliTanimi(bool hizli, qint64 depoId);
SecTanim stokKaynakHedefTanimi(bool hizli, qint64 kaynakDepoId, qint64 hedefDepoId);
SecTanim stokSiparisliTanimi(bool hizli, qint64 depoId);
SecTanim stokPaketTanimi(int aktifler);
SecTanim receteTanimi(bool pasiflerDahil);
SecTanim stokDepoDagilimiTanimi(qint64 stokId);
} // namespace core
