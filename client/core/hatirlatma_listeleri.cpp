// The board's reads: one statement per list with the day (and for notes the user) bound, then
// the summary rows built in memory from the lists' counts and sums.
#include "hatirlatma_listeleri.h"

#include "db_error.h"

#include "db/connection.h"

namespace core {
namespace {

// Cheques and promissory notes of one state ("F" firm, "M" customer) open on the day.
QString kagitSql(const char* tablo, const char* noAlani)
{
    return QStringLiteral("select cek.VADETARIH as TARIH,ch.CHUNVAN as ACIKLAMA,cek.%2 as EVRAKNO,cek.TUTAR as TUTAR "
                          "from %1 cek,chtanim ch where cek.ODENDIMI=0 and ch.ID=cek.CHID "
                          "and SUBSTR(cek.DURUM,1,1)=? and cek.VADETARIH=? order by cek.ID")
        .arg(QLatin1String(tablo), QLatin1String(noAlani));
}

double toplam(const db::Dataset& d, const char* alan)
{
    const int sutun = d.fieldIndex(QLatin1String(alan));
    double t = 0;
    for (const db::Dataset::Row& r : d.allRows())
        t += db::Dataset::toNumber(r.value(sutun));
    return t;
}

// "Firma Çekleri (2 Çek)" when the list has rows, the bare title when it has none.
QString baslik(const char* ad, const char* birim, int n)
{
    const QString t = QString::fromUtf8(ad);
    return n > 0 ? t + QStringLiteral(" (%1 ").arg(n) + QString::fromUtf8(birim) + u')' : t;
}

} // namespace

QString hatirlatmaGorunurlukKosulu(const QString& kullanici)
{
    return QStringLiteral("(COALESCE(KULLANICIYAOZEL,0)=0 or KULLANICI=") + kullanici + u')';
}

void HatirlatmaListeleri::doldur(const QDate& gun, const QString& kullanici)
{
    struct Okuma {
        Sayfa sayfa;
        QString sql;
        QVariantList parametreler;
    };
    const QVariant g(gun);
    const Okuma okumalar[] = {
        {Notlar,
         QStringLiteral("SELECT ID,TARIH,ACIKLAMA,BORC,ALACAK from hatirlatma where TARIH=? and ")
             + hatirlatmaGorunurlukKosulu(QStringLiteral("?")) + QStringLiteral(" order by ID"),
         {g, kullanici}},
        {FirmaCekleri, kagitSql("cektanim", "CEKNO"), {QStringLiteral("F"), g}},
        {MusteriCekleri, kagitSql("cektanim", "CEKNO"), {QStringLiteral("M"), g}},
        {FirmaSenetleri, kagitSql("senettanim", "SENETNO"), {QStringLiteral("F"), g}},
        {MusteriSenetleri, kagitSql("senettanim", "SENETNO"), {QStringLiteral("M"), g}},
    };
    db::Dataset yeni[6];
    for (const Okuma& o : okumalar) {
        if (!connection_.query(o.sql, yeni[o.sayfa], o.parametreler))
            throw DbError(connection_.lastError(), {o.sql});
        yeni[o.sayfa].convertToDateTime({QStringLiteral("TARIH")}, true); // the day as a date
    }

    db::Dataset& ozet = yeni[Genel];
    ozet = db::Dataset({QStringLiteral("NO"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    struct Satir {
        Sayfa sayfa;
        const char* ad;
        const char* birim;
        bool borc, alacak; // which amount columns the row fills
    };
    const Satir satirlar[] = {{FirmaCekleri, "Firma Çekleri", "Çek", true, false},
                              {MusteriCekleri, "Müşteri Çekleri", "Çek", false, true},
                              {FirmaSenetleri, "Firma Senetleri", "Senet", true, false},
                              {MusteriSenetleri, "Müşteri Senetleri", "Senet", false, true},
                              {Notlar, "Hatırlatma Notları", "Not", true, true}};
    int no = 1;
    for (const Satir& s : satirlar) {
        const db::Dataset& l = yeni[s.sayfa];
        const int n = l.recordCount();
        const bool not_ = s.sayfa == Notlar;
        QVariant b, c;
        if (n > 0 && s.borc)
            b = toplam(l, not_ ? "BORC" : "TUTAR");
        if (n > 0 && s.alacak)
            c = toplam(l, not_ ? "ALACAK" : "TUTAR");
        ozet.append({no++, baslik(s.ad, s.birim, n), b, c});
    }
    ozet.first();
    for (int i = 0; i < 6; ++i)
        listeler_[i] = std::move(yeni[i]);
}

} // namespace core
