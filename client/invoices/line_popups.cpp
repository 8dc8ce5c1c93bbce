// Stacked discounts, the document's lines with their warehouses, the scanned-barcode rows.
#include "invoices/line_popups.h"

#include "bind_dbu.h"
#include "db_error.h"
#include "u_sec_evrak.h"

#include "db/connection.h"

#include <QHash>
#include <QLocale>
#include <QPair>

namespace invoices {

namespace {

// Supplies the data behind three small views of a document: the single rate equal to several
// discounts in a row, its lines as bar-separated text, and its scanned barcodes as a dataset. The
// functions share no state, and the two that read the database throw core::DbError when a query
// fails, so a caller never receives a partial list.
QString s(const char* t) { return QString::fromUtf8(t); }

// A number as plain decimal text: a decimal comma, no grouping, no trailing zeros.
QString duzSayi(double v)
{
    QLocale tr(QLocale::Turkish);
    tr.setNumberOptions(QLocale::OmitGroupSeparator);
    return tr.toString(v, 'f', QLocale::FloatingPointShortest);
}

} // namespace

// Each rate applies to what the earlier ones left, so 10 and 5 give 0.9 * 0.95 = 0.855, a discount
// of 14.5 and not 15. The order of the rates does not matter.
double fazlaIskontoSonucu(const QList<double>& oranlar)
{
    if (oranlar.isEmpty())
        return 0;
    double kalan = 1;
    for (double oran : oranlar)
        kalan *= 1 - oran / 100;
    return 100 - yuvarla(100 * kalan, -2);
}

QStringList evrakIcerigiSatirlari(db::Connection& baglanti, const db::Dataset& rx, qint64 depoId)
{
    // Each warehouse is read once; the ID is bound.
    QHash<qint64, QPair<QString, QString>> depolar;
    // An ID without a record yields two empty texts, and these are remembered too, so it is not
    // queried again for the next line.
    const auto depo = [&](qint64 id) {
        if (const auto it = depolar.constFind(id); it != depolar.cend())
            return *it;
        db::Dataset d;
        if (!baglanti.query(s("SELECT DEPOKOD,DEPOISIM from depotanim where ID=?"), d, {id}))
            throw core::DbError(baglanti.lastError(), {s("SELECT DEPOKOD,DEPOISIM from depotanim where ID=?")});
        d.first();
        const QPair<QString, QString> kodIsim{d.eof() ? QString() : d.text(s("DEPOKOD")),
                                              d.eof() ? QString() : d.text(s("DEPOISIM"))};
        depolar.insert(id, kodIsim);
        return kodIsim;
    };
    // Read before the loop, so a failing query throws even for a document without lines.
    const QPair<QString, QString> evrakDeposu = depo(depoId);
    QStringList satirlar;
    for (int r = 0; r < rx.recordCount(); ++r) {
        const auto alan = [&](const char* ad) {
            const int k = rx.fieldIndex(QLatin1String(ad));
            // A column the dataset lacks reads as an empty value; index -1 must not reach valueAt.
            return k < 0 ? QVariant() : rx.valueAt(r, k);
        };
        const auto metin = [&](const char* ad) { return db::Dataset::toText(alan(ad)); };
        const auto sayi = [&](const char* ad) { return duzSayi(db::Dataset::toNumber(alan(ad))); };
        const qint64 kalemDeposu = db::Dataset::toInteger(alan("DEPOID"));
        // A line without a warehouse of its own, such as the income/expense lines stored with
        // DEPOID 0, shows the document's.
        const QPair<QString, QString> d = kalemDeposu > 0 && kalemDeposu != depoId ? depo(kalemDeposu) : evrakDeposu;
        const QDateTime sonKullanma = db::Dataset::toDateTime(alan("EKTANIMSONKULLANMA"));
        // The order is the format: a reader of the text can tell the 17 fields apart only by
        // position. An expiry date in 1900 or earlier is shown as blank.
        const QStringList alanlar{metin("KOD"),
                                  metin("ISIM"),
                                  metin("BIRIM"),
                                  sayi("KI1"),
                                  sayi("KI2"),
                                  sayi("KI3"),
                                  sayi("MIKTAR"),
                                  sayi("FIYAT"),
                                  sayi("TUTAR"),
                                  d.first,
                                  d.second,
                                  metin("EKTANIMSERINO"),
                                  sonKullanma.isValid() && sonKullanma.date().year() > 1900
                                      ? sonKullanma.toString(s("dd.MM.yyyy"))
                                      : QString(),
                                  metin("EKTANIMEKACIKLAMA"),
                                  metin("EKTANIMRENK"),
                                  metin("EKTANIMBEDEN"),
                                  metin("EKTANIMDESEN")};
        QString satir;
        // A bar follows the last field as well, so splitting a line at the bars leaves an empty
        // piece at the end.
        for (const QString& a : alanlar)
            satir += evrakIcerigiAlani(a) + u'|';
        satirlar << satir;
    }
    return satirlar;
}

db::Dataset barkodDetaylari(db::Connection& baglanti, qint64 faturaId)
{
    // The inner join leaves out scans whose stock card no longer exists; bhd.ID sets the order of
    // the rest.
    const QString sql = s("SELECT st.ID AS STOKID,st.STOKKOD,st.STOKISIM,bhd.MIKTAR,st.BIRIM "
                          "from stoktanim st,barkodhareketdetay bhd "
                          "where bhd.STOKID=st.ID and bhd.FATURAID=? ORDER BY bhd.ID");
    db::Dataset d;
    // A document without an ID yet gets an empty dataset with the query's five columns in the same
    // order, so its user finds the same fields either way.
    if (faturaId <= 0)
        return db::Dataset({s("STOKID"), s("STOKKOD"), s("STOKISIM"), s("MIKTAR"), s("BIRIM")});
    if (!baglanti.query(sql, d, {faturaId}))
        throw core::DbError(baglanti.lastError(), {sql});
    return d;
}

} // namespace invoices
