// The price column's names by kind and its value query.
#include "fiyat_kolonu.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <array>

namespace fiyatyonetim {
namespace {

// Describes a price column by kind and number: its key, caption, log name, description and the
// query that loads its values. Kind 0 takes its texts from a fixed table of card price fields,
// while kinds 1 and 2 read theirs from the price list or account record. tanimla fills the object
// and has to succeed before degerSorgusu is used, since the query is built from the kind and
// numbers it sets. The key also serves as the field name in the work table, so it has to differ
// for each column.
struct KartFiyati {
    const char* alan;
    const char* baslik;
    const char* aciklama;
};

// The position is the column number less one: number 6 is FIYATPERAKENDE. Reordering entries would
// make an existing number read and write another price field.
const std::array<KartFiyati, 9> kKartFiyatlari{{
    {"FIYAT1", "Fiyat 1", "Stok Kartı Standart Fiyat 1 Değeri"},
    {"FIYAT2", "Fiyat 2", "Stok Kartı Standart Fiyat 2 Değeri"},
    {"FIYAT3", "Fiyat 3", "Stok Kartı Standart Fiyat 3 Değeri"},
    {"FIYAT4", "Fiyat 4", "Stok Kartı Standart Fiyat 4 Değeri"},
    {"FIYAT5", "Fiyat 5", "Stok Kartı Standart Fiyat 5 Değeri"},
    {"FIYATPERAKENDE", "Fiyat Perakende", "Stok Kartı Standart Fiyat Perakende Değeri"},
    {"FIYATALIS", "Fiyat Alış", "Stok Kartı Standart Alış Fiyat Değeri"},
    {"FSMAXFIYAT", "En Yüksek Satış Fiyatı", "Stok Kartı Standart En Yüksek Fiyat Değeri"},
    {"FSMINFIYAT", "En Düşük Satış Fiyatı", "Stok Kartı Standart En Düşük Fiyat Değeri"},
}};

QString u(const char* t) { return QString::fromUtf8(t); }

// A date of a sub-list as the description shows it; null or zero is "<Belirtilmemiş>".
QString tarihMetni(const QVariant& v)
{
    // 5 March 2024 gives "05.03.2024". The limit of 01.01.1900 is the one the saver uses, so a
    // date shown as unset is also written as NULL.
    const QDateTime t = db::Dataset::toDateTime(v);
    if (v.isNull() || !t.isValid() || t.date() <= QDate(1900, 1, 1))
        return u("<Belirtilmemiş>");
    return t.date().toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

QString FiyatKolonu::fiyatAlani(qint64 no)
{
    // Numbers outside 1 to 9 give an empty name, which tanimla takes as an invalid column.
    return no >= 1 && no <= 9 ? QLatin1String(kKartFiyatlari[size_t(no - 1)].alan) : QString();
}

QString FiyatKolonu::anahtarOf(int tip, qint64 no, qint64 alt)
{
    // List 12 gives "D12X0", its sub-list 3 "D12X3" and account 7 "C7". The X keeps the two
    // numbers apart; without it list 1 with sub-list 23 and list 12 with sub-list 3 would share a
    // key.
    switch (tip) {
    case 0: return fiyatAlani(no);
    case 1: return QStringLiteral("D%1X%2").arg(no).arg(alt);
    case 2: return QStringLiteral("C%1").arg(no);
    default: return {};
    }
}

QString FiyatKolonu::logIsmi(int tip, const QString& baslik)
{
    return tip == 1 ? baslik + u(" Listesi") : tip == 2 ? baslik + u(" Özel Fiyat Listesi") : baslik;
}

QString FiyatKolonu::altListeAciklamasi(const QString& aciklama, const QVariant& ilk, const QVariant& son, int oncelik)
{
    static const char* const kOncelik[] = {"Öncelik:<Yok>", "Öncelik:Düşük", "Öncelik:Orta", "Öncelik:Yüksek"};
    QString t = QStringLiteral(" (");
    if (!aciklama.isEmpty())
        t += u("Açıklama:") + aciklama + u',';
    t += u("İlk Tarih:") + tarihMetni(ilk) + u',';
    t += u("Son Tarih:") + tarihMetni(son) + u',';
    // The value indexes the array above, so one outside 0 to 3 adds no priority text and the
    // description ends in ",)".
    if (oncelik >= 0 && oncelik <= 3)
        t += u(kOncelik[oncelik]);
    return t + u')';
}

bool FiyatKolonu::tanimla(db::Connection& c, int tip_, qint64 no_, qint64 alt_, QString* hata)
{
    // One record by ID; a read error is told apart from a record that is gone.
    const auto oku = [&](const QString& sql, qint64 id, db::Dataset* d) {
        if (c.query(sql, *d, {id}))
            return !d->isEmpty();
        if (hata)
            *hata = c.lastError();
        return false;
    };
    // These fields are set before any query, so after a false return the object may already hold a
    // key without its texts.
    tip = tip_;
    no = no_;
    // A negative sub-list number, or one given for another kind, becomes 0, so the same column
    // cannot appear under two keys.
    alt = tip_ == 1 ? qMax<qint64>(alt_, 0) : 0;
    anahtar = anahtarOf(tip, no, alt);
    // For kind 0 this also guards the table access below, because an empty key is what a number
    // outside 1 to 9 produces.
    if (anahtar.isEmpty())
        return false;
    if (tip == 0) {
        const KartFiyati& k = kKartFiyatlari[size_t(no - 1)];
        baslik = logIsim = u(k.baslik);
        aciklama = u(k.aciklama);
        return true;
    }
    if (tip == 2) {
        db::Dataset d;
        // False with `hata` untouched means the account is gone; a failed query puts its error
        // there. A caller that tells the two apart must pass in an empty string.
        if (!oku(QStringLiteral("SELECT CHKOD,CHUNVAN FROM chtanim WHERE ID=?"), no, &d))
            return false;
        baslik = d.text(QStringLiteral("CHUNVAN"));
        logIsim = logIsmi(tip, baslik);
        aciklama = u'(' + d.text(QStringLiteral("CHKOD")) + QStringLiteral(") ") + baslik + u(" cari hesap özel fiyat listesi");
        return true;
    }
    db::Dataset l;
    if (!oku(QStringLiteral("SELECT KOD,ISIM FROM fiyatliste WHERE ID=?"), no, &l))
        return false;
    baslik = l.text(QStringLiteral("ISIM"));
    logIsim = logIsmi(tip, baslik);
    aciklama = u'(' + l.text(QStringLiteral("KOD")) + QStringLiteral(") ") + baslik + u(" fiyat listesi");
    // The sub-list only extends the description; caption and log name stay those of the list, so
    // its columns differ there by description alone.
    if (alt > 0) {
        db::Dataset a;
        if (!oku(QStringLiteral("SELECT ILKTARIH,SONTARIH,ONCELIK,ACIKLAMA FROM fiyataltliste WHERE ID=?"), alt, &a))
            return false;
        aciklama += altListeAciklamasi(a.text(QStringLiteral("ACIKLAMA")), a.value(QStringLiteral("ILKTARIH")),
                                       a.value(QStringLiteral("SONTARIH")), int(a.integer(QStringLiteral("ONCELIK"))));
    }
    return true;
}

QString FiyatKolonu::degerSorgusu(QVariantList* p) const
{
    // The caller's list is emptied first, then filled in the order of the placeholders: nothing
    // for kind 0, the list or account number next, the sub-list last.
    p->clear();
    // An empty card price loads as 0, not as a blank. Only this query filters active cards; rows
    // of the others for cards not in the work table are skipped when the column is filled.
    if (tip == 0)
        return QStringLiteral("SELECT ID,COALESCE(%1,0) AS FIYAT FROM stoktanim WHERE AKTIF=1").arg(fiyatAlani(no));
    *p << no;
    // The last row read wins: for a card with several rows that is the one of the lowest ID, the
    // row the saver updates (and, for an account, the price lookup takes), so a saved cell shows
    // again as typed. Qualified, since the output column ID is the stock card's.
    if (tip == 2)
        return QStringLiteral("SELECT f.STOKID AS ID,f.SATISFIYAT AS FIYAT FROM fiyat f WHERE f.CHID=? ORDER BY f.ID DESC");
    if (alt > 0) {
        *p << alt;
        return QStringLiteral("SELECT k.STOKID AS ID,k.FIYAT AS FIYAT FROM fiyatlistekalem k WHERE k.FIYATLISTEID=?"
                              " AND k.ALTLISTEID=? ORDER BY k.ID DESC");
    }
    return QStringLiteral("SELECT k.STOKID AS ID,k.FIYAT AS FIYAT FROM fiyatlistekalem k WHERE k.FIYATLISTEID=? ORDER BY k.ID DESC");
}

} // namespace fiyatyonetim
