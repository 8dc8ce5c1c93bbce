// The special-price store: every statement with its IDs and prices bound; the pair's row read
// again inside the transaction that writes it, so a writer updates the row the lookup reads.
#include "pricing/special_prices.h"

#include "u_yetki.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace pricing {

namespace {

const QString kCiftSatiri = QStringLiteral("SELECT ID FROM fiyat WHERE CHID=? AND STOKID=? ORDER BY ID LIMIT 1");
// Only the pair's own row, so a duplicate pair shows once with the price the lookup takes.
const QString kEnKucuk = QStringLiteral("fi.ID=(SELECT MIN(f2.ID) FROM fiyat f2 WHERE f2.CHID=fi.CHID AND f2.STOKID=fi.STOKID)");

QVariant fiyatDegeri(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(QMetaType::fromType<double>()); }

} // namespace

bool SpecialPrices::basarisiz()
{
    return basarisiz(c_.lastError());
}

bool SpecialPrices::basarisiz(const QString& hata)
{
    hata_ = hata;
    return false;
}

bool SpecialPrices::yazabilir()
{
    hata_.clear();
    return core::yetki_kartduzeltme(QStringLiteral("CARITANIM"));
}

qint64 SpecialPrices::ciftSatiri(qint64 chId, qint64 stokId)
{
    hata_.clear();
    db::Dataset d;
    if (!c_.query(kCiftSatiri, d, {chId, stokId})) {
        basarisiz();
        return -1;
    }
    return d.eof() ? 0 : d.integer(QStringLiteral("ID"));
}

QList<CariOzelFiyati> SpecialPrices::stokFiyatlari(qint64 stokId)
{
    hata_.clear();
    QList<CariOzelFiyati> out;
    db::Dataset d;
    if (!c_.query(QStringLiteral("SELECT fi.CHID,fi.ALISFIYAT,fi.SATISFIYAT,ch.CHKOD,ch.CHUNVAN FROM fiyat fi,chtanim ch"
                                 " WHERE ch.ID=fi.CHID AND fi.STOKID=? AND ")
                      + kEnKucuk + QStringLiteral(" ORDER BY ch.CHKOD,fi.ID"),
                  d, {stokId})) {
        basarisiz();
        return out;
    }
    for (d.first(); !d.eof(); d.next())
        out << CariOzelFiyati{d.integer(QStringLiteral("CHID")), d.text(QStringLiteral("CHKOD")),
                              d.text(QStringLiteral("CHUNVAN")), d.number(QStringLiteral("ALISFIYAT")),
                              d.number(QStringLiteral("SATISFIYAT"))};
    return out;
}

QList<KartOzelFiyati> SpecialPrices::cariFiyatlari(qint64 chId)
{
    hata_.clear();
    QList<KartOzelFiyati> out;
    db::Dataset d;
    if (!c_.query(QStringLiteral("SELECT st.ID,st.STOKKOD,st.STOKISIM,fi.SATISFIYAT FROM stoktanim st,fiyat fi"
                                 " WHERE fi.STOKID=st.ID AND fi.CHID=? AND ")
                      + kEnKucuk + QStringLiteral(" ORDER BY st.STOKKOD,st.ID"),
                  d, {chId})) {
        basarisiz();
        return out;
    }
    for (d.first(); !d.eof(); d.next())
        out << KartOzelFiyati{d.integer(QStringLiteral("ID")), d.text(QStringLiteral("STOKKOD")),
                              d.text(QStringLiteral("STOKISIM")), d.number(QStringLiteral("SATISFIYAT"))};
    return out;
}

// The account and the cards a write puts prices under, read inside its transaction: deleted by
// another user since they were listed, the prices would go under no card and be reported saved.
bool SpecialPrices::kartlarVar(qint64 chId, const QList<KartOzelFiyati>& kartlar)
{
    db::Dataset d;
    if (!c_.query(QStringLiteral("SELECT ID FROM chtanim WHERE ID=?"), d, {chId}))
        return basarisiz();
    if (d.isEmpty())
        return basarisiz(QStringLiteral("Cari kart artık yok, değerleri kaydedilemedi"));
    constexpr int kParca = 500; // bound values per IN list
    for (qsizetype i = 0; i < kartlar.size(); i += kParca) {
        const QList<KartOzelFiyati> parca = kartlar.mid(i, kParca);
        QVariantList p;
        for (const KartOzelFiyati& k : parca)
            p << k.kartId;
        if (!c_.query(QStringLiteral("SELECT ID FROM stoktanim WHERE ID IN (") + db::placeholders(p.size()) + u')', d, p))
            return basarisiz();
        QSet<qint64> var;
        for (d.first(); !d.eof(); d.next())
            var.insert(d.integer(QStringLiteral("ID")));
        for (const KartOzelFiyati& k : parca)
            if (!var.contains(k.kartId))
                return basarisiz((k.kod.isEmpty() ? QStringLiteral("Stok kartı") : k.kod + QStringLiteral(" stok kartı"))
                                 + QStringLiteral(" artık yok, değerleri kaydedilemedi"));
    }
    return true;
}

