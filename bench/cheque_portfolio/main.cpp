// On a firm of 2,000 accounts, 10 bank portfolios and 100,000 cheque cards (60,000 in M1, M6 or
// M7): the time from the slip window's F2 in its document number to the first paint of the
// multiple cheque list (sec_cekcoklu with "01000011000000", offscreen) against the raw read of the
// same statement into a db::Dataset; and adding 1,000 chosen cheques to a deposit slip and saving
// it (2,000 legs, 1,000 card updates) against the same rows written raw in one transaction.
// Medians of 5 rounds on SQLite and, when VELT_BENCH_PG (or VELT_TEST_PG) names a server, on
// PostgreSQL, each beside its goal: the list within 2x of its raw read, the save at least 0.3 of
// the raw write's rate.
#include "finance/bordrofrm.h"
#include "finance/cheque_slip.h"

#include "bind_scm.h"
#include "client_context.h"
#include "login_values.h"
#include "sec_tanim.h"
#include "u_sec_cek.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_view.h"
#include "testsupport/bench_engines.h"
#include "testsupport/test_database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kCariler = 2000, kPortfoyler = 10, kBankalar = 20, kCekler = 100000, kSecilen = 1000, kTur = 5;
const QString kMaske = QStringLiteral("01000011000000");
const QDate kGun(2026, 12, 17);

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

QString sayilar(int n)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(n);
}

bool uret(db::Connection& c)
{
    const QStringList adimlar{
        sayilar(kCariler) + QStringLiteral("INSERT INTO chtanim (CHKOD, CHUNVAN, CHMUSTERITIP, AKTIF, SM) "
                                           "SELECT 'C' || i, 'CARI ' || i, 'Alıcı', 1, 0 FROM n"),
        sayilar(kBankalar) + QStringLiteral("INSERT INTO bankatanim (BANKAKOD, BANKAISIM) SELECT 'B' || i, 'BANKA ' || i FROM n"),
        sayilar(kPortfoyler) + QStringLiteral("INSERT INTO portfoytanim (PORTFOYKOD, PORTFOYISIM, BANKAHESAPID, AKTIF, SM) "
                                              "SELECT 'P' || i, 'PORTFOY ' || i, i, 1, 0 FROM n"),
        // Six of every ten cards may go on a slip (M1, M6, M7); the rest are out of the portfolio.
        sayilar(kCekler) + QStringLiteral("INSERT INTO cektanim (CEKNO, TUTAR, VADETARIH, CHID, PORTFOYID, BANKAID, BANKAISIM, "
                                          "BANKASUBE, HESAPNO, ODENDIMI, KAYITNO, DURUM) "
                                          "SELECT 'C' || i, 100 + i % 900, %1, 1 + i % %2, 1 + i % %3, 1 + i % %4, "
                                          "'BANKA ' || (1 + i % %4), 'SUBE', 'H' || i, 0, i, "
                                          "CASE i % 10 WHEN 0 THEN 'M1' WHEN 1 THEN 'M1' WHEN 2 THEN 'M1' WHEN 3 THEN 'M1' "
                                          "WHEN 4 THEN 'M6' WHEN 5 THEN 'M7' WHEN 6 THEN 'M2' WHEN 7 THEN 'M3' "
                                          "WHEN 8 THEN 'M4' ELSE 'F1' END FROM n")
                               .arg(c.dialect().addDays(QStringLiteral("'2027-01-01 00:00:00'"), QStringLiteral("i % 365")))
                               .arg(kCariler).arg(kPortfoyler).arg(kBankalar),
        c.engine() == db::Engine::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE")};
    for (const QString& sql : adimlar)
        if (!c.exec(sql)) {
            std::fprintf(stderr, "%s\n", qPrintable(c.lastError()));
            return false;
        }
    return true;
}

// Records the first paint of a grid inside the open modal window, then closes that window.
class BoyaIzleyici : public QObject {
public:
    QElapsedTimer saat;
    qint64 boyandiNs = -1;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (boyandiNs < 0 && e->type() == QEvent::Paint && modal && o->parent() &&
            qobject_cast<grid::GridView*>(o->parent()) && static_cast<QWidget*>(o)->window() == modal) {
            boyandiNs = saat.nsecsElapsed();
            QTimer::singleShot(0, modal, [modal] { modal->close(); });
        }
        return false;
    }
};

// F2 in the slip's document number to the first paint of the multiple list, in ms.
double listeAcilisi(finance::Tbordrofrm& f)
{
    QLineEdit* evrak = f.alan(QStringLiteral("evrakno"));
    evrak->setFocus();
    QApplication::processEvents();
    BoyaIzleyici izleyici;
    qApp->installEventFilter(&izleyici);
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    izleyici.saat.start();
    QCoreApplication::sendEvent(evrak, &f2); // returns once the list is closed
    qApp->removeEventFilter(&izleyici);
    return izleyici.boyandiNs / 1e6;
}

