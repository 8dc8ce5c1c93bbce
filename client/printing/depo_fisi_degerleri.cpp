// A warehouse slip's values. The FISNO and the print warehouse reach SQL as bound values; the
// lines keep the server's order of the groups (the query has no ORDER BY).
#include "printing/depo_fisi_degerleri.h"

#include "data.h"
#include "data2.h"
#include "document_totals.h"
#include "layout_table.h"
#include "query.h"

#include "db/dataset.h"
#include "grid/number_format.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace printing {

// Gathers what a warehouse slip prints: header texts at numbered layout places and one line per
// group of stock movements. topla opens the slip first, because its type and two warehouse IDs
// steer the later steps: the target warehouse fills the header, and yaziciDepo picks the warehouse
// whose movements are listed. Types 0, 1, 4 and 5 take the target, 2 and 6 the source; for others
// var is false and the lines are not filtered by warehouse. The datasets of data2_ and the query
// of data_ are shared, and topla reopens them, so their former contents are lost.
qint64 DepoFisiDegerleri::yaziciDepo(int islemTipi, qint64 kaynak, qint64 hedef, bool* var)
{
    *var = true;
    switch (islemTipi) {
    case 0: case 1: case 4: case 5:
        return hedef;
    case 2: case 6:
        return kaynak;
    default:
        *var = false;
        return 0;
    }
}

