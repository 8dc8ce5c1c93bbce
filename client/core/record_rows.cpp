// Shared row statements of cards and documents: read by key, child rows, insert, update.
#include "record_rows.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"

namespace core {

bool satirOku(db::Connection& c, const QString& tablo, qint64 id, QVariantMap& degerler, QString& hata)
{
    return satirOku(c, tablo, QStringLiteral("ID"), id, degerler, hata);
}

bool satirOku(db::Connection& c, const QString& tablo, const QString& anahtar, qint64 id, QVariantMap& degerler,
              QString& hata)
{
    db::Dataset satir;
    if (!c.query(QStringLiteral("SELECT * FROM %1 WHERE %2=?").arg(tablo, anahtar), satir, {id})) {
        hata = c.lastError();
        return false;
    }
    if (satir.isEmpty())
        return false;
    satir.first();
    for (int i = 0; i < satir.fieldCount(); ++i)
        degerler.insert(satir.fieldNames().at(i).toUpper(), satir.value(i));
    return true;
}

bool altSatirlariOku(db::Connection& c, const QString& tablo, const QString& bagKolonu, qint64 id, db::Dataset& hedef,
                     QString& hata)
{
    db::Dataset satirlar;
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2=? ORDER BY ID").arg(tablo, bagKolonu);
    if (!c.query(sql, satirlar, {id})) {
        hata = c.lastError();
        return false;
    }
    hedef.clear();
    for (satirlar.first(); !satirlar.eof(); satirlar.next()) {
        db::Dataset::Row row;
        for (const QString& alan : hedef.fieldNames())
            row << (satirlar.hasField(alan) ? satirlar.value(alan) : QVariant());
        hedef.append(row);
    }
    hedef.first();
    return true;
}

qint64 satirEkle(db::Connection& c, const QString& tablo, const QVariantMap& degerler, QString& hata,
                 const QString& anahtar, const QStringList& sunucuZamani)
{
    return satirEkle(c, tablo, degerler.keys(), degerler.values(), hata, anahtar, sunucuZamani);
}

qint64 satirEkle(db::Connection& c, const QString& tablo, const QStringList& kolonlar, const QVariantList& degerler,
                 QString& hata, const QString& anahtar, const QStringList& sunucuZamani)
{
    qint64 id = -1;
    if (sunucuZamani.isEmpty()) {
        id = c.insert(tablo, kolonlar, degerler, anahtar);
    } else {
        QStringList hepsi = kolonlar;
        QStringList yerler(kolonlar.size(), QStringLiteral("?"));
        for (const QString& k : sunucuZamani) {
            hepsi << k;
            yerler << c.dialect().now();
        }
        id = c.insert(tablo, hepsi, degerler, anahtar, yerler.join(u','));
    }
    if (id < 0)
        hata = c.lastError();
    return id;
}

int satirGuncelle(db::Connection& c, const QString& tablo, const QString& anahtar, qint64 id,
                  const QVariantMap& degerler, QString& hata, const QStringList& sunucuZamani)
{
    return satirGuncelle(c, tablo, anahtar, id, degerler.keys(), degerler.values(), hata, sunucuZamani);
}

int satirGuncelle(db::Connection& c, const QString& tablo, const QString& anahtar, qint64 id, const QStringList& kolonlar,
                  const QVariantList& degerler, QString& hata, const QStringList& sunucuZamani)
{
    if (kolonlar.isEmpty() && sunucuZamani.isEmpty())
        return 1;
    QStringList atamalar;
    for (const QString& k : kolonlar)
        atamalar << k + QStringLiteral("=?");
    for (const QString& k : sunucuZamani)
        atamalar << k + u'=' + c.dialect().now();
    QVariantList params = degerler;
    params << id;
    if (!c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?").arg(tablo, atamalar.join(u','), anahtar), params)) {
        hata = c.lastError();
        return -1;
    }
    return c.rowsAffected();
}

} // namespace core
