// The statement layouts as list pages: the header lines, the columns of each layout and the
// summary band under the rows.
#include "finance/statement_prints.h"

#include "finance/account_statement.h"

#include "field_binding.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "grid/number_format.h"

#include <QHash>
#include <QLocale>
#include <cmath>

namespace finance {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QString tutar(double v) { return core::FieldBindings::tutarMetni(v); }
QString gun(const QVariant& v) { return db::Dataset::toDateTime(v).date().toString(QStringLiteral("dd.MM.yyyy")); }

// A quantity as a plain number: decimal comma, no grouping, no trailing zeros.
QString miktar(double v)
{
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    tr.setNumberOptions(QLocale::OmitGroupSeparator);
    QString t = tr.toString(v, 'f', 3);
    while (t.contains(u',') && (t.endsWith(u'0') || t.endsWith(u',')))
        t.chop(1);
    return t;
}

const QStringList& tabloAlanlari()
{
    static const QStringList a{"TARIH", "ACIKLAMA", "ISLEMTIPI", "EVRAKNO", "FATURANO", "BORC", "ALACAK", "STOKKOD",
                               "STOKISIM", "BIRIM", "MIKTAR", "FIYAT", "KDV", "FIYATxMIKTAR", "TUTAR", "TOTAL"};
    return a;
}

// The line rows of invoices by their fatura ID: grouped stock lines, then income/expense lines.
using KalemSatirlari = QHash<qint64, QList<db::Dataset::Row>>;

bool kalemleriOku(db::Connection& c, const QList<qint64>& faturalar, KalemSatirlari& out, QString* hata)
{
    const auto satirEkle = [&out](const db::Dataset& d) {
        for (int i = 0; i < d.recordCount(); ++i) {
            const auto v = [&d, i](const char* alan) { return d.valueAt(i, d.fieldIndex(QLatin1String(alan))); };
            db::Dataset::Row r(tabloAlanlari().size());
            r[7] = v("KOD").toString();
            r[8] = v("ISIM").toString();
            r[9] = v("BIRIM").toString();
            r[10] = miktar(v("MIKTAR").toDouble());
            r[11] = grid::formatNumber(v("FIYAT").toDouble(), 4, true, 2); // kept to four places, as the invoice shows it
            r[12] = QString::number(v("KDV").toDouble(), 'f', 0);
            r[13] = tutar(v("FIYATxMIKTAR").toDouble());
            r[14] = tutar(v("TUTAR").toDouble());
            r[15] = tutar(v("TOTAL").toDouble());
            out[v("FATURAID").toLongLong()] << r;
        }
    };
    constexpr int kParca = 500; // bound values per IN list
    for (int i = 0; i < faturalar.size(); i += kParca) {
        const QList<qint64> parca = faturalar.mid(i, kParca);
        QVariantList p;
        for (qint64 id : parca)
            p << id;
        const QString in = QStringLiteral(" IN (") + db::placeholders(parca.size()) + u')';
        db::Dataset stok, gider;
        if (!c.query(s("SELECT s.FATURAID,st.STOKKOD AS KOD,st.STOKISIM AS ISIM,s.BIRIM2 AS BIRIM,SUM(s.MIKTAR2) AS MIKTAR,"
                       "s.FIYAT2 AS FIYAT,s.KDVORAN AS KDV,SUM(s.FIYATxMIKTAR) AS FIYATxMIKTAR,SUM(s.TUTAR) AS TUTAR,"
                       "SUM(s.TOTAL) AS TOTAL FROM stokhareket s,stoktanim st WHERE st.ID=s.STOKID AND s.FATURAID")
                         + in + s(" GROUP BY s.FATURAID,st.STOKKOD,st.STOKISIM,s.BIRIM2,s.FIYAT2,s.KDVORAN"
                                  " ORDER BY s.FATURAID,MIN(s.ID)"),
                     stok, p)
            || !c.query(s("SELECT FATURAID,KALEMKOD AS KOD,KALEMISIM AS ISIM,BIRIM,MIKTAR,FIYAT,KDVORAN AS KDV,"
                          "FIYATxMIKTAR,TUTAR,TOTAL FROM gelirgiderkalem WHERE FATURAID")
                            + in + s(" ORDER BY FATURAID,ID"),
                        gider, p)) {
            if (hata)
                *hata = c.lastError();
            return false;
        }
        satirEkle(stok);
        satirEkle(gider);
    }
    return true;
}

// The document number prints whole: a 16-character invoice number ("ABC2026000000123") has the
// room of the description beside it and is drawn smaller where it still does not fit, since a
// cut number ("ABC20260…") names no document the account can find.
core::ListeSutunu evrakNo(const char* baslik, int genislik) { return {s(baslik), genislik, false, true}; }

QList<core::ListeSutunu> sutunlar(EkstreBaskisi tur)
{
    if (tur == EkstreBaskisi::HareketRaporu)
        return {{s("Tarih"), 70}, {s("Açıklama"), 170}, {s("Ödendi"), 45}, {s("İşl.Tipi"), 90},
                evrakNo("Evr.No", 90), {s("Vade Tarihi"), 70}, {s("Borç"), 90, true}, {s("Alacak"), 90, true}};
    const bool devirli = tur == EkstreBaskisi::Devirli;
    QList<core::ListeSutunu> r{{s("Tarih"), 70}, {s("Açıklama"), devirli ? 180 : 210}, {s("İşlem Tipi"), 110},
                               evrakNo("Evrak No", 110), {s("Borç"), 90, true}, {s("Alacak"), 90, true}};
    if (devirli)
        r << core::ListeSutunu{s("Bakiye"), 90, true} << core::ListeSutunu{s("B/A"), 45};
    if (tur == EkstreBaskisi::Kalemli)
        // The unit column holds a unit of five letters ("PAKET", "LİTRE") whole; the three line
        // amounts give it and the document number the room (a wide amount is drawn smaller, not cut).
        return {{s("Tarih"), 62},       {s("Açıklama"), 142},    {s("İşlem Tipi"), 52},     evrakNo("Evrak No", 76),
                {s("Miktar"), 40, true}, {s("Birim"), 44},       {s("Fiyat"), 48, true},    {s("Brüt"), 44, true},
                {s("Tutar"), 44, true},  {s("Toplam"), 44, true}, {s("Borç"), 62, true},    {s("Alacak"), 62, true}};
    return r;
}

// The item-detailed layout's rows from its print table: a movement row fills the date,
// description, kind, number and amounts; a line row its code and name, quantity, unit, price
// and its three amounts.
QList<QStringList> kalemliSatirlar(const db::Dataset& t)
{
    QList<QStringList> out;
    for (int i = 0; i < t.recordCount(); ++i) {
        const auto v = [&t, i](const char* alan) { return t.valueAt(i, t.fieldIndex(QLatin1String(alan))).toString(); };
        if (v("STOKKOD").isEmpty() && v("STOKISIM").isEmpty())
            out << QStringList{gun(t.valueAt(i, t.fieldIndex(QStringLiteral("TARIH")))), v("ACIKLAMA"), v("ISLEMTIPI"),
                               v("EVRAKNO"), {}, {}, {}, {}, {}, {}, v("BORC"), v("ALACAK")};
        else
            out << QStringList{{}, QStringLiteral("   ") + v("STOKKOD") + u' ' + v("STOKISIM"), {}, {}, v("MIKTAR"),
                               v("BIRIM"), v("FIYAT"), v("FIYATxMIKTAR"), v("TUTAR"), v("TOTAL"), {}, {}};
    }
    return out;
}

// The summary's balance row: its side after the title, its amount in the column of that side
// (0,00 under "Borç"), as the totals above it stand. The amount and its side in the title's
// narrow column cut the side off from a few hundred thousand on.
QStringList bakiyeOzeti(const AccountStatement& e, int n)
{
    QStringList r(n);
    const QString taraf = e.t4();
    r[1] = taraf.isEmpty() ? s("Bakiye") : s("Bakiye : ") + taraf;
    r[taraf == s("Alacak") ? n - 1 : n - 2] = e.t3();
    return r;
}

} // namespace

