// The price and discount tools over rx: the card's price column chosen from a fixed list, the
// stock IDs, the list and the date always bound.
#include "invoices/price_tools.h"
#include "invoices/invoice_lines.h"

#include "db_error.h"
#include "bind_dbu.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <QDateTime>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

double alan(const db::Dataset& d, int r, const char* f) { return db::Dataset::toNumber(d.valueAt(r, d.fieldIndex(s(f)))); }

const char* const kKartKolonlari[7] = {"FIYAT1", "FIYAT2", "FIYAT3", "FIYAT4", "FIYAT5", "FIYATALIS", "FIYATPERAKENDE"};

// The list line of one stock valid on a day; equal priorities go to the later start, then the
// newer line, as the price look-up of the line entry decides.
const char* const kListeSql =
    "SELECT fk.FIYAT FROM fiyatlistekalem fk WHERE fk.FIYATLISTEID=? AND fk.STOKID=?"
    " AND (fk.ILKTARIH IS NULL OR fk.ILKTARIH<=?) AND (fk.SONTARIH IS NULL OR fk.SONTARIH>=?)"
    " ORDER BY COALESCE(fk.ONCELIK,0) DESC,CASE WHEN fk.ILKTARIH IS NULL THEN 0 ELSE 1 END DESC,"
    " fk.ILKTARIH DESC,fk.ID DESC LIMIT 1";

} // namespace

const QStringList& PriceTools::fiyatSecenekleri()
{
    static const QStringList l{s("Fiyat 1'den Al"),       s("Fiyat 2'den Al"),
                               s("Fiyat 3'ten Al"),       s("Fiyat 4'ten Al"),
                               s("Fiyat 5'ten Al"),       s("Alış Fiyatından Al"),
                               s("Perakende Satış Fiyatından Al"), s("Başka Bir Fiyat Listesinden Al")};
    return l;
}

int PriceTools::stokFiyatiniUygula(db::Dataset& rx, qint64 stokId, double fiyat)
{
    const int cStok = rx.fieldIndex(s("STOKID"));
    const double f = yuvarla(fiyat, -4);
    int degisen = 0;
    for (int r = 0; r < rx.recordCount(); ++r) {
        if (db::Dataset::toInteger(rx.valueAt(r, cStok)) != stokId)
            continue;
        // The price is the base unit's; a line entered in another unit gets it times that unit,
        // so that its entered quantity × its entered price stays its amount.
        const double miktar = alan(rx, r, "MIKTAR"), miktar2 = alan(rx, r, "MIKTAR2");
        rx.moveTo(r);
        rx.setValue(s("FIYAT"), f);
        rx.setValue(s("FIYAT2"), miktar2 == 0 || miktar2 == miktar ? f : yuvarla(fiyat * miktar / miktar2, -4));
        rx.setValue(s("TUTAR"), yuvarla(fiyat * miktar, -2));
        ++degisen;
    }
    return degisen;
}

int PriceTools::kartFiyatlariniUygula(int secim)
{
    if (secim < 0 || secim >= 7)
        return 0;
    const QVariantList idler = stokIdleri(rx_);
    if (idler.isEmpty())
        return 0;
    const QString sql = s("SELECT ID,%1 AS FIYAT FROM stoktanim WHERE ID IN (%2)")
                            .arg(QLatin1String(kKartKolonlari[secim]), QStringList(idler.size(), s("?")).join(u','));
    db::Dataset d;
    if (!c_.query(sql, d, idler))
        throw core::DbError(c_.lastError(), {sql});
    for (d.first(); !d.eof(); d.next())
        stokFiyatiniUygula(rx_, d.integer(s("ID")), d.number(s("FIYAT")));
    return d.recordCount();
}

