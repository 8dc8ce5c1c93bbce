// The small firm the journal's tests run on: an account card on no centre and one on centre 3,
// an expense card on centre 2, a portfolio, every kind's right for the user, recording openers,
// and helpers to write legs and log rows, read the list and show a journal on a day.
#pragma once

#include "finance/journal_query.h"
#include "finance/kasafrm.h"
#include "finance/kasakisayolfrm.h"

#include "finans_test_yardim.h"
#include "opener_recorder.h"

#include "db/connection.h"
#include "ui/dialog_seam.h"

#include <QDateTime>
#include <QPair>

#include <functional>
#include <memory>

namespace kasatest {

using finance::JournalQuery;
using finance::Tkasafrm;

inline QString s(const char* t) { return QString::fromUtf8(t); }
inline const QDate kGun(2026, 12, 10);
inline QDateTime gece(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

using finanstest::mesajlar;

struct Firma {
    finanstest::PencereBaglami baglam;
    openertest::Context& c = baglam.c;
    openertest::Recorder r;
    db::Connection& db;
    qint64 cari = 0, cariSm3 = 0, gider = 0, portfoy = 0;
    qint64 islemSonucu = 0; // what the transaction window answers when a row is opened
    std::function<void()> islemde; // what the user does in the opened window
    Firma(db::Connection& baglanti, const QString& metin) : baglam(metin), db(baglanti)
    {
        for (const finance::KisayolSatiri& k : finance::kisayolListesi(0))
            c.set(QStringLiteral("HAR_") + k.kod, QStringLiteral("1"));
        for (const char* k : {"HAR_K3", "HAR_Q3"})
            c.set(QLatin1String(k), QStringLiteral("1"));
        openertest::registerAll(c.table(), r);
        c.table().cariislem.islemAc = [this](qint64 id) {
            r.calls << openertest::line(QStringLiteral("cariislem.islemAc"), id);
            if (islemde)
                islemde();
            return int(islemSonucu);
        };
        c.table().cariislem.yeniIslemAc = [this](const QString& kod, const QDate& tarih) {
            r.calls << openertest::line(QStringLiteral("cariislem.yeniIslemAc"), kod, tarih);
            return int(islemSonucu);
        };
        cari = db.insert("chtanim", {"CHKOD", "CHUNVAN", "SM"}, {"120.001", s("ÇAYCI AHMET"), 0});
        cariSm3 = db.insert("chtanim", {"CHKOD", "CHUNVAN", "SM"}, {"120.003", s("ŞUBE ÜÇ"), 3});
        gider = db.insert("gelirgidertanim", {"KARTKODU", "KARTISMI", "SM"}, {"GG01", s("KİRA GİDERİ"), 2});
        portfoy = db.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM"}, {"P1", "KASA"});
        ui::DialogSeam::instance().clear();
    }
    // One leg; `islem` 0 keeps the leg its own transaction.
    qint64 bacak(const QString& tip, const QDate& gun, qint64 chId, qint64 ggId, qint64 pId, double borc, double alacak,
                 qint64 islem = 0, int kilitli = 0)
    {
        return db.insert("carihareket",
                         {"TIP", "TARIH", "CHID", "GELIRGIDERID", "PORTFOYID", "BORC", "ALACAK", "ISLEMID", "KILITLI",
                          "ACIKLAMA", "EVRAKNO", "KKULLANICI"},
                         {tip, gece(gun), chId, ggId, pId, borc, alacak, islem, kilitli,
                          s("%1 açıklaması").arg(tip), QStringLiteral("E-") + tip, s("AYŞE")});
    }
    // A transaction of two legs with ISLEMID the first leg's ID, as the transaction window writes.
    QPair<qint64, qint64> ikiBacak(const QString& tip, const QDate& gun, qint64 ch1, qint64 p2, double tutar)
    {
        const qint64 a = bacak(tip, gun, ch1, 0, 0, 0, tutar);
        const qint64 b = bacak(tip, gun, 0, 0, p2, tutar, 0, a);
        db.exec("UPDATE carihareket SET ISLEMID=? WHERE ID=?", {a, a});
        return {a, b};
    }
    void log(int tip, qint64 kart, const char* kullanici, const QDateTime& zaman)
    {
        db.insert("log", {"TIP", "KARTID", "KULLANICI", "TARIHSAAT"}, {tip, kart, QLatin1String(kullanici), zaman});
    }
    db::Dataset liste(JournalQuery q)
    {
        db::Dataset d;
        q.yukle(db, d);
        return d;
    }
    QStringList cagrilar()
    {
        QStringList out = r.calls;
        r.calls.clear();
        return out;
    }
};

inline QVariant alan(db::Dataset d, qint64 id, const char* ad)
{
    for (d.first(); !d.eof(); d.next())
        if (d.integer(QStringLiteral("ID")) == id)
            return d.value(QLatin1String(ad));
    return QStringLiteral("<yok>");
}

inline QList<qint64> idler(db::Dataset d)
{
    QList<qint64> out;
    for (d.first(); !d.eof(); d.next())
        out << d.integer(QStringLiteral("ID"));
    return out;
}

// A journal shown on the day, as the opener makes it.
inline std::unique_ptr<Tkasafrm> yeniKasa(const QDate& gun)
{
    auto f = std::make_unique<Tkasafrm>();
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    f->resize(1200, 600);
    f->show();
    f->gunTarihiAyarla(gun);
    return f;
}

} // namespace kasatest