bool kalemliTabloDoldur(db::Connection& c, const AccountStatement& e, db::Dataset& tablo, QString* hata)
{
    tablo = db::Dataset(tabloAlanlari());
    const db::Dataset& d = e.satirlar;
    const auto v = [&d](int i, const char* alan) { return d.valueAt(i, d.fieldIndex(QLatin1String(alan))); };
    QList<qint64> faturaHareketleri;
    for (int i = 0; i < d.recordCount(); ++i)
        if (v(i, "ISLEMTIPIA").toString() == s("Fatura"))
            faturaHareketleri << v(i, "ID").toLongLong();
    QHash<qint64, qint64> faturaIdleri; // movement ID -> invoice ID
    for (int i = 0; i < faturaHareketleri.size(); i += 500) {
        const QList<qint64> parca = faturaHareketleri.mid(i, 500);
        QVariantList p;
        for (qint64 id : parca)
            p << id;
        db::Dataset f;
        if (!c.query(s("SELECT ID,CHISLEMID FROM fatura WHERE CHISLEMID IN (") + db::placeholders(parca.size()) + u')', f,
                     p)) {
            if (hata)
                *hata = c.lastError();
            return false;
        }
        for (int r = 0; r < f.recordCount(); ++r)
            faturaIdleri.insert(f.valueAt(r, f.fieldIndex(QStringLiteral("CHISLEMID"))).toLongLong(),
                                f.valueAt(r, f.fieldIndex(QStringLiteral("ID"))).toLongLong());
    }
    KalemSatirlari kalemler;
    if (!kalemleriOku(c, faturaIdleri.values(), kalemler, hata))
        return false;
    QVector<db::Dataset::Row> satirlar;
    for (int i = 0; i < d.recordCount(); ++i) {
        db::Dataset::Row r(tabloAlanlari().size());
        r[0] = db::Dataset::toDateTime(v(i, "TARIH"));
        r[1] = v(i, "ACIKLAMA").toString();
        r[2] = v(i, "ISLEMTIPIA").toString();
        r[3] = v(i, "EVRAKNO").toString();
        r[4] = r[3];
        r[5] = tutar(v(i, "BORC").toDouble());
        r[6] = tutar(v(i, "ALACAK").toDouble());
        satirlar << r;
        const auto f = faturaIdleri.constFind(v(i, "ID").toLongLong());
        if (f != faturaIdleri.constEnd())
            for (const db::Dataset::Row& k : kalemler.value(*f))
                satirlar << k;
    }
    tablo.setRows(std::move(satirlar));
    return true;
}

