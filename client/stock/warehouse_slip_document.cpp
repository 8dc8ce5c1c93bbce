// The warehouse slip on the document base: header values, owned rows, movements by the kind.
#include "stock/warehouse_slip_document.h"

#include "stock/warehouse_slip.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QDateTime>
#include <QSet>

#include <cmath>

namespace stock {
namespace {

QVariant depoDegeri(qint64 id) { return id > 0 ? QVariant(id) : QVariant(QMetaType(QMetaType::LongLong)); }

// Quantities are stored with 3 decimals.
double ucHane(double v) { return std::round(v * 1000.0) / 1000.0; }

const QString kSatirlar = QStringLiteral("stokhareket");
const QString kGecmis = QStringLiteral("barkodhareketdetay");
const QString kBag = QStringLiteral("DFISNO");

// Which of the cards still exist and which of those are packaged, read in one batched query
// per 500 cards.
bool ambalajlilar(db::Connection& c, const QList<qint64>& idler, QSet<qint64>& kartlar, QSet<qint64>& sonuc, QString& hata)
{
    for (int bas = 0; bas < idler.size(); bas += 500) {
        QStringList yerler;
        QVariantList params;
        for (qint64 id : idler.mid(bas, 500)) {
            yerler << QStringLiteral("?");
            params << id;
        }
        db::Dataset d;
        const QString sql = QStringLiteral("SELECT ID, COALESCE(AMBALAJLIBIRIM,0) AS AMBALAJLI FROM stoktanim WHERE ID IN (%1)")
                                .arg(yerler.join(u','));
        if (!c.query(sql, d, params)) {
            hata = c.lastError();
            return false;
        }
        for (d.first(); !d.eof(); d.next()) {
            kartlar.insert(d.integer(QStringLiteral("ID")));
            if (d.integer(QStringLiteral("AMBALAJLI")) != 0)
                sonuc.insert(d.integer(QStringLiteral("ID")));
        }
    }
    return true;
}

} // namespace

WarehouseSlipDocument::WarehouseSlipDocument(db::Connection& baglanti, WarehouseSlipStore& store, WarehouseSlip& fis)
    : DepoFisiBelgesi(baglanti, store, fis)
{
    setLogTuru(kDepoFisiLogTuru);
    setKayitBilgisi(true);
}

void WarehouseSlipDocument::basligiEsle()
{
    baslik().insert(QStringLiteral("TARIH"), QDateTime(fis_.tarih, QTime(0, 0)));
    baslik().insert(QStringLiteral("EVRAKNO"), fis_.evrakNo);
    baslik().insert(QStringLiteral("ACIKLAMA"), fis_.aciklama);
    baslik().insert(QStringLiteral("KILITLI"), fis_.kilitliKayit ? 1 : 0);
}

void WarehouseSlipDocument::baslikDegerleri(QVariantMap& yazilacak, bool)
{
    yazilacak.insert(QStringLiteral("TARIH"), QDateTime(fis_.tarih, QTime(0, 0)));
    yazilacak.insert(QStringLiteral("EVRAKNO"), fis_.evrakNo);
    yazilacak.insert(QStringLiteral("ACIKLAMA"), fis_.aciklama);
    yazilacak.insert(QStringLiteral("KILITLI"), fis_.kilitli ? 1 : 0);
    yazilacak.insert(QStringLiteral("ISLEMTIPI"), fis_.islemTipi);
    yazilacak.insert(QStringLiteral("KAYNAKDEPOID"), depoDegeri(fis_.kaynakDepoId()));
    yazilacak.insert(QStringLiteral("HEDEFDEPOID"), depoDegeri(fis_.hedefDepoId()));
}

bool WarehouseSlipDocument::hareketleriHazirla(QString& hata)
{
    hareketler().clear();
    QList<qint64> idler;
    for (const auto& [id, miktar] : fis_.stokMiktarlari())
        idler << id;
    QSet<qint64> kartlar, ambalajli;
    if (!ambalajlilar(connection(), idler, kartlar, ambalajli, hata))
        return false;
    // A line whose card is gone keeps the package it was loaded with.
    const auto paketli = [&](const DepoFisKalemi& k) {
        return kartlar.contains(k.stokId) ? ambalajli.contains(k.stokId) : k.miktarAmbalaj != 0 || !k.birimAmbalaj.isEmpty();
    };
    for (const DepoFisKalemi& kalem : fis_.kalemler)
        for (const QVariantMap& satir : store_.kalemSatirlari(fis_, kalem, paketli(kalem)))
            hareketler().append({kSatirlar, kBag, satir});
    if (fis_.tur().fiyatli)
        return true; // priced slips keep no history rows
    for (const DepoFisGecmisi& g : fis_.gecmis)
        hareketler().append({kGecmis, kBag, {{QStringLiteral("STOKID"), g.stokId}, {QStringLiteral("MIKTAR"), ucHane(g.miktar)}}});
    return true;
}

// The stored lock, read in the save's or the delete's transaction with the row locked, so that
// a lock committed after this window loaded the slip holds. A slip loaded locked was unlocked
// here through the unlock right: its save goes on.
bool WarehouseSlipDocument::kilitlenmedi(qint64 fisNo, QString& hata)
{
    if (fis_.kilitliKayit)
        return true;
    db::Dataset d;
    if (!connection().query(QStringLiteral("SELECT KILITLI FROM depolararasihareket WHERE FISNO=?")
                                + connection().dialect().forUpdate(),
                            d, {fisNo})) {
        hata = connection().lastError();
        return false;
    }
    if (d.isEmpty() || !d.boolean(QStringLiteral("KILITLI")))
        return true; // a header gone meanwhile gets the writer's own "Fiş Bulunamadı!"
    hata = kilitliFisMetni();
    return false;
}

void WarehouseSlipDocument::yenidenOku()
{
    fis_.fisNo = id();
    fis_.kilitliKayit = fis_.kilitli;
    const db::Dataset b = connection().query(
        QStringLiteral("SELECT KKULLANICI,KTARIHSAAT FROM depolararasihareket WHERE FISNO=?"), {fis_.fisNo});
    if (!b.isEmpty())
        kayitBilgisiAl(b, fis_);
    basligiEsle();
}

} // namespace stock
