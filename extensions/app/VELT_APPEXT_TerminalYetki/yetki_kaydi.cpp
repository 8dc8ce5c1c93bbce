// The row goes through the library's field list so a failure shows its SQL error window; the
// reasons are read straight from the host's connection.
#include "yetki_kaydi.h"

#include "frame/kutuphane_sarmalayicilari.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace terminalyetki {

namespace k = appframe::kutuphaneler;

bool YetkiKaydi::yaz(qint64 terminalId, qint64 chId, int yetki, const QString& aciklama, const QDateTime& an)
{
    if (aciklama.size() > aciklamaGenisligi) {
        k::mesaj_kritikdur(QString::fromUtf8("Açıklama en fazla %1 karakter olabilir; girilen metin %2 karakter. Lütfen kısaltın.")
                               .arg(aciklamaGenisligi)
                               .arg(aciklama.size()));
        return false;
    }
    k::dbu_hazirla();
    k::EkleAlanN(QStringLiteral("TERMINALID"), int(terminalId));
    k::EkleAlanN(QStringLiteral("CHID"), int(chId));
    k::EkleAlanN(QStringLiteral("YETKI"), yetki);
    k::EkleAlanA(QStringLiteral("ACIKLAMA"), aciklama);
    k::EkleAlanD(QStringLiteral("TARIH"), an.date());
    k::EkleAlanT(QStringLiteral("SAAT"), an.time());
    return k::ekle(QStringLiteral("logterminalyetki")) > 0;
}

std::optional<QStringList> YetkiKaydi::aciklamalar(db::Connection& baglanti)
{
    db::Dataset r;
    if (!baglanti.query(QStringLiteral("SELECT DISTINCT(lty.ACIKLAMA) as ACIKLAMA from logterminalyetki lty ORDER BY ACIKLAMA"), r))
        return std::nullopt;
    QStringList l;
    for (r.first(); !r.eof(); r.next())
        if (const QString a = r.text(QStringLiteral("ACIKLAMA")); !a.isEmpty())
            l << a;
    // The engines order by their own collation (SQLite by code, after Z for Ç, Ö, Ş): the list
    // is put in the Turkish alphabet's order here.
    const QCollator turkce{QLocale(QLocale::Turkish, QLocale::Turkey)};
    std::stable_sort(l.begin(), l.end(), [&turkce](const QString& a, const QString& b) { return turkce.compare(a, b) < 0; });
    return l;
}

} // namespace terminalyetki
