// The finance tests' firm: the example context of the card tests with every right of the
// finance, income/expense and portfolio cards, and a few rows to link to.
#pragma once

#include "kart_ornekleri.h"

#include "db/connection.h"

namespace finans {

using ornek::s;

struct Firma : ornek::Firma {
    Firma(db::Connection& connection, const QString& text) : ornek::Firma(connection, text)
    {
        for (const char* k : {"BANKAHESAPTANIM", "KREDIKARTITANIM", "POSTANIM", "KASATANIM", "GELIRGIDERTANIM", "PORTFOYTANIM"})
            c.set(QLatin1String(k), QStringLiteral("111111"));
    }
    qint64 banka(const QString& kod, const QString& isim)
    {
        return db->insert(QStringLiteral("bankatanim"), {QStringLiteral("BANKAKOD"), QStringLiteral("BANKAISIM")}, {kod, isim});
    }
    // A chtanim row of a kind, with its centre.
    qint64 hesap(qint64 id, const QString& kod, const QString& tip, int sm = 0)
    {
        return db->insert(QStringLiteral("chtanim"),
                          {QStringLiteral("ID"), QStringLiteral("CHKOD"), QStringLiteral("CHUNVAN"), QStringLiteral("CHMUSTERITIP"),
                           QStringLiteral("AKTIF"), QStringLiteral("SM")},
                          {id, kod, kod + QStringLiteral(" HESABI"), tip, 1, sm});
    }
    db::Dataset satir(const QString& tablo, qint64 id)
    {
        db::Dataset d = db->query(QStringLiteral("SELECT * FROM %1 WHERE ID=?").arg(tablo), {id});
        d.first();
        return d;
    }
};

} // namespace finans
