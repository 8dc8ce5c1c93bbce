// What the finance tests share: a client context over the test's firm database as the windows
// need it (the firm connection open, VELT_DBU bound, every rights area at level 5, user AYŞE), the
// messages the dialog seam saw, a statement the database refuses on carihareket, and another
// user's transaction still open while this one saves.
#pragma once

#include "bind_dbu.h"
#include "opener_recorder.h"

#include "db/connection.h"
#include "ui/dialog_seam.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace finanstest {

struct PencereBaglami {
    openertest::Context c;
    explicit PencereBaglami(const QString& baglantiMetni)
    {
        if (!c.context->data.baglan(baglantiMetni))
            qFatal("no firm connection");
        dbu_ayar_adoconn(&c.context->data.FirmaConnection);
        c.levels('5');
        c.login->values.insert(QStringLiteral("KULLANICI"), QString::fromUtf8("AYŞE"));
        ui::DialogSeam::instance().clear();
    }
    ~PencereBaglami() { dbu_ayar_adoconn(nullptr); }
};

// The messages and questions the seam saw since the last call (the wait window left out),
// forgetting them.
inline QStringList mesajlar()
{
    QStringList out;
    for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown())
        if (d.kind != QLatin1String("bekleme"))
            out << d.text;
    ui::DialogSeam::instance().clear();
    return out;
}

// Every later insert (or `olay`: "UPDATE") of carihareket whose new row meets `kosul`
// ("NEW.TIP = 'C5'") fails with "reddedildi"; reddiKaldir lifts it.
inline bool carihareketReddet(db::Connection& c, const QString& kosul, const QString& olay = QStringLiteral("INSERT"))
{
    if (c.engine() != db::Engine::Postgres)
        return c.exec(QStringLiteral("CREATE TRIGGER reddet BEFORE %2 ON carihareket WHEN %1 "
                                     "BEGIN SELECT RAISE(ABORT, 'reddedildi'); END")
                          .arg(kosul, olay));
    return c.exec(QStringLiteral("CREATE OR REPLACE FUNCTION reddet() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                 "'reddedildi'; END $$ LANGUAGE plpgsql"))
           && c.exec(QStringLiteral("CREATE TRIGGER reddet BEFORE %2 ON carihareket FOR EACH ROW WHEN (%1) "
                                    "EXECUTE FUNCTION reddet()")
                         .arg(kosul, olay));
}

inline bool reddiKaldir(db::Connection& c)
{
    return c.exec(c.engine() == db::Engine::Postgres ? QStringLiteral("DROP TRIGGER reddet ON carihareket")
                                                     : QStringLiteral("DROP TRIGGER reddet"));
}

// Another user on a connection of their own: `baska` runs in an open transaction, then `kendi`
// runs here while that transaction is still open; after a pause that lets `kendi` reach the rows
// it holds, the other side runs `sonra` (when given) and commits (a race of two workstations made
// to happen). The other side's error, or empty.
inline QString baskaKullaniciIken(const QString& baglantiMetni, const std::function<bool(db::Connection&)>& baska,
                                  const std::function<void()>& kendi,
                                  const std::function<bool(db::Connection&)>& sonra = {})
{
    std::promise<QString> basladi;
    QString sonHata;
    std::thread t([&] {
        db::Connection b;
        if (!b.open(baglantiMetni) || !b.begin() || !baska(b)) {
            basladi.set_value(b.lastError().isEmpty() ? QStringLiteral("başlamadı") : b.lastError());
            return;
        }
        basladi.set_value({});
        std::this_thread::sleep_for(std::chrono::milliseconds(800)); // `kendi` runs now
        if ((sonra && !sonra(b)) || !b.commit())
            sonHata = b.lastError().isEmpty() ? QStringLiteral("bitmedi") : b.lastError();
    });
    const QString hata = basladi.get_future().get();
    if (hata.isEmpty())
        kendi();
    t.join();
    return hata.isEmpty() ? sonHata : hata;
}

} // namespace finanstest