core::ListeBaskisi ekstreBaskisi(const AccountStatement& e, EkstreBaskisi tur, const QString& firma,
                                 const QDateTime& duzenlenme, const db::Dataset* kalemTablosu)
{
    core::ListeBaskisi b;
    const bool rapor = tur == EkstreBaskisi::HareketRaporu;
    b.baslik = rapor ? s("Cari Hareket Raporu") : s("Cari Hesap Ekstresi");
    b.firma = firma;
    b.duzenlenme = duzenlenme;
    b.bilgiSatirlari << s("Cari Kart Kodu : ") + e.kod() << s("Cari Ünvan : ") + e.unvan()
                     << (rapor ? s("Rapor Düzenlenme Tarih ve Saati : ") : s("Ekstre Düzenlenme Tarih ve Saati : "))
                            + duzenlenme.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    b.sutunlar = sutunlar(tur);
    double bakiye = e.devir;
    if (tur == EkstreBaskisi::Devirli)
        b.satirlar << QStringList{e.baslangic.toString(QStringLiteral("dd.MM.yyyy")), s("Devreden Bakiye"), {}, {},
                                  tutar(std::max(bakiye, 0.0)), tutar(std::max(-bakiye, 0.0)), tutar(std::fabs(bakiye)),
                                  AccountStatement::taraf(bakiye)};
    const int n = b.sutunlar.size();
    const auto ozet = [n](const QString& baslik, const QString& deger, const QString& borc = {}, const QString& alacak = {}) {
        QStringList r(n);
        r[1] = baslik + QStringLiteral(" : ") + deger;
        r[n - 2] = borc;
        r[n - 1] = alacak;
        return r;
    };
    if (tur == EkstreBaskisi::Kalemli) {
        if (kalemTablosu)
            b.satirlar = kalemliSatirlar(*kalemTablosu);
        b.ozetSatirlari << ozet(s("İlk Har.Tar."), e.ilkTarih(), e.t1(), e.t2()) << ozet(s("Son Har.Tar."), e.sonTarih())
                        << ozet(s("Har.Sayısı"), e.adet()) << bakiyeOzeti(e, n);
        return b;
    }
    const db::Dataset& d = e.satirlar;
    for (int i = 0; i < d.recordCount(); ++i) {
        const auto v = [&d, i](const char* alan) { return d.valueAt(i, d.fieldIndex(QLatin1String(alan))); };
        const double borc = v("BORC").toDouble(), alacak = v("ALACAK").toDouble();
        if (rapor) {
            b.satirlar << QStringList{gun(v("TARIH")), v("ACIKLAMA").toString(), v("ODENDIMIA").toString(),
                                      v("ISLEMTIPIA").toString(), v("EVRAKNO").toString(),
                                      v("VADETARIH").isNull() ? QString() : gun(v("VADETARIH")), tutar(borc), tutar(alacak)};
            continue;
        }
        QStringList satir{gun(v("TARIH")), v("ACIKLAMA").toString(), v("ISLEMTIPIA").toString(),
                          v("EVRAKNO").toString(), tutar(borc), tutar(alacak)};
        bakiye += borc - alacak;
        if (tur == EkstreBaskisi::Devirli)
            satir << tutar(std::fabs(bakiye)) << AccountStatement::taraf(bakiye);
        b.satirlar << satir;
    }
    if (tur == EkstreBaskisi::Devirli) {
        b.ozetSatirlari << QStringList{{}, s("Bakiye"), {}, {}, {}, {}, e.t3(), e.t4()};
        return b;
    }
    b.ozetSatirlari << ozet(s("İlk Hareket Tarihi"), e.ilkTarih(), e.t1(), e.t2())
                    << ozet(s("Son Hareket Tarihi"), e.sonTarih())
                    << ozet(s("Listelenen Hareket Sayısı"), e.adet()) << bakiyeOzeti(e, n);
    return b;
}

} // namespace finance
