// The openers that read their record first, over real rows on the run's engine: an invoice by
// ID and its kind's right, account and stock movements by TIP, the reminders board when
// something is due (and nothing on a database error), and the main window's record-open
// callback reaching every opener of kinds 1-9.
#include "form_openers.h"

#include "bind_dbu.h"
#include "mdiform.h"
#include "opener_recorder.h"
#include "yerel_dialog_sonuclari.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QTest>

using openertest::Context;
using openertest::Recorder;
using ui::DialogSeam;

namespace {

// Expected messages hold Turkish letters, so the literals are read as UTF-8.
QString s(const char* t) { return QString::fromUtf8(t); }

// Each entry is the dialog's kind, a colon and its text, so one comparison checks both and also
// that no other dialog came up.
QStringList shown() { return openertest::shownDialogs(); }

// A context over the test database, VELT_DBU pointed at its connection, recording entries.
struct Firm {
    Context c;
    Recorder r;
    db::Connection* db = nullptr;
    // Tests write their rows through `db`, while the openers read through the context's own
    // FirmaConnection, opened from the same connection text.
    explicit Firm(db::Connection& connection, const QString& text) : db(&connection)
    {
        // A failed connection ends the run here: QVERIFY would only return from the constructor,
        // and the test would go on with no firm database.
        if (!c.context->data.baglan(text))
            qFatal("no firm connection");
        dbu_ayar_adoconn(&c.context->data.FirmaConnection);
        openertest::registerAll(c.table(), r);
        c.login->values.insert(QStringLiteral("YETKI"), QStringLiteral("K"));
    }
    // This runs before the members are destroyed, so VELT_DBU has let go of FirmaConnection by the
    // time the context that holds it goes away.
    ~Firm() { dbu_ayar_adoconn(nullptr); }
    // Grants HAR_<code> for each code. A code left out has no value at all, which the openers
    // treat as a refusal, as with B1 in accountMovementById.
    void rights(const QStringList& codes)
    {
        for (const QString& code : codes)
            c.set(QStringLiteral("HAR_") + code, QStringLiteral("1"));
    }
    bool exec(const QString& sql) { return db->exec(sql); }
    // The date as a literal in the dialect of the run's engine, already complete, so it goes into
    // the SQL text without quotes around it.
    QString day(const QDate& d) const { return db->dialect().dateLiteral(d); }
};

} // namespace

