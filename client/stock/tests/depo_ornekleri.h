// The stock tests' small firm: warehouses A and B, stock cards with units and packages, and the
// movements that give a card a balance; rows read back as "COLUMN=value" texts; the slip
// windows' firm with both warehouses and the slip rights.
#pragma once

#include "kart_ornekleri.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <QDateTime>
#include <QStringList>
#include <QtTest>

namespace depoornek {

inline QString s(const char* t) { return QString::fromUtf8(t); }

inline qint64 depo(db::Connection& c, const QString& kod, int sm = 0)
{
    return c.insert(QStringLiteral("depotanim"), {QStringLiteral("DEPOKOD"), QStringLiteral("DEPOISIM"), QStringLiteral("AKTIF"), QStringLiteral("SM")},
                    {kod, kod + QStringLiteral(" DEPO"), 1, sm});
}

// The slip windows' firm: every right of the kinds named (HAR_D0 ...), the negative-stock
// restriction 1 and warehouses A and B.
struct DepoFirmasi {
    ornek::Firma f;
    qint64 a = 0, b = 0;
    DepoFirmasi(db::Connection& c, const QString& text, std::initializer_list<const char*> haklar) : f(c, text)
    {
        for (const char* k : haklar)
            f.c.set(QLatin1String(k), QStringLiteral("111111"));
        f.c.set(QStringLiteral("KISITLAMA_EKSISTOK"), QStringLiteral("1"));
        a = depo(f.baglanti(), QStringLiteral("A"));
        b = depo(f.baglanti(), QStringLiteral("B"));
    }
    db::Connection& db() { return f.baglanti(); }
};

// A card with unit 2 "KOLI" (divisor or multiplier) and optionally packages "PAKET"/"KASA".
struct Kart {
    explicit Kart(const QString& k) : kod(k) {}
    QString kod;
    double carpan2 = 0, bolen2 = 0;
    bool ambalajli = false;
    bool esikVar = false;
    double esik1 = 0, esik2 = 0;
    QString barkod1, barkod2;
    double barkodMiktar = 0; // fixed quantity of both barcodes
};

inline qint64 kart(db::Connection& c, const Kart& k)
{
    const QStringList kolonlar{QStringLiteral("STOKKOD"), QStringLiteral("STOKISIM"), QStringLiteral("BIRIM"),
                               QStringLiteral("BIRIM2KULLANILIYOR"), QStringLiteral("BIRIM2"), QStringLiteral("BIRIM2CARPAN"),
                               QStringLiteral("BIRIM2BOLEN"), QStringLiteral("AMBALAJLIBIRIM"), QStringLiteral("AMBALAJBIRIM1"),
                               QStringLiteral("AMBALAJBIRIM2"), QStringLiteral("AMBALAJBIRIMESIKVAR"),
                               QStringLiteral("AMBALAJBIRIMESIK1"), QStringLiteral("AMBALAJBIRIMESIK2"), QStringLiteral("BARKOD1"),
                               QStringLiteral("BARKOD2"), QStringLiteral("BARKOD1MIKTAR"), QStringLiteral("BARKOD2MIKTAR"),
                               QStringLiteral("BARKOD1TERAZIVAR"), QStringLiteral("BARKOD2TERAZIVAR"), QStringLiteral("BARKOD1BIRIMID"),
                               QStringLiteral("BARKOD2BIRIMID"), QStringLiteral("AKTIF")};
    const QVariantList degerler{k.kod, k.kod + QStringLiteral(" ISIM"), QStringLiteral("ADET"), 1, QStringLiteral("KOLI"),
                                k.carpan2, k.bolen2, k.ambalajli ? 1 : 0, QStringLiteral("PAKET"), QStringLiteral("KASA"),
                                k.esikVar ? 1 : 0, k.esik1, k.esik2, k.barkod1, k.barkod2, k.barkodMiktar, k.barkodMiktar, 0, 0,
                                0, 0, 1};
    const qint64 id = c.insert(QStringLiteral("stoktanim"), kolonlar, degerler);
    if (id <= 0)
        qWarning() << c.lastError();
    return id;
}

// A movement row that gives `stok` in `depo` the balance +giren -cikan (an invoice line).
inline void hareket(db::Connection& c, qint64 stok, qint64 depo, const QVariant& giren, const QVariant& cikan)
{
    c.insert(QStringLiteral("stokhareket"),
             {QStringLiteral("STOKID"), QStringLiteral("DEPOID"), QStringLiteral("GIRENMIKTAR"), QStringLiteral("CIKANMIKTAR"),
              QStringLiteral("ISLEMTIPI"), QStringLiteral("TIP")},
             {stok, depo, giren, cikan, 2, QStringLiteral("F1")});
}

inline qint64 sayi(db::Connection& c, const QString& sql, const QVariantList& p = {})
{
    return db::Dataset::toInteger(c.scalar(sql, p, 0));
}

// The rows of a query as "COL=value|COL=value" lines (numbers without trailing zeros).
inline QStringList satirlar(db::Connection& c, const QString& sql, const QVariantList& p = {})
{
    db::Dataset d;
    if (!c.query(sql, d, p))
        return {QStringLiteral("HATA ") + c.lastError()};
    QStringList out;
    for (d.first(); !d.eof(); d.next()) {
        QStringList alanlar;
        for (const QString& f : d.fieldNames()) {
            const QVariant v = d.value(f);
            QString t = v.isNull() ? QStringLiteral("NULL") : d.text(f);
            bool sayiMi = false;
            const double n = t.toDouble(&sayiMi);
            if (sayiMi && !v.isNull())
                t = QString::number(n);
            alanlar << f.toUpper() + u'=' + t;
        }
        out << alanlar.join(u'|');
    }
    return out;
}

} // namespace depoornek
