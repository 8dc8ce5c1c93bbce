// Support of the recipe and production tests: a client context over the run's firm database
// (ornek::Firma), fixture rows (stock cards, warehouses, price lists), and a grid picker that
// answers from a queue of IDs in place of VELT_SCM's window, recording what was asked.
#pragma once

#include "kart_ornekleri.h"

#include "bind_scm_table.h"

#include "db/connection.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace uretimtest {

using ornek::s;

// The picker stand-in: each VELT_SCM_sec takes the next ID of the queue (none: nothing chosen).
struct Secici {
    QList<qint64> sira;
    QList<QStringList> tanimlar; // the definitions the pickers were run with
    QByteArray sonuc;
    bool secildi = false;
    QString ilkMetin;
    static Secici& o()
    {
        static Secici s;
        return s;
    }
    static void ayarSec(const char*, const char*, const char* ilk, unsigned char) { o().ilkMetin = QString::fromUtf8(ilk); }
    static void ayarSec2(const char*, const char*, const char* ilk, const char*, unsigned char) { o().ilkMetin = QString::fromUtf8(ilk); }
    static void sec(const QStringList* tanim)
    {
        Secici& x = o();
        x.tanimlar << *tanim;
        x.secildi = !x.sira.isEmpty();
        x.sonuc = x.secildi ? QByteArray::number(x.sira.takeFirst()) : QByteArray();
    }
    static int islemSonu() { return o().secildi ? 1 : 0; }
    static const char* sonucVer() { return o().sonuc.constData(); }
};

// Puts the stand-in into VELT_SCM's table for the scope of a test.
struct SeciciKur {
    core::bind::ScmExports eski = core::bind::scmExports();
    SeciciKur()
    {
        Secici::o() = Secici();
        core::bind::ScmExports& m = core::bind::scmExports();
        m.ayar_sec = &Secici::ayarSec;
        m.ayar_sec2 = &Secici::ayarSec2;
        m.sec = &Secici::sec;
        m.ver_sec_islemsonu = &Secici::islemSonu;
        m.ver_sec_sonuc = &Secici::sonucVer;
    }
    ~SeciciKur() { core::bind::scmExports() = eski; }
    void siradaki(std::initializer_list<qint64> idler) { Secici::o().sira << QList<qint64>(idler); }
};

inline qint64 ekle(db::Connection& c, const char* tablo, const QVariantMap& degerler, const char* anahtar = "ID")
{
    const qint64 id = c.insert(QLatin1String(tablo), degerler.keys(), degerler.values(), QLatin1String(anahtar));
    if (id <= 0)
        qFatal("fixture row of %s: %s", tablo, qPrintable(c.lastError()));
    return id;
}

// A stock card with its code, name and base unit; further columns in `ek`.
inline qint64 stokKarti(db::Connection& c, const QString& kod, const QString& isim, const QString& birim,
                        const QVariantMap& ek = {})
{
    QVariantMap d{{QStringLiteral("STOKKOD"), kod}, {QStringLiteral("STOKISIM"), isim},
                  {QStringLiteral("BIRIM"), birim}, {QStringLiteral("AKTIF"), 1}};
    d.insert(ek);
    return ekle(c, "stoktanim", d);
}

inline qint64 depo(db::Connection& c, const QString& kod, const QString& isim, int tip = 0)
{
    return ekle(c, "depotanim", {{QStringLiteral("DEPOKOD"), kod}, {QStringLiteral("DEPOISIM"), isim},
                                 {QStringLiteral("DEPOTIP"), tip}, {QStringLiteral("AKTIF"), 1}});
}

inline qint64 fiyatListesi(db::Connection& c, const QString& kod, const QList<QPair<qint64, double>>& fiyatlar)
{
    const qint64 id = ekle(c, "fiyatliste", {{QStringLiteral("KOD"), kod}, {QStringLiteral("ISIM"), kod + QStringLiteral(" LİSTESİ")},
                                            {QStringLiteral("AKTIF"), 1}});
    for (const auto& [stok, fiyat] : fiyatlar)
        ekle(c, "fiyatlistekalem", {{QStringLiteral("FIYATLISTEID"), id}, {QStringLiteral("STOKID"), stok},
                                    {QStringLiteral("FIYAT"), fiyat}});
    return id;
}

inline QStringList gorulen() { return openertest::shownDialogs(); }

} // namespace uretimtest