bool SpecialPrices::sakla(qint64 chId, qint64 stokId, double alis, double satis)
{
    if (!yazabilir())
        return false;
    db::Transaction t(c_);
    if (!t.started())
        return basarisiz();
    if (!kartlarVar(chId, {KartOzelFiyati{stokId, {}, {}, {}}}))
        return false;
    const qint64 id = ciftSatiri(chId, stokId);
    if (id < 0)
        return false;
    const bool ok = id > 0
        ? c_.exec(QStringLiteral("UPDATE fiyat SET ALISFIYAT=?,SATISFIYAT=? WHERE ID=?"), {alis, satis, id})
        : c_.insert(QStringLiteral("fiyat"),
                    {QStringLiteral("CHID"), QStringLiteral("STOKID"), QStringLiteral("ALISFIYAT"), QStringLiteral("SATISFIYAT")},
                    {chId, stokId, alis, satis})
            > 0;
    if (!ok || !t.commit())
        return basarisiz();
    return true;
}

bool SpecialPrices::sil(qint64 chId, qint64 stokId)
{
    if (!yazabilir())
        return false;
    db::Transaction t(c_);
    if (!t.started() || !c_.exec(QStringLiteral("DELETE FROM fiyat WHERE STOKID=? AND CHID=?"), {stokId, chId})
        || !t.commit())
        return basarisiz();
    return true;
}

bool SpecialPrices::cariKaydet(qint64 chId, const QList<KartOzelFiyati>& liste, const QList<KartOzelFiyati>* yuklenen)
{
    if (!yazabilir())
        return false;
    if (chId <= 0) // no account yet (a new card not saved): prices typed for it cannot be kept
        return std::none_of(liste.cbegin(), liste.cend(), &SpecialPrices::tutulur) || basarisiz(QStringLiteral("Cari kart seçili değil"));
    db::Transaction t(c_);
    if (!t.started())
        return basarisiz();
    // The account's pairs as they stand inside the transaction: each card's lowest row.
    db::Dataset d;
    if (!c_.query(QStringLiteral("SELECT ID,STOKID FROM fiyat WHERE CHID=? ORDER BY ID"), d, {chId}))
        return basarisiz();
    QHash<qint64, qint64> satirlar;
    for (d.first(); !d.eof(); d.next())
        if (const qint64 stok = d.integer(QStringLiteral("STOKID")); !satirlar.contains(stok))
            satirlar.insert(stok, d.integer(QStringLiteral("ID")));
    QSet<qint64> kalan;
    for (const KartOzelFiyati& k : liste)
        if (tutulur(k))
            kalan.insert(k.kartId);
    // The loaded prices of the loaded cards; without a loaded list every pair is the list's.
    QHash<qint64, std::optional<double>> ilk;
    if (yuklenen)
        for (const KartOzelFiyati& k : *yuklenen)
            if (tutulur(k) && !ilk.contains(k.kartId))
                ilk.insert(k.kartId, k.fiyat);
    for (auto it = satirlar.cbegin(); it != satirlar.cend(); ++it)
        if (!kalan.contains(it.key()) && (!yuklenen || ilk.contains(it.key()))
            && !c_.exec(QStringLiteral("DELETE FROM fiyat WHERE CHID=? AND STOKID=?"), {chId, it.key()}))
            return basarisiz();
    QSet<qint64> yazilan; // a card listed twice is written once
    QList<KartOzelFiyati> yazilacak;
    for (const KartOzelFiyati& k : liste) {
        if (!tutulur(k) || yazilan.contains(k.kartId))
            continue;
        if (yuklenen && ilk.contains(k.kartId) && ilk.value(k.kartId) == k.fiyat)
            continue; // unchanged: as stored, which another user may have changed
        yazilan.insert(k.kartId);
        yazilacak << k;
    }
    if (!yazilacak.isEmpty() && !kartlarVar(chId, yazilacak))
        return false;
    for (const KartOzelFiyati& k : yazilacak) {
        const qint64 id = satirlar.value(k.kartId);
        const bool ok = id > 0
            ? c_.exec(QStringLiteral("UPDATE fiyat SET SATISFIYAT=? WHERE ID=?"), {fiyatDegeri(k.fiyat), id})
            : c_.insert(QStringLiteral("fiyat"), {QStringLiteral("CHID"), QStringLiteral("STOKID"), QStringLiteral("SATISFIYAT")},
                        {chId, k.kartId, fiyatDegeri(k.fiyat)})
                > 0;
        if (!ok)
            return basarisiz();
    }
    if (!t.commit())
        return basarisiz();
    return true;
}

} // namespace pricing
