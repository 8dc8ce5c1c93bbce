// Support of the special-price tests: the firm with the change right of account cards, a
// special-price row written directly, and the account's or the stock's rows read back.
#pragma once

#include "fiyat_ornekleri.h"

namespace ozelfiyattest {

using namespace fiyattest;

struct OzelFiyatFirma : FiyatFirma {
    OzelFiyatFirma(db::Connection& c, const QString& text) : FiyatFirma(c, text)
    {
        this->c.set(QStringLiteral("CARITANIM"), QStringLiteral("111111"));
    }
    void cariHaklari(const QString& h) { c.set(QStringLiteral("CARITANIM"), h); }
};

// A fiyat row; a null price stays NULL.
inline qint64 ozelFiyat(db::Connection& c, qint64 chId, qint64 stokId, const QVariant& alis, const QVariant& satis)
{
    return ekle(c, "fiyat", {{QStringLiteral("CHID"), chId}, {QStringLiteral("STOKID"), stokId},
                             {QStringLiteral("ALISFIYAT"), alis}, {QStringLiteral("SATISFIYAT"), satis}});
}

inline QString fiyatMetni(const QVariant& v) { return v.isNull() ? QStringLiteral("NULL") : sayiMetni(v); }

// The account's rows as "STOKID:ALISFIYAT/SATISFIYAT" by ID.
inline QStringList cariSatirlari(db::Connection& c, qint64 chId)
{
    QStringList out;
    const db::Dataset d = c.query(QStringLiteral("SELECT STOKID,ALISFIYAT,SATISFIYAT FROM fiyat WHERE CHID=? ORDER BY ID"), {chId});
    for (const db::Dataset::Row& r : d.allRows())
        out << QStringLiteral("%1:%2/%3").arg(db::Dataset::toInteger(r[0])).arg(fiyatMetni(r[1]), fiyatMetni(r[2]));
    return out;
}

// The stock's rows as "CHID:ALISFIYAT/SATISFIYAT" by ID.
inline QStringList stokSatirlari(db::Connection& c, qint64 stokId)
{
    QStringList out;
    const db::Dataset d = c.query(QStringLiteral("SELECT CHID,ALISFIYAT,SATISFIYAT FROM fiyat WHERE STOKID=? ORDER BY ID"), {stokId});
    for (const db::Dataset::Row& r : d.allRows())
        out << QStringLiteral("%1:%2/%3").arg(db::Dataset::toInteger(r[0])).arg(fiyatMetni(r[1]), fiyatMetni(r[2]));
    return out;
}

} // namespace ozelfiyattest
