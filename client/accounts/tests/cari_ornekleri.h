// The account tests' firm: the client context over the run's database with every right of the
// account card, the accounts area's openers registered, and small row writers for accounts,
// price lists, addresses and movement rows.
#pragma once

#include "kart_ornekleri.h"

#include "accounts/register_openers.h"

#include <QMap>

namespace cariornek {

using ornek::s;

struct Firma : ornek::Firma {
    Firma(db::Connection& connection, const QString& text) : ornek::Firma(connection, text)
    {
        c.set(QStringLiteral("CARITANIM"), QStringLiteral("111111"));
        accounts::registerOpeners(c.table());
    }
    // An account row with its code, title, kind and extra columns ("COL=value" SQL pieces).
    bool cari(qint64 id, const char* kod, const char* unvan, const char* tip = "Alıcı", const QString& ek = {})
    {
        QMap<QString, QString> kolonlar{{QStringLiteral("ID"), QString::number(id)}, {QStringLiteral("CHKOD"), QStringLiteral("?")},
                                        {QStringLiteral("CHUNVAN"), QStringLiteral("?")},
                                        {QStringLiteral("CHMUSTERITIP"), QStringLiteral("?")},
                                        {QStringLiteral("ANACHID"), QString::number(id)}};
        if (!ek.isEmpty())
            for (const QString& parca : ek.split(u';'))
                kolonlar.insert(parca.section(u'=', 0, 0), parca.section(u'=', 1));
        QVariantList params;
        for (auto it = kolonlar.begin(); it != kolonlar.end(); ++it)
            if (it.value() == QLatin1String("?"))
                params << (it.key() == QLatin1String("CHKOD") ? s(kod) : it.key() == QLatin1String("CHUNVAN") ? s(unvan) : s(tip));
        return db->exec(QStringLiteral("INSERT INTO chtanim (%1) VALUES (%2)")
                            .arg(kolonlar.keys().join(u','), kolonlar.values().join(u',')),
                        params);
    }
    bool fiyatListesi(qint64 id, const char* kod, const char* isim)
    {
        return db->exec(QStringLiteral("INSERT INTO fiyatliste (ID,KOD,ISIM,AKTIF) VALUES (?,?,?,1)"), {id, s(kod), s(isim)});
    }
    qint64 adresSayisi(qint64 chId) { return db->scalar(QStringLiteral("SELECT COUNT(*) FROM faturaadres WHERE CHID=?"), {chId}).toLongLong(); }
};

} // namespace cariornek