double hamOkuma(db::Connection& c, const QString& sql, int* satir)
{
    QElapsedTimer t;
    t.start();
    db::Dataset d;
    if (!c.query(sql, d))
        std::fprintf(stderr, "%s\n", qPrintable(c.lastError()));
    *satir = d.recordCount();
    return t.nsecsElapsed() / 1e6;
}

QList<qint64> uygunKartlar(db::Connection& c, int n)
{
    QList<qint64> out;
    db::Dataset d = c.query(QStringLiteral("SELECT ID FROM cektanim WHERE DURUM IN ('M1','M6','M7') ORDER BY ID LIMIT %1").arg(n));
    for (d.first(); !d.eof(); d.next())
        out << d.integer(QStringLiteral("ID"));
    return out;
}

// The same rows as the slip's save, written directly: two legs and the card per cheque.
bool hamYazma(db::Connection& c, const QList<qint64>& kartlar, qint64 portfoy)
{
    db::Transaction t(c);
    const QStringList kolonlar{"TIP", "TARIH", "EVRAKNO", "ISLEMTIPI", "ISLEMTIPIA", "ODENDIMI", "ODENDIMIA", "FISNO", "CEKID",
                               "SIRA", "BORC", "ALACAK", "PORTFOYID"};
    const QDateTime gun(kGun, QTime(0, 0));
    for (qint64 k : kartlar) {
        if (c.insert(QStringLiteral("carihareket"), kolonlar, {"XX", gun, "C", 3, "Çek", 1, "Evet", 1, k, 1, 0.0, 100.0, 1}) <= 0 ||
            c.insert(QStringLiteral("carihareket"), kolonlar, {"XX", gun, "C", 3, "Çek", 1, "Evet", 1, k, 2, 100.0, 0.0, portfoy}) <= 0 ||
            !c.exec(QStringLiteral("UPDATE cektanim SET DURUM='M2', ODENDIMI=0, PORTFOYID=? WHERE ID=?"), {portfoy, k}))
            return false;
    }
    return t.commit();
}

void run(db::Engine engine, const char* ad)
{
    QString neden;
    auto tdb = dbupdate::benchFirmDatabase(engine, ad, [&](db::Connection& c) { return uret(c); });
    if (!tdb)
        return;
    db::Connection& c = tdb->connection();
    auto login = std::make_unique<core::TableLoginValues>();
    login->values.insert(QStringLiteral("KULLANICI"), QStringLiteral("bench"));
    login->values.insert(QStringLiteral("YETKI"), QString(99, u'x') + QString(core::yetki_alanlari().size(), u'5'));
    core::ClientContext context(std::move(login));
    if (!context.data.baglan(tdb->connectionText(), &neden)) {
        std::printf("%s: firm connection: %s\n", ad, qPrintable(neden));
        return;
    }
    scm_ayar_adoconn(&c);
    const QString sql = core::cekTanimi(kMaske, 0, 0, true).sqlMetni();
    QList<double> liste, ham, kayit, hamKayit;
    int satir = 0;
    for (int tur = 0; tur < kTur; ++tur) {
        {
            finance::Tbordrofrm f;
            f.yeniBordroAc(1, kGun);
            liste << listeAcilisi(f);
            f.setDegisiklikVar(false);
        }
        ham << hamOkuma(c, sql, &satir);

        finance::ChequeSlip slip(c, 1, QStringLiteral("bench"));
        slip.yeniBordro(kGun);
        slip.setHedef(1 + tur % kPortfoyler);
        const QList<qint64> secilen = uygunKartlar(c, kSecilen); // what the multiple list answers
        QElapsedTimer t;
        t.start();
        const int eklenen = slip.evraklariEkle(secilen);
        const bool kaydedildi = slip.kaydet(slip.sonrakiBordroNo()) == finance::ChequeSlip::Sonuc::Tamam;
        kayit << t.nsecsElapsed() / 1e6;
        const QList<qint64> hamKartlar = uygunKartlar(c, kSecilen);
        t.restart();
        const bool yazildi = hamYazma(c, hamKartlar, 2);
        hamKayit << t.nsecsElapsed() / 1e6;
        if (eklenen != kSecilen || !kaydedildi || !yazildi) {
            std::printf("%s: round %d failed (%d added): %s %s\n", ad, tur, eklenen, qPrintable(slip.hata()),
                        qPrintable(c.lastError()));
            break;
        }
    }
    scm_ayar_adoconn(nullptr);
    std::printf("%-10s F2 to first paint %8.1f ms, raw read of the %d rows %8.1f ms (%.2fx, goal within 2x)\n", ad,
                median(liste), satir, median(ham), median(liste) / qMax(median(ham), 1e-3));
    std::printf("%-10s add %d and save %8.1f ms, raw write %8.1f ms (%.2f of raw, goal at least 0.3)\n", ad, kSecilen,
                median(kayit), median(hamKayit), median(hamKayit) / qMax(median(kayit), 1e-3));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ayarlar; // the picker's remembered settings stay out of the user's folder
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarlar.path());
    testsupport::runOnBothEngines(run);
    return 0;
}