int PriceTools::listeFiyatlariniUygula(qint64 listeId, const QDate& tarih)
{
    if (listeId <= 0)
        return 0;
    const int cStok = rx_.fieldIndex(s("STOKID"));
    const QDateTime gun(tarih, QTime(0, 0));
    const QString sql = s(kListeSql);
    int sayi = 0;
    for (int r = 0; r < rx_.recordCount(); ++r) {
        const qint64 stok = db::Dataset::toInteger(rx_.valueAt(r, cStok));
        db::Dataset d;
        if (!c_.query(sql, d, {listeId, stok, gun, gun}))
            throw core::DbError(c_.lastError(), {sql});
        if (d.isEmpty() || d.isNull(s("FIYAT")) || d.number(s("FIYAT")) == -1)
            continue;
        const double fiyat = d.number(s("FIYAT"));
        stokFiyatiniUygula(rx_, stok, fiyat);
        ++sayi;
    }
    return sayi;
}

const QStringList& PriceTools::iskontoAdlari()
{
    static const QStringList l{s("Cari İskonto 1"), s("Cari İskonto 2"), s("Kalem İskonto 1"), s("Kalem İskonto 2"),
                               s("Kalem İskonto 3")};
    return l;
}

QString PriceTools::yansitmaSorusu(const QString& maske)
{
    QStringList adlar;
    for (int i = 0; i < iskontoAdlari().size(); ++i)
        if (maske.mid(i, 1) == QLatin1String("1"))
            adlar << iskontoAdlari().at(i);
    return adlar.join(u',') + s(" değerleri fiyatlara yansıtılıp sıfırlanacak. Onaylıyor musunuz?");
}

void PriceTools::iskontolariFiyataYansit(db::Dataset& rx, const QString& maske, double& i1, double& i2)
{
    const auto secili = [&maske](int i) { return maske.mid(i, 1) == QLatin1String("1"); };
    const char* const kalemAlanlari[3] = {"KI1", "KI2", "KI3"};
    for (int r = 0; r < rx.recordCount(); ++r) {
        // A deposit line takes no discount in the totals: folding one into its price would
        // lower the deposit and so the document's total.
        if (int(alan(rx, r, "KALEMTIP")) == DepozitoKalemi)
            continue;
        const double fiyat = alan(rx, r, "FIYAT");
        if (fiyat == 0)
            continue; // no unit ratio: the line stays as it is
        const double oran = alan(rx, r, "FIYAT2") / fiyat;
        double d = fiyat;
        const double cari[2] = {i1, i2};
        for (int i = 0; i < 2; ++i)
            if (secili(i))
                d *= 1 - cari[i] / 100;
        for (int i = 0; i < 3; ++i)
            if (secili(2 + i))
                d *= 1 - alan(rx, r, kalemAlanlari[i]) / 100;
        const double fiyat2 = yuvarla(d * oran, -4);
        const double miktar2 = alan(rx, r, "MIKTAR2");
        rx.moveTo(r);
        rx.setValue(s("FIYAT"), yuvarla(d, -4));
        rx.setValue(s("FIYAT2"), fiyat2);
        rx.setValue(s("TUTAR"), yuvarla(fiyat2 * miktar2, -2));
        for (int i = 0; i < 3; ++i)
            if (secili(2 + i))
                rx.setValue(QLatin1String(kalemAlanlari[i]), 0);
    }
    if (secili(0))
        i1 = 0;
    if (secili(1))
        i2 = 0;
}

QString PriceTools::tasimaSorusu(int n, double deger, int m)
{
    return s("Cari İskonto %1 Değeri (%%2) kalemlere İskonto %3 olarak yansıtılacak, onaylıyor musunuz?")
        .arg(n)
        .arg(QString::number(deger, 'g', 15).replace(u'.', u','))
        .arg(m);
}

void PriceTools::cariIskontoyuKalemeTasi(db::Dataset& rx, int n, int m, double& i1, double& i2)
{
    if (n < 1 || n > 2 || m < 1 || m > 3)
        return;
    double& cari = n == 1 ? i1 : i2;
    const QString hedef = s("KI%1").arg(m);
    for (int r = 0; r < rx.recordCount(); ++r) {
        // A deposit line takes no discount in the totals: it would show one nothing applies.
        if (int(alan(rx, r, "KALEMTIP")) == DepozitoKalemi)
            continue;
        rx.moveTo(r);
        rx.setValue(hedef, cari);
    }
    cari = 0;
}

} // namespace invoices
