// The barcode commands on the run's engine, as one table: the slips and the purchase-return
// invoice through recording entries, the wrong lengths, the account and warehouse lookups with
// their error sound, the short command; then the dialog's Enter and Esc, the opener table's
// entry, a value that would break a quoted SQL text, and the screenshot.
#include "stock/barkodkomutfrm.h"
#include "stock/register_openers.h"

#include "depo_ornekleri.h"
#include "kart_ornekleri.h"
#include "pencere_testi.h"

#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QLineEdit>

using depoornek::s;
using stock::Tbarkodkomutfrm;
using ui::DialogSeam;

namespace {

// Runs barcode command texts on a firm set up anew for each case and compares the traces a command
// can leave: the calls held by the recording entries, the dialogs shown and the count of error
// sounds. The table rows go in through the opener table, the rights test calls the window's method
// directly, and the dialog test types real keys. Dialogs are kept in one shared seam, so it is
// cleared before each case.
QStringList gorulen() { return openertest::shownDialogs(); }

// Warehouses with barcodes "AAA" and "BBB", an account with OZELKOD5 "C123"; the openers record.
struct Komutlar {
    ornek::Firma f;
    openertest::Recorder r;
    int sesler = 0;
    Komutlar(db::Connection& c, const QString& text) : f(c, text)
    {
        // depo() writes no BARKOD, so the barcode is added by the returned ID.
        for (const char* k : {"AAA", "BBB"}) {
            const qint64 id = depoornek::depo(db(), QLatin1String(k));
            db().exec(QStringLiteral("UPDATE depotanim SET BARKOD=? WHERE ID=?"), {QLatin1String(k), id});
        }
        db().insert(QStringLiteral("chtanim"), {QStringLiteral("CHKOD"), QStringLiteral("CHUNVAN"), QStringLiteral("OZELKOD5")},
                    {QStringLiteral("C1"), QStringLiteral("CARI"), QStringLiteral("C123")});
        f.c.set(QStringLiteral("HAR_F3"), QStringLiteral("111111"));
        auto& t = f.c.table();
        // Registered before the two entries are replaced, so registering cannot put a real opener
        // over a recording one.
        stock::registerOpeners(t);
        t.depoarasihareket2.yeniFisAc = r.entry(QStringLiteral("depoarasihareket2.yeniFisAc"), static_cast<QWidget*>(nullptr));
        t.fatura.yeniEvrakAc = r.entry(QStringLiteral("fatura.yeniEvrakAc"), static_cast<QWidget*>(nullptr));
        // The handler holds this object's address, so a Komutlar must not be copied or moved once
        // built.
        f.c.context->hataSesi = [this] { ++sesler; };
    }
    db::Connection& db() { return f.baglanti(); }
};

QString bugun() { return QDate::currentDate().toString(Qt::ISODate); }
// Shown dialogs read back as "kind:message". s() decodes UTF-8, which keeps letters such as "ı"
// whole.
QString mesaj(const char* m) { return QLatin1String(core::yerel::basarisiz2) + u':' + s(m); }

} // namespace

class TestBarkodkomutfrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    // QtTest calls this before each data row too, so a row sees only its own dialogs.
    void init() { DialogSeam::instance().clear(); }

    // An empty acilan or mesaj means that nothing may be opened or shown, not that the check is
    // skipped.
    void commands_data()
    {
        QTest::addColumn<QString>("komut");
        QTest::addColumn<QString>("acilan");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("ses");
        // The first text is for a command of the wrong shape and comes without a sound; the second
        // is for a failed look-up and comes with one.
        const QString taninmiyor = mesaj("Barkod komudu tanınmıyor!"), hatali = mesaj("Barkod komudu hatalı!");
        const auto row = [](const char* ad, const char* komut, const QString& acilan, const QString& m, int ses) {
            QTest::newRow(ad) << QString::fromUtf8(komut) << acilan << m << ses;
        };
        row("DC exit slip", "DC", QStringLiteral("depoarasihareket2.yeniFisAc 2 ") + bugun(), {}, 0);
        row("DG entry slip", "DG", QStringLiteral("depoarasihareket2.yeniFisAc 1 ") + bugun(), {}, 0);
        row("DC longer", "DC1", {}, taninmiyor, 0);
        row("DG longer", "DGXYZ", {}, taninmiyor, 0);
        row("AI alone", "AI", QStringLiteral("fatura.yeniEvrakAc F3 false ") + bugun() + QStringLiteral(" 0 yenilemesiz"), {}, 0);
        // Expects the same call as "AI" alone; an unknown account is what stops the opening.
        row("AI known account", "AIC123", QStringLiteral("fatura.yeniEvrakAc F3 false ") + bugun() + QStringLiteral(" 0 yenilemesiz"), {}, 0);
        row("AI unknown account", "AIC999", {}, hatali, 1);
        row("SF known account", "SFC123", {}, {}, 0);
        row("IA unknown account", "IAX", {}, hatali, 1);
        row("SF alone", "SF", {}, {}, 0);
        // The value "c123" must not match the stored "C123".
        row("account barcode case", "SFc123", {}, hatali, 1);
        // After "DH" come two warehouse barcodes of three characters: "AAA" and "BBB". Four
        // characters, as in "DH1234", cannot be split so.
        row("DH two warehouses", "DHAAABBB", {}, {}, 0);
        row("DH same warehouse twice", "DHAAAAAA", {}, hatali, 1);
        row("DH unknown second", "DHAAACCC", {}, hatali, 1);
        row("DH four characters", "DH1234", {}, taninmiyor, 0);
        row("DH alone", "DH", {}, {}, 0);
        row("one character", "D", {}, mesaj("Barkod geçersiz!"), 0);
        row("empty", "", {}, mesaj("Barkod geçersiz!"), 0);
        // A prefix that is not known is passed over silently, with no message or sound.
        row("prefix case-sensitive", "dc", {}, {}, 0);
        row("unknown prefix", "XX12", {}, {}, 0);
        // A quote in the value stays a value: no account, no SQL error.
        row("quote in the value", "SF' OR '1'='1", {}, hatali, 1);
    }
    void commands()
    {
        QFETCH(QString, komut);
        QFETCH(QString, acilan);
        QFETCH(QString, mesaj);
        QFETCH(int, ses);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Komutlar d(tdb->connection(), tdb->connectionText());
        d.f.c.table().barkodkomut.komutCalistir(komut);
        // The whole list is compared, so a slip opened twice fails as well.
        QCOMPARE(d.r.calls, acilan.isEmpty() ? QStringList() : QStringList{acilan});
        QCOMPARE(gorulen(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
        QCOMPARE(d.sesler, ses);
    }

    // The openers' own rights still hold: a refused warehouse right opens no slip.
    void openerRights()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Komutlar d(tdb->connection(), tdb->connectionText());
        d.f.c.login->values.insert(QStringLiteral("YETKI"), QStringLiteral("R"));
        stock::barkodkomutfrm().komutCalistir(QStringLiteral("DC"));
        QVERIFY(d.r.calls.isEmpty());
        QCOMPARE(gorulen(), QStringList{s("hata:Depo Hareketleri Üzerinde Yetkiniz Yok!")});
        // The value is what follows the two-letter prefix.
        QCOMPARE(Tbarkodkomutfrm::komutDegeri(QStringLiteral("AIC123")), QStringLiteral("C123"));
    }

    // The dialog: the field empty and focused; Enter runs the text and closes with 1, Esc
    // closes with 1 and runs nothing.
    void dialog()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Komutlar d(tdb->connection(), tdb->connectionText());
        Tbarkodkomutfrm& w = stock::barkodkomutfrm();
        // Old text left in the field shows that opening the dialog empties it.
        w.komutEdit->setText(QStringLiteral("eski"));
        // Starting values that fail the checks below if the modal step never runs.
        QString alan = QStringLiteral("?");
        bool odak = false;
        // Set up before komutGirisiAc(), because the keys must arrive while the dialog is open.
        pencere::modaldaYap([&](QWidget*) {
            alan = w.komutEdit->text();
            odak = QApplication::focusWidget() == w.komutEdit;
            pencere::yaz(QStringLiteral("DG"));
            pencere::tus(Qt::Key_Return);
        });
        w.komutGirisiAc();
        QCOMPARE(alan, QString());
        QVERIFY(odak);
        QCOMPARE(w.result(), 1);
        QCOMPARE(d.r.calls, QStringList{QStringLiteral("depoarasihareket2.yeniFisAc 1 ") + bugun()});

        // Without this the "DG" call would still be listed and hide whether Esc ran "DC".
        d.r.calls.clear();
        pencere::modaldaYap([&](QWidget*) {
            pencere::yaz(QStringLiteral("DC"));
            pencere::tus(Qt::Key_Escape);
        });
        w.komutGirisiAc();
        // The result is 1 after Enter too, so only the recorded calls tell the two apart.
        QCOMPARE(w.result(), 1);
        QVERIFY(d.r.calls.isEmpty());
    }

    // Uses a window of its own and no firm, as the text is shown but not run.
    void screenshot()
    {
        Tbarkodkomutfrm w;
        w.komutEdit->setText(QStringLiteral("DHAAABBB"));
        QVERIFY(pencere::ekranGoruntusu(w, "barkodkomutfrm"));
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestBarkodkomutfrm)
#include "test_barkodkomutfrm.moc"
