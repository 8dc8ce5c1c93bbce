// Times the financial journal (offscreen) from its reload to the first paint of its grid, for one
// busy day and for a month's range, over a firm of 2,000 accounts and 200,000 legs over a year of
// which a tenth carry log rows; beside it the plain read of the same legs joined to chtanim into a
// db::Dataset. Medians of 11 rounds (the two taken in turn, with the fastest and slowest round) on
// SQLite, and on PostgreSQL when VELT_BENCH_PG (or VELT_TEST_PG) names a server. Prints both times
// and their ratio, and beside them the reload with the detail columns that the first paint leaves
// out.
#include "finance/kasafrm.h"

#include "client_context.h"
#include "login_values.h"

#include "bind_dbu.h"
#include "db/connection.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/group_view.h"
#include "testsupport/bench_engines.h"
#include "testsupport/test_database.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kTur = 11;
constexpr int kHesap = 2000;
constexpr int kBacak = 200000;
const QDate kYilBasi(2026, 1, 1);
const QDate kYogunGun(2026, 6, 15);

// Rounds per measure: 11, or VELT_BENCH_ROUNDS for a closer look on a noisy machine.
int turlar()
{
    const int n = qEnvironmentVariableIntValue("VELT_BENCH_ROUNDS");
    return n > 0 ? n : kTur;
}

double medyan(const std::function<int()>& calistir, int& satir)
{
    return testsupport::medianMs(turlar(), [&] { satir = calistir(); });
}

