// Support of the price-list tests: a client context over the run's firm database with the
// rights of price lists (FIYAT_FIRMASI opens both), fixture rows (stock cards, accounts, lists),
// a failure forced on one line insert, and short readers of the stored lines.
#pragma once

#include "kart_ornekleri.h"

#include "dbupdate/firm_test_database.h"
#include "db/connection.h"
#include "db/dataset.h"

#include <QVariantMap>

namespace fiyattest {

using ornek::s;

inline qint64 ekle(db::Connection& c, const char* tablo, const QVariantMap& degerler)
{
    const qint64 id = c.insert(QLatin1String(tablo), degerler.keys(), degerler.values(), QStringLiteral("ID"));
    if (id <= 0)
        qFatal("fixture row of %s: %s", tablo, qPrintable(c.lastError()));
    return id;
}

// The firm with user "ahmet" and every right of price lists (`haklar` replaces them).
struct FiyatFirma : ornek::Firma {
    FiyatFirma(db::Connection& c, const QString& text, const QString& haklar = QStringLiteral("111111")) : Firma(c, text)
    {
        this->c.set(QStringLiteral("FIYATLISTETANIM"), haklar);
    }
    void haklar(const QString& h) { c.set(QStringLiteral("FIYATLISTETANIM"), h); }
};

// Opens the run's firm database (skipped or failed as the test database is) with the firm `f`
// over it and its connection as `c`.
#define FIYAT_FIRMASI(f, c)                                                                       \
    VELT_OPEN_FIRM_DATABASE(tdb);                                                                 \
    fiyattest::FiyatFirma f(tdb->connection(), tdb->connectionText());                            \
    db::Connection& c = f.baglanti()

inline qint64 stokKarti(db::Connection& c, const QString& kod, const QVariantMap& ek = {})
{
    QVariantMap d{{QStringLiteral("STOKKOD"), kod}, {QStringLiteral("STOKISIM"), kod + QStringLiteral(" İSMİ")},
                  {QStringLiteral("BIRIM"), QStringLiteral("ADET")}, {QStringLiteral("AKTIF"), 1}};
    d.insert(ek);
    return ekle(c, "stoktanim", d);
}

// A sales account on price criterion 1 (FIYAT1) with the given sales and purchase lists.
inline qint64 cari(db::Connection& c, const QString& kod, const QString& unvan, const QVariant& liste,
                   qint64 alisListe = 0)
{
    return ekle(c, "chtanim", {{QStringLiteral("CHKOD"), kod}, {QStringLiteral("CHUNVAN"), unvan},
                               {QStringLiteral("CHMUSTERITIP"), s("Alıcı")}, {QStringLiteral("AKTIF"), 1},
                               {QStringLiteral("FIYATKRITERI"), 0}, {QStringLiteral("FIYATLISTEID"), liste},
                               {QStringLiteral("ALISFIYATLISTEID"), alisListe}});
}

// Every later insert into `tablo` whose new row meets `kosul` ("NEW.STOKID=5") fails.
inline void eklemeHatasiZorla(db::Connection& c, const QString& tablo, const QString& kosul)
{
    bool ok = false;
    if (c.engine() == db::Engine::Sqlite) {
        ok = c.exec(QStringLiteral("CREATE TRIGGER zorla_hata BEFORE INSERT ON %1 WHEN %2"
                                   " BEGIN SELECT RAISE(ABORT,'zorlanan hata'); END")
                        .arg(tablo, kosul));
    } else {
        ok = c.exec(QStringLiteral("CREATE OR REPLACE FUNCTION zorla_hata() RETURNS trigger AS $$ BEGIN"
                                   " RAISE EXCEPTION 'zorlanan hata'; END $$ LANGUAGE plpgsql"))
            && c.exec(QStringLiteral("CREATE TRIGGER zorla_hata BEFORE INSERT ON %1 FOR EACH ROW"
                                     " WHEN (%2) EXECUTE FUNCTION zorla_hata()")
                          .arg(tablo, kosul));
    }
    if (!ok)
        qFatal("trigger: %s", qPrintable(c.lastError()));
}

// Every later insert of a price-list line for the stock card fails.
inline void satirHatasiZorla(db::Connection& c, qint64 stokId)
{
    eklemeHatasiZorla(c, QStringLiteral("fiyatlistekalem"), QStringLiteral("NEW.STOKID=%1").arg(stokId));
}

inline QString sayiMetni(const QVariant& v) { return QString::number(db::Dataset::toNumber(v), 'g', 12); }

// The list's lines as "STOKID:FIYAT/ISK1/ISK2/ISK3" in stock order (numbers in C form).
inline QStringList satirlar(db::Connection& c, qint64 listeId, qint64 altListeId = 0)
{
    QStringList out;
    const QString sql = QStringLiteral("SELECT STOKID,FIYAT,ISKONTO1,ISKONTO2,ISKONTO3 FROM fiyatlistekalem WHERE FIYATLISTEID=?")
        + (altListeId ? QStringLiteral(" AND ALTLISTEID=?") : QString()) + QStringLiteral(" ORDER BY STOKID,ID");
    QVariantList p{listeId};
    if (altListeId)
        p << altListeId;
    const db::Dataset d = c.query(sql, p);
    for (const db::Dataset::Row& r : d.allRows())
        out << QStringLiteral("%1:%2/%3/%4/%5")
                   .arg(db::Dataset::toInteger(r[0]))
                   .arg(sayiMetni(r[1]), sayiMetni(r[2]), sayiMetni(r[3]), sayiMetni(r[4]));
    return out;
}

inline qint64 sayi(db::Connection& c, const QString& sql, const QVariantList& p = {})
{
    return c.scalar(sql, p, -1).toLongLong();
}

} // namespace fiyattest
