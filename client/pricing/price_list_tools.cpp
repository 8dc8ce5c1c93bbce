// The line grid's tools: memory changes of the editor's rows, and the two fills that read the
// cards or another list with every ID bound (the selected cards in one statement).
#include "pricing/price_list_tools.h"

#include "pricing/fiyat_satir_modeli.h"
#include "pricing/price_copy.h"

#include "bind_dbu.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <QHash>

namespace pricing {

namespace {
// The card column of fill entries 0-6.
const char* const kDoldurmaKolonlari[7] = {"FIYATALIS", "FIYAT1", "FIYAT2", "FIYAT3", "FIYAT4", "FIYAT5",
                                           "FIYATPERAKENDE"};
// The order is the index of ListeSatiri::deger and of the field mask: 0 is the price, 1 to 3 the
// discounts. Reordering it would put values in the wrong cells.
const char* const kListeKolonlari[4] = {"FIYAT", "ISKONTO1", "ISKONTO2", "ISKONTO3"};
} // namespace

// A filter that is off lets every row through, and with both on a row must pass both. With only
// sadeceIsaretli set, an inactive row that is not bos() still shows.
bool PriceListGridTools::gorunur(const ListeSatiri& s, bool sadeceIsaretli, bool sadeceAktif)
{
    return (!sadeceIsaretli || !s.bos()) && (!sadeceAktif || s.aktif);
}

// A linear search that returns the first match, or -1. The fills call it once per record read, so
// their cost grows with records times rows.
int PriceListGridTools::satirOf(qint64 stokId) const
{
    for (int i = 0; i < satirlar_.size(); ++i)
        if (satirlar_[i].stokId == stokId)
            return i;
    return -1;
}

// Row numbers outside the list are left out, so the result can be shorter than the selection.
QStringList PriceListGridTools::onaySatirlari(const QList<int>& satirlar) const
{
    QStringList out;
    for (int r : satirlar)
        if (r >= 0 && r < satirlar_.size())
            out << u'(' + satirlar_[r].stokKod + QStringLiteral(") ") + satirlar_[r].stokIsim;
    return out;
}

QString PriceListGridTools::yerlestirmeSorusu(double deger)
{
    return FiyatSatirModeli::degerMetni(deger) + QStringLiteral(" Değeri Seçili Kartlara Kopyalanacak, Onaylıyor musunuz?");
}

// The sign is written before the number, the Turkish way: 12.5 gives "%12,5" in the question.
QString PriceListGridTools::degistirmeSorusu(double yuzde)
{
    return QStringLiteral("Seçili Ürünlerde %") + FiyatSatirModeli::degerMetni(yuzde)
        + QStringLiteral(" Oranında Değiştirilecek, Onaylıyor musunuz?");
}

QString PriceListGridTools::sifirlamaSorusu() { return QStringLiteral("Seçili Değerler Sıfırlanacak, Onaylıyor musunuz?"); }

// An empty `deger` clears the cells, so placing a value and clearing share this method. A column
// outside 0 to 3 changes nothing.
void PriceListGridTools::seciliSatirlaraYaz(const QList<int>& satirlar, int sutun, std::optional<double> deger)
{
    if (sutun < 0 || sutun > 3)
        return;
    for (int r : satirlar)
        if (r >= 0 && r < satirlar_.size()) // a row no longer there is skipped
            satirlar_[r].deger[sutun] = deger;
}

// Changes the price only. A row without a price is skipped, so it stays empty instead of gaining a
// computed value; the discounts are left as they are.
void PriceListGridTools::fiyatDegistir(const QList<int>& satirlar, double yuzde, int ondalik)
{
    for (int r : satirlar)
        if (r >= 0 && r < satirlar_.size() && satirlar_[r].deger[0])
            satirlar_[r].deger[0] = fiyatKopyaDegeri(false, *satirlar_[r].deger[0], yuzde, ondalik);
}

// Fills only the price from the card column chosen by `kaynak`. Without `stoklar` every card is
// read; with it, only the listed ones. Rows whose card is not in the result keep their price.
bool PriceListGridTools::karttanDoldur(db::Connection& c, int kaynak, const std::optional<QList<qint64>>& stoklar)
{
    hata_.clear();
    if (kaynak < 0 || kaynak > 6)
        return false;
    // A column name cannot be a bound parameter, so it is taken from the fixed table after the
    // range check above.
    QString sql = QStringLiteral("SELECT ID,%1 AS FIYAT FROM stoktanim").arg(QLatin1String(kDoldurmaKolonlari[kaynak]));
    QVariantList p;
    if (stoklar) {
        // An empty selection is a success that changes nothing; going on would build "IN ()" with
        // no ID in it.
        if (stoklar->isEmpty())
            return true;
        QStringList yer;
        // One placeholder per ID, in the order the values are bound: three cards give "IN
        // (?,?,?)".
        for (qint64 id : *stoklar) {
            yer << QStringLiteral("?");
            p << id;
        }
        sql += QStringLiteral(" WHERE ID IN (") + yer.join(u',') + u')';
    }
    db::Dataset d;
    if (!c.query(sql, d, p)) {
        hata_ = c.lastError();
        return false;
    }
    for (d.first(); !d.eof(); d.next()) {
        const int r = satirOf(d.integer(QStringLiteral("ID")));
        if (r < 0)
            continue;
        const double v = d.number(QStringLiteral("FIYAT"));
        // A card price of 0 or less empties the cell: 12.5 is stored as 12.5, 0 becomes no value.
        // The list fill below keeps a 0.
        satirlar_[r].deger[0] = v > 0 ? std::optional<double>(v) : std::nullopt;
    }
    return true;
}

// Replaces the rows' values with those of another list, reading only the fields set in `alanlar`.
// Unlike the card fill, it also empties rows the source does not contain.
bool PriceListGridTools::listedenDoldur(db::Connection& c, qint64 listeId, qint64 altListeId, const AlanMaskesi& alanlar)
{
    hata_.clear();
    QStringList kolonlar{QStringLiteral("fk.STOKID")};
    for (int k = 0; k < 4; ++k)
        if (alanlar[k])
            kolonlar << QStringLiteral("fk.") + QLatin1String(kListeKolonlari[k]);
    QString sql = QStringLiteral("SELECT ") + kolonlar.join(u',')
        + QStringLiteral(" FROM fiyatlistekalem fk WHERE fk.FIYATLISTEID=?");
    QVariantList p{listeId};
    if (altListeId > 0) {
        sql += QStringLiteral(" AND fk.ALTLISTEID=?");
        p << altListeId;
    }
    db::Dataset d;
    // The order decides duplicates: when a stock card has several matching lines, the one with the
    // highest ID is written last and stays.
    if (!c.query(sql + QStringLiteral(" ORDER BY fk.ID"), d, p)) {
        hata_ = c.lastError();
        return false;
    }
    // Clearing waits until the query has succeeded, so a failed read leaves the rows untouched.
    // All four values go, including fields not chosen in `alanlar`.
    for (ListeSatiri& s : satirlar_)
        s.deger = Degerler{};
    for (d.first(); !d.eof(); d.next()) {
        const int r = satirOf(d.integer(QStringLiteral("STOKID")));
        if (r < 0)
            continue;
        for (int k = 0; k < 4; ++k) {
            if (!alanlar[k])
                continue;
            const double v = d.number(QLatin1String(kListeKolonlari[k])); // NULL reads 0
            // In the list table -1 stands for no value, while 0 is a value: -1 empties the cell, 0
            // is kept as 0, and so is a NULL.
            satirlar_[r].deger[k] = v == -1 ? std::nullopt : std::optional<double>(v);
        }
    }
    return true;
}

// Returns the number of cells set, or -1 for a bad column or a failed import; 0 means the import
// ran but gave no usable value.
int PriceListGridTools::exceldenDoldur(const QString& dosya, int sutun, int ondalik, const QList<int>& satirlar)
{
    hata_.clear();
    alinmayanlar_.clear();
    if (sutun < 0 || sutun > 3)
        return -1;
    // The value column starts empty, so every value the import sets is known afterwards.
    const QString alan = QLatin1String(kListeKolonlari[sutun]);
    // SATIR carries the editor's row number through the import, so each result finds its row again
    // without a search by code.
    db::Dataset d({QStringLiteral("SATIR"), QStringLiteral("STOKKOD"), alan});
    for (int r : satirlar)
        if (r >= 0 && r < satirlar_.size())
            d.append({r, satirlar_[r].stokKod, QVariant()});
    if (dbu_transfer_exceldenal_referansli2(dosya, &d, QStringLiteral("STOKKOD"), alan, true, ondalik, &alinmayanlar_) < 0)
        return -1;
    int sayi = 0;
    for (d.first(); !d.eof(); d.next()) {
        const QVariant v = d.value(alan);
        // A row the import left empty, or gave 0 or less, keeps the value it has in the editor and
        // is not counted.
        if (v.isNull() || db::Dataset::toNumber(v) <= 0)
            continue;
        satirlar_[int(d.integer(QStringLiteral("SATIR")))].deger[sutun] = db::Dataset::toNumber(v);
        ++sayi;
    }
    return sayi;
}

bool PriceListGridTools::excelegonder(const QList<int>& satirlar, const QStringList& alanlar, const QStringList& basliklar,
                                      const QStringList& ustSatirlar) const
{
    db::Dataset d({QStringLiteral("STOKKOD"), QStringLiteral("STOKISIM"), QStringLiteral("OZELKOD1"), QStringLiteral("OZELKOD2"),
                   QStringLiteral("OZELKOD3"), QStringLiteral("FIYAT"), QStringLiteral("ISKONTO1"), QStringLiteral("ISKONTO2"),
                   QStringLiteral("ISKONTO3")});
    // No value goes out as a null cell, so it stays distinct from a real 0.
    const auto deger = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
    // Rows are written in the order of `satirlar`, so the sheet follows the order the caller
    // passes.
    for (int r : satirlar) {
        if (r < 0 || r >= satirlar_.size())
            continue;
        const ListeSatiri& s = satirlar_[r];
        d.append({s.stokKod, s.stokIsim, s.ozelKod1, s.ozelKod2, s.ozelKod3, deger(s.deger[0]), deger(s.deger[1]),
                  deger(s.deger[2]), deger(s.deger[3])});
    }
    return dbu_transfer_excelegonder2(&d, alanlar, basliklar, ustSatirlar, QStringLiteral("Fiyat Listesi"));
}

// Without a sub-list only the code and name line is returned; with one, the date range and
// priority lines follow.
QStringList PriceListGridTools::disaAktarmaBasliklari(const QString& kod, const QString& isim, const AltListe* alt)
{
    QStringList out{QStringLiteral("Liste Kodu / Adı : ") + kod + QStringLiteral(" - ") + isim};
    if (!alt)
        return out;
    // An invalid date means that end of the range is open, and the bracketed text stands in its
    // place.
    const auto gun = [](const QDate& g, const char* yok) {
        return g.isValid() ? g.toString(QStringLiteral("dd.MM.yyyy")) : QString::fromUtf8(yok);
    };
    out << QStringLiteral("Alt Liste Geçerlilik Tarih Aralığı :") + gun(alt->ilk, "[İlk Tarih Yok]") + u'-'
            + gun(alt->son, "[Son Tarih Yok]");
    static const char* const oncelikler[4] = {"Öncelik Yok", "Düşük Öncelik", "Orta Öncelik", "Yüksek Öncelik"};
    // The priority is clamped to the table's bounds before indexing: 7 reads as entry 3, -2 as
    // entry 0.
    out << QStringLiteral("Alt Liste Önceliği : ") + QString::fromUtf8(oncelikler[qBound(0, alt->oncelik, 3)]);
    return out;
}

} // namespace pricing