class TestRecordOpeners : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    // Runs before every test function, so shown() holds only the dialogs of the test in progress.
    void init() { DialogSeam::instance().clear(); }

    // The kind of an invoice to the code of its right, for 1 to 16; a number outside that range
    // gives an empty code.
    void documentCodes()
    {
        // Position is the kind less one, and the order is not regular: kind 9 is FB, 10 is F6 and
        // 11 is F5. The other tests lean on this, for example kind 6 asking for HAR_I2.
        const QStringList codes{"F1", "F2", "F3", "F4", "I1", "I2", "I3", "I4", "FB", "F6", "F5", "F7", "F8", "F9", "FA", "FC"};
        for (int tip = 1; tip <= 16; ++tip)
            QCOMPARE(core::faturaKodu(tip), codes.at(tip - 1));
        QCOMPARE(core::faturaKodu(0), QString());
        QCOMPARE(core::faturaKodu(17), QString());
    }

    // ISLEMTIPI 11 asks HAR_F5, 10 HAR_F6; a missing invoice opens and shows nothing.
    void invoiceById()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firm f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("INSERT INTO fatura (ID, ISLEMTIPI) VALUES (1, 11), (2, 10), (3, 99)"));
        f.c.set(QStringLiteral("HAR_F5"), QStringLiteral("1"));
        // Only ID 1 has both a known kind and its right. ID 2 lacks HAR_F6, ID 3 has a kind
        // without a code and 404 has no row.
        for (qint64 id : {1, 2, 3, 404})
            core::fatura_evrakac(id, false, 0, [] {});
        QCOMPARE(f.r.calls, QStringList{"fatura.evrakAc 1 false 0 yenile"});
        f.r.calls.clear();
        // A value other than "1" is no grant: with X the first invoice is now refused, while the
        // second opens through HAR_F6.
        f.c.set(QStringLiteral("HAR_F5"), QStringLiteral("X"));
        f.c.set(QStringLiteral("HAR_F6"), QStringLiteral("1"));
        for (qint64 id : {1, 2})
            core::fatura_evrakac(id, true, 7, {});
        QCOMPARE(f.r.calls, QStringList{"fatura.evrakAc 2 true 7 yenilemesiz"});
        QCOMPARE(shown(), QStringList{});
    }

    // The movement's TIP picks the form, and the return value is a number that depends on the
    // form. Zero does not always mean that nothing opened: movement 13 returns 0 and still opens
    // its invoice.
    void accountMovementById()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firm f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("INSERT INTO carihareket (ID, TIP) VALUES (10, 'M1'), (11, 'M3'), (12, 'F2'), (13, 'F2'), "
                       "(14, 'N1'), (15, 'X9'), (16, 'K1'), (17, 'Z1'), (18, 'Q1'), (19, 'B1')"));
        // Movements 12 and 13 share TIP F2, but only 13 is named by an invoice's CHISLEMID, so 13
        // opens invoice 5 and 12 ends in the "not found" message.
        QVERIFY(f.exec("INSERT INTO fatura (ID, ISLEMTIPI, CHISLEMID) VALUES (5, 2, 13)"));
        f.rights({"M1", "M3", "F2", "N1", "X9", "K1", "Z1", "Q1"});
        int refreshed = 0;
        const core::Yenile yenile = [&refreshed] { ++refreshed; };

        QCOMPARE(core::carihareket_ac(99, yenile), 0);
        QCOMPARE(shown(), QStringList{QLatin1String(core::yerel::basarisiz) + s(":Giriş seçilmedi, kayıt bulunamadı ya da liste boş")});
        DialogSeam::instance().clear();
        QCOMPARE(core::carihareket_ac(10, yenile), 53);
        QCOMPARE(core::carihareket_ac(11, yenile), 61);
        QCOMPARE(core::carihareket_ac(14, yenile), 61);
        QCOMPARE(core::carihareket_ac(16, yenile), 53);
        QCOMPARE(core::carihareket_ac(17, yenile), 53);
        QCOMPARE(core::carihareket_ac(18, yenile), 53);
        // X9 has its right but opens no form, so the refusal comes from the TIP and not from the
        // rights.
        QCOMPARE(core::carihareket_ac(15, yenile), 0);
        QCOMPARE(core::carihareket_ac(19, yenile), 0); // HAR_B1 has no value: refused silently
        QCOMPARE(core::carihareket_ac(13, yenile), 0);
        QCOMPARE(shown(), QStringList{});
        QCOMPARE(f.r.calls, (QStringList{"cektanim2.islemAc 10", "cariislem.islemAc 11", "cariislem.islemAc 14",
                                         "cektanim3.islemAc 16", "senettanim2.islemAc 17", "senettanim3.islemAc 18",
                                         "fatura.evrakAc 5 true 0 yenile"}));
        // Runs the callback handed to the last opener. A count of exactly 1 shows that it is the
        // caller's own and that no opener ran it while opening.
        f.r.lastRefresh();
        QCOMPARE(refreshed, 1);

        f.r.calls.clear();
        QCOMPARE(core::carihareket_ac(12, yenile), 0);
        QCOMPARE(shown(), QStringList{QLatin1String(core::yerel::basarisiz) + s(":Evrak bulunamadı!")});
        QCOMPARE(f.r.calls, QStringList{});
    }

    // Invoice movements go to the invoice with the movement's ID beside it; D0 and D1 go to the
    // slip named by DFISNO. Unlike account movements, a missing row or invoice shows no message.
    void stockMovementById()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firm f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("INSERT INTO fatura (ID, ISLEMTIPI) VALUES (6, 6)"));
        QVERIFY(f.exec("INSERT INTO stokhareket (ID, TIP, FATURAID, DFISNO) VALUES (20, 'I2', 6, 0), (21, 'D1', 0, 40), "
                       "(22, 'D3', 0, 41), (23, 'F1', 99, 0), (24, 'D0', 0, 42)"));
        // HAR_F1 is granted so that row 23 opens nothing because invoice 99 is missing, not for
        // want of a right. D0 and D1 get no right here and open all the same.
        f.rights({"I2", "F1"});
        for (qint64 id : {20, 21, 22, 23, 24, 999})
            core::stokhareket_ac(id, [] {});
        QCOMPARE(f.r.calls, (QStringList{"fatura.evrakAc 6 true 20 yenile", "depoarasihareket2.fisAc 40 21 yenile",
                                         "depoarasihareket2.fisAc 42 24 yenile"}));
        QCOMPARE(shown(), QStringList{});
    }

    // With the flag, the board opens only when one of the three counts finds a row due on the
    // second date; without it, at once.
    void remindersWhenDue()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firm f(tdb->connection(), tdb->connectionText());
        const QDate today = QDate::currentDate();
        // The recorder writes dates in ISO form, whatever literal the engine takes, so expected
        // calls use this text and the inserts use day().
        const QString d = today.toString(Qt::ISODate);
        // Rows not due: paid, due tomorrow, noted yesterday.
        QVERIFY(f.exec(QStringLiteral("INSERT INTO senettanim (ID, ODENDIMI, VADETARIH) VALUES (1, 1, %1)").arg(f.day(today))));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO cektanim (ID, ODENDIMI, VADETARIH) VALUES (1, 0, %1)").arg(f.day(today.addDays(1)))));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO hatirlatma (ID, TARIH) VALUES (1, %1)").arg(f.day(today.addDays(-1)))));
        core::hatirlatma_ac(true, today, today);
        QCOMPARE(f.r.calls, QStringList{});
        core::hatirlatma_ac(false, today, today);
        QCOMPARE(f.r.calls, QStringList{QStringLiteral("hatirlatma.tarihAc false %1 %1").arg(d)});
        const QStringList dueRows{QStringLiteral("INSERT INTO hatirlatma (ID, TARIH) VALUES (2, %1)"),
                                  QStringLiteral("INSERT INTO cektanim (ID, ODENDIMI, VADETARIH) VALUES (2, 0, %1)"),
                                  QStringLiteral("INSERT INTO senettanim (ID, ODENDIMI, VADETARIH) VALUES (2, 0, %1)")};
        // One table at a time holds a due row, so each of the three counts is shown to open the
        // board by itself.
        for (const QString& insert : dueRows) {
            f.r.calls.clear();
            QVERIFY(f.exec(insert.arg(f.day(today))));
            core::hatirlatma_ac(true, today.addDays(-7), today);
            QCOMPARE(f.r.calls, QStringList{QStringLiteral("hatirlatma.tarihAc true %1 %2")
                                                .arg(today.addDays(-7).toString(Qt::ISODate), d)});
            // The table is the third word of the insert: "INSERT INTO cektanim (ID, ..." gives
            // cektanim. Only ID 2 goes; the row that is not due stays.
            QVERIFY(f.exec(QStringLiteral("DELETE FROM ") + insert.section(u' ', 2, 2) + QStringLiteral(" WHERE ID=2")));
        }
        QCOMPARE(shown(), QStringList{});
    }

    // The counts run in order and stop at the first above 0; a failing count opens nothing.
    void remindersStopAtFirstCountAndOnError()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firm f(tdb->connection(), tdb->connectionText());
        const QDate today = QDate::currentDate();
        QVERIFY(f.exec(QStringLiteral("INSERT INTO hatirlatma (ID, TARIH) VALUES (1, %1)").arg(f.day(today))));
        // Makes the cektanim count fail if it is reached. With a reminder due today the board
        // still opens without a dialog, so the hatirlatma count runs first and ends the search.
        QVERIFY(f.exec("DROP TABLE cektanim"));
        core::hatirlatma_ac(true, today, today);
        QCOMPARE(f.r.calls.size(), 1);
        QCOMPARE(shown(), QStringList{});
        // With no reminder left the search goes on to the dropped table: one sqlhata dialog and no
        // board.
        QVERIFY(f.exec("DELETE FROM hatirlatma"));
        f.r.calls.clear();
        core::hatirlatma_ac(true, today, today);
        QCOMPARE(f.r.calls, QStringList{});
        QCOMPARE(DialogSeam::instance().shown().size(), 1);
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("sqlhata"));
    }

    // Each kind reads the key in its own way. Kind 2 takes 21 as a movement and finds slip 40 in
    // its row, while kind 4 takes 40 as the slip itself and passes 0 for the movement.
    void recordOpenCallback()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firm f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("INSERT INTO carihareket (ID, TIP) VALUES (14, 'N1')"));
        QVERIFY(f.exec("INSERT INTO stokhareket (ID, TIP, DFISNO) VALUES (21, 'D1', 40)"));
        QVERIFY(f.exec("INSERT INTO fatura (ID, ISLEMTIPI) VALUES (1, 11)"));
        f.rights({"N1", "F5"});
        for (const char* key : {"STOKTANIM", "CARITANIM", "DEPOTANIM"})
            f.c.set(QLatin1String(key), QStringLiteral("1"));
        core::Tmdiform window(*f.c.context);
        int refreshed = 0;
        const std::function<void()> refresh = [&refreshed] { ++refreshed; };
        // Kinds 10 and 0 lie just outside the range and must open nothing: eleven pairs give nine
        // calls.
        const QList<QPair<int, int>> kinds{{1, 14}, {2, 21}, {3, 1}, {4, 40}, {5, 8}, {6, 9}, {7, 10}, {8, 11}, {9, 12}, {10, 13}, {0, 13}};
        for (const auto& [kind, key] : kinds)
            window.islemAc(kind, QString::number(key), refresh);
        QCOMPARE(f.r.calls, (QStringList{"cariislem.islemAc 14", "depoarasihareket2.fisAc 40 21 yenile",
                                         "fatura.evrakAc 1 false 0 yenile", "depoarasihareket2.fisAc 40 0 yenile",
                                         "stoktanim.kartAc 8", "caritanim.kartAc 9", "depotanim.kartAc 10",
                                         "siparis.siparisAc 11 true yenile", "caridetay.detayAc 12 1"}));
        f.r.lastRefresh();
        QCOMPARE(refreshed, 1);
    }
};

// The full application object is needed because recordOpenCallback builds the main window.
QTEST_MAIN(TestRecordOpeners)
#include "test_record_openers.moc"
