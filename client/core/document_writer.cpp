// The document writer: header, lines and movements read by the header ID and written in one
// transaction, the lines and movements of an existing document rewritten whole.
#include "document_writer.h"

#include "db/connection.h"

#include <QSet>

namespace core {

DocumentWriter::DocumentWriter(db::Connection& connection, const QString& baslikTablosu, const QString& kalemTablosu,
                               const QString& kalemBagKolonu)
    : connection_(connection), baslikTablosu_(baslikTablosu), kalemTablosu_(kalemTablosu),
      kalemBagKolonu_(kalemBagKolonu.toUpper())
{
}

DocumentWriter::~DocumentWriter() = default;

void DocumentWriter::baslikAlaniEkle(const QString& kolon, AlanTuru tur)
{
    const QString k = kolon.toUpper();
    for (const KartAlani& a : baslikAlanlari_)
        if (a.kolon == k)
            return;
    baslikAlanlari_.append({k, tur});
}

void DocumentWriter::setKalemAlanlari(const QList<KartAlani>& alanlar)
{
    kalemAlanlari_.clear();
    QStringList adlar;
    for (const KartAlani& a : alanlar) {
        kalemAlanlari_.append({a.kolon.toUpper(), a.tur});
        adlar << a.kolon.toUpper();
    }
    if (!adlar.contains(QStringLiteral("ID")))
        adlar << QStringLiteral("ID");
    kalemler_ = db::Dataset(adlar);
}

void DocumentWriter::temizle()
{
    id_ = 0;
    baslik_.clear();
    kalemler_.clear();
    hareketler_.clear();
}

bool DocumentWriter::yukle(qint64 id)
{
    temizle();
    hata_.clear();
    if (!satirOku(connection_, baslikTablosu_, id, baslik_, hata_))
        return false;
    db::Dataset satirlar;
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2=? ORDER BY ID").arg(kalemTablosu_, kalemBagKolonu_);
    if (!connection_.query(sql, satirlar, {id})) {
        hata_ = connection_.lastError();
        baslik_.clear();
        return false;
    }
    for (satirlar.first(); !satirlar.eof(); satirlar.next()) {
        db::Dataset::Row row;
        for (const QString& alan : kalemler_.fieldNames())
            row << satirlar.value(alan);
        kalemler_.append(row);
    }
    kalemler_.first();
    id_ = id;
    return true;
}

qint64 DocumentWriter::satirEkle(const QString& tablo, const QVariantMap& degerler, QString& hata)
{
    return core::satirEkle(connection_, tablo, degerler, hata);
}

bool DocumentWriter::satirDuzelt(const QString& tablo, qint64 id, const QVariantMap& degerler, QString& hata)
{
    if (degerler.isEmpty())
        return true;
    QStringList atamalar;
    for (const QString& k : degerler.keys())
        atamalar << k + QStringLiteral("=?");
    QVariantList params = degerler.values();
    params << id;
    if (connection_.exec(QStringLiteral("UPDATE %1 SET %2 WHERE ID=?").arg(tablo, atamalar.join(u',')), params))
        return true;
    hata = connection_.lastError();
    return false;
}

bool DocumentWriter::satirlariSil(const QString& tablo, const QString& kolon, qint64 deger, QString& hata)
{
    if (connection_.exec(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(tablo, kolon), {deger}))
        return true;
    hata = connection_.lastError();
    return false;
}

bool DocumentWriter::eskileriSil(qint64 baslikId, QString& hata)
{
    if (!satirlariSil(kalemTablosu_, kalemBagKolonu_, baslikId, hata))
        return false;
    QSet<QString> silinen;
    for (const EvrakSatiri& h : hareketler_) {
        const QString anahtar = h.tablo + u'.' + h.bagKolonu;
        if (silinen.contains(anahtar))
            continue;
        silinen.insert(anahtar);
        if (!satirlariSil(h.tablo, h.bagKolonu, baslikId, hata))
            return false;
    }
    return true;
}

bool DocumentWriter::baslikYaz(qint64& baslikId, QString& hata)
{
    QVariantMap yazilacak;
    for (const KartAlani& a : baslikAlanlari_)
        if (a.kolon != QLatin1String("ID"))
            yazilacak.insert(a.kolon, alanDegeri(baslik_.value(a.kolon), a.tur));
    if (baslikId == 0) {
        baslikId = satirEkle(baslikTablosu_, yazilacak, hata);
        return baslikId > 0;
    }
    return satirDuzelt(baslikTablosu_, baslikId, yazilacak, hata);
}

bool DocumentWriter::kalemSatiri(int satir, qint64 baslikId, QVariantMap& degerler, QString&)
{
    for (const KartAlani& a : kalemAlanlari_)
        if (a.kolon != QLatin1String("ID"))
            degerler.insert(a.kolon, alanDegeri(kalemler_.valueAt(satir, kalemler_.fieldIndex(a.kolon)), a.tur));
    degerler.insert(kalemBagKolonu_, baslikId);
    return true;
}

bool DocumentWriter::kalemleriYaz(qint64 baslikId, QString& hata)
{
    for (int r = 0; r < kalemler_.recordCount(); ++r) {
        QVariantMap degerler;
        if (!kalemSatiri(r, baslikId, degerler, hata) || satirEkle(kalemTablosu_, degerler, hata) < 0)
            return false;
    }
    return true;
}

bool DocumentWriter::hareketleriYaz(qint64 baslikId, QString& hata)
{
    for (const EvrakSatiri& h : hareketler_) {
        QVariantMap degerler = h.degerler;
        if (!h.bagKolonu.isEmpty())
            degerler.insert(h.bagKolonu, baslikId);
        if (satirEkle(h.tablo, degerler, hata) < 0)
            return false;
    }
    return true;
}

bool DocumentWriter::yaz(qint64& baslikId, QString& hata)
{
    if (baslikId != 0 && !eskileriSil(baslikId, hata))
        return false;
    return baslikYaz(baslikId, hata) && kalemleriYaz(baslikId, hata) && hareketleriYaz(baslikId, hata);
}

bool DocumentWriter::kaydet()
{
    hata_.clear();
    hareketleriHazirla();
    qint64 baslikId = id_;
    db::Transaction t(connection_);
    if (!t.started()) {
        hata_ = connection_.lastError();
        return false;
    }
    if (!yaz(baslikId, hata_))
        return false; // the guard rolls back; the entries stay as they were
    if (!t.commit()) {
        hata_ = connection_.lastError();
        return false;
    }
    id_ = baslikId;
    return true;
}

} // namespace core