void kur(db::Connection& c)
{
    c.begin();
    QList<QVariantList> hesaplar;
    for (int i = 1; i <= kHesap; ++i)
        hesaplar.append({QStringLiteral("120.%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Hesap %1").arg(i)});
    testsupport::insertInBatches(c, QStringLiteral("chtanim"), {"CHKOD", "CHUNVAN"}, hesaplar);
    const qint64 ilkHesap = c.scalar(QStringLiteral("SELECT MIN(ID) FROM chtanim")).toLongLong();
    const QStringList kodlar{"N1", "N2", "B2", "B3", "M1", "C0", "P1", "F2"};
    QList<QVariantList> bacaklar;
    QList<QVariantList> loglar;
    // Two legs per transaction; the busy day gets 4,000 legs besides its share.
    for (int i = 0; i < kBacak; ++i) {
        const int islem = i / 2;
        const QDate gun = i >= kBacak - 4000 ? kYogunGun : kYilBasi.addDays(islem % 365);
        const QString kod = kodlar[islem % kodlar.size()];
        const bool ilkBacak = i % 2 == 0;
        bacaklar.append({kod, QDateTime(gun, QTime(0, 0)), ilkHesap + (i * 7919) % kHesap, ilkBacak ? 125.5 : 0.0,
                         ilkBacak ? 0.0 : 125.5, islem + 1, QStringLiteral("Hareket %1").arg(i), QStringLiteral("E%1").arg(islem)});
        if (ilkBacak && islem % 5 == 0) // a tenth of the legs: every fifth two-leg transaction
            loglar.append({kod == QLatin1String("M1") ? 151 : 152, islem + 1, QStringLiteral("AYSE"),
                           QDateTime(gun, QTime(10, 0))});
    }
    testsupport::insertInBatches(c, QStringLiteral("carihareket"), {"TIP", "TARIH", "CHID", "BORC", "ALACAK", "ISLEMID", "ACIKLAMA", "EVRAKNO"},
              bacaklar);
    testsupport::insertInBatches(c, QStringLiteral("log"), {"TIP", "KARTID", "KULLANICI", "TARIHSAAT"}, loglar);
    // ISLEMID as the transaction window writes it: the first leg's ID (legs went in in order).
    const qint64 ilkBacakId = c.scalar(QStringLiteral("SELECT MIN(ID) FROM carihareket")).toLongLong();
    c.exec(QStringLiteral("UPDATE carihareket SET ISLEMID=?+(ISLEMID-1)*2"), {ilkBacakId});
    c.exec(QStringLiteral("UPDATE log SET KARTID=?+(KARTID-1)*2"), {ilkBacakId});
    c.commit();
    c.exec(c.engine() == db::Engine::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
}

int temel(db::Connection& c, const QDate& ilk, const QDate& son)
{
    db::Dataset d;
    c.query(QStringLiteral("SELECT ch.ID,ch.TARIH,ch.ACIKLAMA,ch.TIP,ch.EVRAKNO,ch.VADETARIH,ch.BORC,ch.ALACAK,"
                           "chtanim.CHKOD,chtanim.CHUNVAN from carihareket ch join chtanim on ch.CHID=chtanim.ID "
                           "where ch.TARIH>=? and ch.TARIH<=? ORDER BY ch.TARIH,ch.ID"),
            d, {QDateTime(ilk, QTime(0, 0)), QDateTime(son, QTime(0, 0))});
    return d.recordCount();
}

// Until the window is exposed a repaint draws nothing: the events of its showing are handled first.
void gosterilene(QWidget& w)
{
    QElapsedTimer t;
    t.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

int ilkBoyama(finance::Tkasafrm& f)
{
    f.listeYukle();
    f.gorunum->viewport()->repaint();
    return f.model->sourceRowCount();
}

// The detail columns that the first paint leaves out, read when first needed (a search, the
// export, an extra column shown).
int ayrintilar(finance::Tkasafrm& f)
{
    f.listeYukle();
    f.gorunum->viewport()->repaint();
    f.ayrintilariOku();
    return f.model->sourceRowCount();
}

void satir(const char* motor, const char* ne, const testsupport::Spread& j, int n, const testsupport::Spread& t, int tn,
           double boyama, double ayrinti)
{
    const double oran = t.median > 0 ? j.median / t.median : 0;
    std::printf("%-10s %-12s journal %7.1f ms (%.1f-%.1f) %6d rows | plain read %7.1f ms (%.1f-%.1f) %6d rows | "
                "ratio %5.2f (goal within 2x: %s) | the paint alone %5.1f ms | with detail columns %7.1f ms\n",
                motor, ne, j.median, j.min, j.max, n, t.median, t.min, t.max, tn, oran, oran <= 2 ? "within" : "OVER",
                boyama, ayrinti);
}

// The journal's reload and the plain read in turn, medians with the fastest and slowest round.
void olc(finance::Tkasafrm& f, db::Connection& c, const char* motor, const char* ne, const QDate& ilk, const QDate& son)
{
    int n = 0, tn = 0;
    // Between two reloads the window's event loop turns, as it does between a user's two clicks.
    const auto [j, t] = testsupport::pairedMs(
        turlar(), [&] { n = ilkBoyama(f); }, [&] { tn = temel(c, ilk, son); }, [] { QCoreApplication::processEvents(); });
    const double boyama = medyan([&] { return f.gorunum->viewport()->repaint(), 0; }, n);
    const double ayrinti = medyan([&] { return ayrintilar(f); }, n);
    satir(motor, ne, j, n, t, tn, boyama, ayrinti);
}

void calistir(db::Engine engine, const char* motor)
{
    auto tdb = dbupdate::benchFirmDatabase(engine, motor);
    if (!tdb)
        return;
    db::Connection& c = tdb->connection();
    QElapsedTimer kurulum;
    kurulum.start();
    kur(c);
    std::printf("%s: firm set up in %.1f s\n", motor, kurulum.nsecsElapsed() / 1e9);
    core::ClientContext baglam(std::make_unique<core::TableLoginValues>());
    if (!baglam.data.baglan(tdb->connectionText())) {
        std::printf("%s: no firm connection\n", motor);
        return;
    }
    dbu_ayar_adoconn(&baglam.data.FirmaConnection);
    finance::Tkasafrm f;
    f.resize(1400, 900);
    f.show();
    gosterilene(f);
    f.gunTarihiAyarla(kYogunGun);
    olc(f, baglam.data.FirmaConnection, motor, "busy day", kYogunGun, kYogunGun);
    f.aralikModu(true);
    f.aralikAyarla(QDate(2026, 3, 1), QDate(2026, 3, 31));
    olc(f, baglam.data.FirmaConnection, motor, "month range", QDate(2026, 3, 1), QDate(2026, 3, 31));
    f.close();
    dbu_ayar_adoconn(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::DialogSeam::instance().setScripted(true);
    testsupport::runOnBothEngines(calistir);
    return 0;
}