SatirListesi DepoFisiDegerleri::topla(qint64 fisNo, const core::LayoutTable& duzen)
{
    const bool metinYolu = yol_ == FaturaYolu::Metin;
    SatirListesi l;
    l.depoFisi = true;
    l.duzeniOku(duzen, yol_);

    data2_.depolararasihareketAc(fisNo);
    const db::Dataset& f = data2_.depoarasihareket;
    // A slip that is not found reads as zeros and empty texts; type 0 then picks the target, so
    // the lines are filtered by warehouse 0.
    const auto sayi = [&f](const char* a) { return f.eof() ? 0 : f.integer(QLatin1String(a)); };
    const int islemTipi = int(sayi("ISLEMTIPI"));
    const qint64 kaynak = sayi("KAYNAKDEPOID"), hedef = sayi("HEDEFDEPOID");
    const QString tarih = f.eof() ? QString() : grid::formatDateTime(f.dateTime(QStringLiteral("TARIH")));
    const QString evrakNo = f.eof() ? QString() : f.text(QStringLiteral("EVRAKNO"));
    const QString aciklama = f.eof() ? QString() : f.text(QStringLiteral("ACIKLAMA"));

    data2_.depotanimAc(hedef);
    const db::Dataset& d = data2_.depotanim;
    const auto depo = [&d](const char* a) { return d.eof() ? QString() : d.text(QLatin1String(a)); };
    const char* const hedefAlanlari[] = {"DEPOACIKLAMA", "DEPOADRES", "DEPOVERGIDAIRESI", "DEPOVERGINO"};
    for (int n = 1; n <= 4; ++n)
        l.basMetni(duzen, n, l.katlanmis(depo(hedefAlanlari[n - 1])));
    l.basMetni(duzen, 5, l.katlanmis(aciklama));
    l.basMetni(duzen, 6, tarih);
    l.basMetni(duzen, 7, tarih);
    l.basMetni(duzen, 8, {});
    l.basMetni(duzen, 9, l.katlanmis(evrakNo));
    l.basMetni(duzen, 10, tarih);
    // The time of printing, not of the slip.
    l.basMetni(duzen, 11, QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    if (metinYolu) {
        // d refers to the shared dataset, so after this reopening depo reads the source warehouse;
        // places 1 to 4 must be filled before.
        data2_.depotanimAc(kaynak);
        l.basMetni(duzen, 79, l.katlanmis(depo("DEPOISIM")));
    }

    bool depoVar = false;
    const qint64 depoId = yaziciDepo(islemTipi, kaynak, hedef, &depoVar);
    const QString fiyat = metinYolu ? QStringLiteral("CAST(s.FIYAT2 AS double precision) as FIYAT2") : QStringLiteral("s.FIYAT2");
    // Values follow the order of the question marks: fisNo, then depoId, which is added under the
    // same depoVar test as its condition in the SQL.
    QVariantList p{fisNo};
    if (depoVar)
        p << depoId;
    core::Query& q = data_.faturavarmiquery;
    q.close();
    // Rows merge only when item, units, prices and discount rates all agree: 3 and 5 of one item
    // at one price print as 8, while a different discount gives a second line.
    q.setSql(QStringLiteral("SELECT s.STOKID,stok.STOKKOD,stok.STOKISIM,s.BIRIM2,") + fiyat
                 + QStringLiteral(",s.KALEMISKONTO1ORAN,s.KALEMISKONTO2ORAN,s.KALEMISKONTO3ORAN,s.BIRIM2AMBALAJ,"
                                  "sum(s.MIKTAR2) as MIKTAR2,sum(s.FIYATxMIKTAR) as FIYATxMIKTAR,"
                                  "sum(s.MIKTAR2AMBALAJ) as MIKTAR2AMBALAJ,sum(s.TUTAR) as KAYITLITUTAR,stok.ACIKLAMA as STOKACIKLAMA,"
                                  "s.BIRIM as TEMELBIRIM,sum(s.MIKTAR) as TEMELMIKTAR,s.FIYAT as TEMELFIYAT "
                                  "from stokhareket s,stoktanim stok where (s.DFISNO=?) and (s.STOKID=stok.ID)")
                 + (depoVar ? QStringLiteral(" and (s.DEPOID=?)") : QString())
                 + QStringLiteral(" GROUP BY s.STOKID,stok.STOKKOD,stok.STOKISIM,stok.ACIKLAMA,s.BIRIM2,s.FIYAT2,"
                                  "s.KALEMISKONTO1ORAN,s.KALEMISKONTO2ORAN,s.KALEMISKONTO3ORAN,s.BIRIM2AMBALAJ,s.BIRIM,s.FIYAT"),
             p);
    q.open();
    for (; !q.eof(); q.next()) {
        FaturaSatiri r;
        r.KOD = l.katlanmis(q.text(QStringLiteral("STOKKOD")));
        r.ISIM = l.katlanmis(q.text(QStringLiteral("STOKISIM")));
        r.STOKACIKLAMA = l.katlanmis(q.text(QStringLiteral("STOKACIKLAMA")));
        r.BIRIM = l.katlanmis(q.text(QStringLiteral("BIRIM2")));
        r.BIRIMAMBALAJ = l.katlanmis(q.text(QStringLiteral("BIRIM2AMBALAJ")));
        r.FIYAT = q.number(QStringLiteral("FIYAT2"));
        r.I1 = q.number(QStringLiteral("KALEMISKONTO1ORAN"));
        r.I2 = q.number(QStringLiteral("KALEMISKONTO2ORAN"));
        r.I3 = q.number(QStringLiteral("KALEMISKONTO3ORAN"));
        r.MIKTAR = q.number(QStringLiteral("MIKTAR2"));
        r.MIKTARAMBALAJ = q.number(QStringLiteral("MIKTAR2AMBALAJ"));
        r.TEMELBIRIM = q.text(QStringLiteral("TEMELBIRIM"));
        r.TEMELMIKTAR = q.number(QStringLiteral("TEMELMIKTAR"));
        r.TEMELFIYAT = q.number(QStringLiteral("TEMELFIYAT"));
        // The saved amount where the price, kept to four decimals, explains it (an amount typed:
        // 300 for 10.000,00 keeps 33,3333); else the quantity by the price.
        const QVariant kayitli = q.value(QStringLiteral("KAYITLITUTAR"));
        // The sum is NULL when no row of the group has a TUTAR; the line then keeps the
        // FIYATxMIKTAR it was created with.
        if (!kayitli.isNull()) {
            const double tutar = std::fabs(db::Dataset::toNumber(kayitli));
            // kayitliTutar gets the amount and quantity without sign, and the quantity's sign goes
            // on the result: a result of 300 for a quantity of -3 becomes -300.
            r.FIYATxMIKTAR = (r.MIKTAR < 0 ? -1 : 1)
                             * core::kayitliTutar(core::KayitliSatir{0, 0, 0, 0, tutar, tutar}, false, 0, 0,
                                                  std::fabs(r.MIKTAR), r.FIYAT);
        }
        l.satirEkle(r);
    }
    return l;
}

} // namespace printing
