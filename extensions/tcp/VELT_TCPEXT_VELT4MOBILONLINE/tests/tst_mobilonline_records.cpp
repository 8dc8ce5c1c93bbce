// The dispatcher on both engines with a firm database and a recording peer: control lines,
// unknown terminals and codes, customer positions, one transaction per record, the resend
// guard (also from two connections at once), records sharing the SQLite writer's commit, twenty
// terminals on four leased connections and the ownership check.
#include "kayit_dagitici.h"
#include "kayit_kodlari.h"
#include "plugin_log_reader.h"
#include "recording_peer.h"
#include "sahiplik.h"

#include "frame/eklenti_log.h"
#include "frame/eklenti_tanimi.h"
#include "frame/kayit_hatasi.h"
#include "frame/kayit_satiri.h"
#include "frame/kayit_verisi.h"
#include "text/cp1254.h"

#include "db/connection_provider.h"
#include "db/sqlite_writer.h"
#include "dbupdate/firm_test_database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <vector>

using mobil::komut_isle;

namespace {

// Writes one carihareket row for the record (its customer as CHID) and answers its ID.
qint64 writeMovement(db::Connection& c, const tcpext::KayitSatiri& s)
{
    // The fields count from 1: in "SF;K;0|7|4|A1" the head is field 1, the terminal 7 is field 2,
    // the customer 4 is field 3 and the document number A1 is field 4. A customer that does not
    // read as an integer raises here, before the insert, so the record fails without having
    // written a row.
    tcpext::KayitVerisi v(c);
    v.EkleAlanN(QStringLiteral("CHID"), tcpext::tamsayi_oku(s.alan(3)));
    v.EkleAlanA(QStringLiteral("EVRAKNO"), s.alan(4));
    return v.ekle(QStringLiteral("carihareket"));
}

// Registers a test handler for a code for the life of the object, restoring the built one after.
struct HandlerScope {
    QString code;
    mobil::KayitIsleyici before;
    // The handler found under the code is copied into "before" ahead of the replacement in the
    // body; the other order would save the test's own handler. An empty handler stands for a code
    // that has none. Scopes for one code may nest, since they end in reverse order and each puts
    // back what it found.
    HandlerScope(const QString& c, mobil::KayitIsleyici h) : code(c), before(mobil::isleyiciBul(c))
    {
        mobil::isleyiciKaydet(code, std::move(h));
    }
    ~HandlerScope() { mobil::isleyiciKaydet(code, before); }
};

// A commit group's age for one test, the writer's 10 ms again afterwards.
struct GroupAge {
    // The age is set through a free function, not on one pool, so it has to be put back even when
    // a failed check leaves the test early; the destructor does that. It sets the fixed 10 ms and
    // not the earlier value, so nested ages would not restore the outer one.
    explicit GroupAge(std::chrono::milliseconds age) { db::setCommitGroupAge(age); }
    ~GroupAge() { db::setCommitGroupAge(std::chrono::milliseconds(10)); }
};

} // namespace

// Each test opens its own firm database, adds the terminals and customers it needs, puts a handler
// of its own under a code where it wants one, and passes raw lines to the dispatcher. It then
// judges three things: the replies the peer recorded, the rows left in the tables and the lines
// logged since the last newLogTexts() call. That call hands out the lines gathered so far, so
// tests also make it with the result dropped, to start from an empty list.
class TestMobilOnlineRecords : public LogReadingTest {
    Q_OBJECT

    static qint64 addRow(db::Connection& c, const QString& table, const QStringList& columns, const QVariantList& values)
    {
        // A failed insert prints the database's error and the test goes on with an ID of 0 or
        // less, so a later check fails with the cause already shown above it.
        const qint64 id = c.insert(table, columns, values);
        if (id <= 0)
            qWarning() << c.lastError();
        return id;
    }
    static qint64 count(db::Connection& c, const QString& table)
    {
        // The table name goes into the SQL text as it is, because a name cannot be bound as a
        // parameter; callers pass literals.
        return c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
    }
    // The dispatcher takes lines as Windows-1254 bytes, in which Turkish letters such as Ç and İ
    // are one byte each. Handing over UTF-8 instead would give it other characters than the test
    // wrote.
    static QByteArray bytes(const QString& line) { return text::toCp1254(line); }
    // Gives the line a new peer, so the replies returned belong to this line alone. The connection
    // may be null, which the test for a missing connection uses, and "closed" is filled in just
    // where the caller asks for it.
    static QByteArrayList send(db::Connection* c, const QString& line, bool* closed = nullptr)
    {
        RecordingPeer peer;
        komut_isle(bytes(line), c, &peer);
        if (closed)
            *closed = peer.closed;
        return peer.lines;
    }

private slots:
    void initTestCase()
    {
        // The log reader has to run before the first test, since the tests compare exact lists of
        // logged lines.
        QVERIFY(log_.start());
    }

    void controlLinesAndUnknownRecords_data()
    {
        // The rows are built before a database is open, so <t> and <c> stand for the terminal's
        // and the customer's ID and are filled in by the test once those rows exist.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArrayList>("replies");
        QTest::addColumn<bool>("closed");
        // Control words also pass through the record path when there is a connection: "testconn"
        // is first refused as a record with X!0/ and then gets its own answer. Without a
        // connection the first reply is absent, as missingConnectionFailsTheRecord() shows.
        QTest::newRow("testconn") << "testconn" << QByteArrayList{"X!0/", "Baglanti Acik"} << false;
        QTest::newRow("X") << "X" << QByteArrayList{"X!0/", "Baglanti Sonlandirildi"} << true;
        // The closing line is matched exactly. A lower-case x, or an X behind a blank, is just a
        // record that cannot be read: it gets X!0/ and the peer stays open.
        QTest::newRow("x") << "x" << QByteArrayList{"X!0/"} << false;
        QTest::newRow("blank X") << " X" << QByteArrayList{"X!0/"} << false;
        QTest::newRow("no such terminal") << "SF;K;0|999999|<c>|A1" << QByteArrayList{"X!0/"} << false;
        QTest::newRow("terminal not a number") << "SF;K;0|abc|<c>|A1" << QByteArrayList{"X!0/"} << false;
        QTest::newRow("lower-case code") << "sf;K;0|<t>|<c>|A1" << QByteArrayList{"X!0/"} << false;
        // SS has its handler taken away in the test, so this line names a terminal that exists and
        // is refused for its code alone.
        QTest::newRow("code without handler") << "SS;K;0|<t>|<c>|A1" << QByteArrayList{"X!0/"} << false;
    }
    void controlLinesAndUnknownRecords()
    {
        QFETCH(QString, line);
        QFETCH(QByteArrayList, replies);
        QFETCH(bool, closed);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 t = addRow(c, QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        const qint64 customer = addRow(c, QStringLiteral("chtanim"), {QStringLiteral("CHKOD")}, {QStringLiteral("C1")});
        // SF gets a handler that would write a row if it were called, so the count of 0 further
        // down proves that the refused lines never reached it.
        HandlerScope sf(QStringLiteral("SF"), writeMovement);
        HandlerScope none(QStringLiteral("SS"), {});
        // Done in place and before sending, because the same text is compared with the logged
        // command later. Lines without the marks stay as they are.
        line.replace(QStringLiteral("<t>"), QString::number(t)).replace(QStringLiteral("<c>"), QString::number(customer));
        newLogTexts();
        bool wasClosed = false;
        QCOMPARE(send(&c, line, &wasClosed), replies);
        QCOMPARE(wasClosed, closed);
        QCOMPARE(count(c, QStringLiteral("carihareket")), 0);
        // A refused line logs its command and nothing else; an extra error line would make the
        // lists differ.
        QCOMPARE(newLogTexts(), QStringList{QStringLiteral("KOMUT:") + line});
    }

    void customerPosition()
    {
        // No handler is registered here, so the GPSETK lines run through the built-in one.
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 t = addRow(c, QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        const qint64 a = addRow(c, QStringLiteral("chtanim"), {QStringLiteral("CHKOD")}, {QStringLiteral("A")});
        // Customer B starts with one coordinate set and the other null. A refused line that still
        // wrote one half, or cleared one, would therefore show in either column.
        const qint64 b = addRow(c, QStringLiteral("chtanim"), {QStringLiteral("CHKOD"), QStringLiteral("GPSENLEM")},
                                {QStringLiteral("B"), 5});
        // The argument fills in the terminal at once, so no mark is left in the head and the texts
        // added to it later can use %1 for themselves.
        const QString head = QStringLiteral("GPSETK;K;0|%1|").arg(t);
        // A stored position is answered with the customer's own ID, such as OK!12/ for customer
        // 12.
        QCOMPARE(send(&c, head + QStringLiteral("%1|41000000|29000000").arg(a)), QByteArrayList{"OK!" + QByteArray::number(a) + "/"});
        const db::Dataset row = c.query(QStringLiteral("SELECT GPSENLEM, GPSBOYLAM FROM chtanim WHERE ID=?"), {a});
        QCOMPARE(row.integer(QStringLiteral("GPSENLEM")), 41000000);
        QCOMPARE(row.integer(QStringLiteral("GPSBOYLAM")), 29000000);
        // Customer 0 or not a number: nothing changes.
        for (const QString& customer : {QStringLiteral("0"), QStringLiteral("abc")})
            QCOMPARE(send(&c, head + customer + QStringLiteral("|1|2")), QByteArrayList{"X!0/"});
        // Neither the customer given a position before nor the one never addressed may change when
        // the line names customer 0 or a word: an update without a matching ID must touch no card.
        QCOMPARE(c.scalar(QStringLiteral("SELECT GPSENLEM FROM chtanim WHERE ID=?"), {b}).toLongLong(), 5);
        QCOMPARE(c.scalar(QStringLiteral("SELECT GPSENLEM FROM chtanim WHERE ID=?"), {a}).toLongLong(), 41000000);
        // A coordinate that is no integer (no fix, decimal degrees) is refused: the card keeps
        // its location rather than losing one or both halves of it.
        for (const QString& pair : {QStringLiteral("|"), QStringLiteral("41.05|29.5"), QStringLiteral("41000000|"),
                                    QStringLiteral("|29000000"), QStringLiteral("41000000")})
            QCOMPARE(send(&c, head + QString::number(b) + u'|' + pair), QByteArrayList{"X!0/"});
        // Five bad pairs were sent to B: both halves empty, decimals, the second empty, the first
        // empty, and the second field absent altogether. After all of them the row must still hold
        // 5 and null.
        const db::Dataset kept = c.query(QStringLiteral("SELECT GPSENLEM, GPSBOYLAM FROM chtanim WHERE ID=?"), {b});
        QCOMPARE(kept.integer(QStringLiteral("GPSENLEM")), 5);
        QVERIFY(kept.isNull(QStringLiteral("GPSBOYLAM")));
        // Negative numbers are integers too, so coordinates below zero must pass the same check
        // that refused the pairs above.
        QCOMPARE(send(&c, head + QString::number(b) + QStringLiteral("|-33865000|-70650000")),
                 QByteArrayList{"OK!" + QByteArray::number(b) + "/"});
        // The second coordinate was null until now, so reading it back shows that an accepted line
        // fills both columns.
        QCOMPARE(c.scalar(QStringLiteral("SELECT GPSBOYLAM FROM chtanim WHERE ID=?"), {b}).toLongLong(), -70650000);
    }

    void missingConnectionFailsTheRecord()
    {
        db::Connection closed;
        // A null pointer and a connection that was never opened must behave alike. The cast gives
        // both list entries one type; with a bare nullptr the list's element type could not be
        // deduced.
        for (db::Connection* c : {static_cast<db::Connection*>(nullptr), &closed}) {
            newLogTexts();
            // A record that fails with an error gets no reply at all, unlike a refused one, which
            // gets X!0/. The cause is found in the log instead.
            QCOMPARE(send(c, QStringLiteral("GPSETK;K;0|1|1|2|3")), QByteArrayList{});
            QCOMPARE(newLogTexts(), (QStringList{QStringLiteral("KOMUT:GPSETK;K;0|1|1|2|3"),
                                                 QStringLiteral("HATA:Veritabanı bağlantısı yok")}));
            // The connection test needs no database, so it still answers.
            QCOMPARE(send(c, QStringLiteral("testconn")), QByteArrayList{"Baglanti Acik"});
        }
    }

    void failedRecordLeavesNothing_data()
    {
        // The handler's result 0 cannot be written as 0 here, because 0 already means "raise"; -99
        // takes its place and the test turns it back into 0.
        QTest::addColumn<int>("outcome"); // 0 raises, else the handler's result after its insert
        QTest::addColumn<QByteArrayList>("replies");
        QTest::newRow("raises") << 0 << QByteArrayList{};
        QTest::newRow("nothing done") << -99 << QByteArrayList{"X!0/"};
        QTest::newRow("failed") << -1 << QByteArrayList{"X!0/"};
        // Of the results below 1, -2 has a reply of its own, Z!0/; the rows beside it check that
        // 0, -1 and -3 all give X!0/.
        QTest::newRow("not found") << -2 << QByteArrayList{"Z!0/"};
        QTest::newRow("failed below -2") << -3 << QByteArrayList{"X!0/"};
    }
    void failedRecordLeavesNothing()
    {
        QFETCH(int, outcome);
        QFETCH(QByteArrayList, replies);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 t = addRow(c, QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        HandlerScope sf(QStringLiteral("SF"), [outcome](db::Connection& conn, const tcpext::KayitSatiri& s) -> qint64 {
            // The row is written before the handler raises or reports a failure. The count of 0
            // afterwards thus proves a rollback and not merely that nothing was attempted.
            writeMovement(conn, s);
            if (outcome == 0)
                throw tcpext::KayitHatasi(QStringLiteral("deneme hatası"));
            // Each of these results is below 1 and so must undo the insert, although the handler
            // itself ended normally and the insert succeeded.
            return outcome == -99 ? 0 : outcome;
        });
        const QString line = QStringLiteral("SF;K;0|%1|4|A1").arg(t);
        newLogTexts();
        QCOMPARE(send(&c, line), replies);
        QCOMPARE(count(c, QStringLiteral("carihareket")), 0);
        const QStringList log = newLogTexts();
        // The error line belongs to the raised case alone: a handler that returns a failure code
        // is answered but logs no error of this kind.
        QCOMPARE(log.contains(QStringLiteral("HATA:deneme hatası")), outcome == 0);
        // The connection goes on: the next record is handled, and a field that is no number
        // fails its record the same way.
        QCOMPARE(send(&c, QStringLiteral("testconn")), (QByteArrayList{"X!0/", "Baglanti Acik"}));
        // This scope lies inside the first one for the same code: it saves the failing handler,
        // and as it is destroyed first, the built-in handler comes back last.
        HandlerScope ok(QStringLiteral("SF"), writeMovement);
        QCOMPARE(send(&c, QStringLiteral("SF;K;0|%1|abc|A1").arg(t)), QByteArrayList{});
        QVERIFY(newLogTexts().contains(QStringLiteral("HATA:'abc' geçerli bir tamsayı değil")));
        QCOMPARE(count(c, QStringLiteral("carihareket")), 0);
    }

    void resentLineIsStoredOnce()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 t1 = addRow(c, QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        const qint64 t2 = addRow(c, QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T2")});
        // Declared before the handler that refers to it, so that it outlives the registration.
        bool failNext = false;
        HandlerScope sf(QStringLiteral("SF"), [&failNext](db::Connection& conn, const tcpext::KayitSatiri& s) -> qint64 {
            const qint64 id = writeMovement(conn, s);
            // The exchange clears the flag as it reads it, so one armed failure hits one call and
            // the resend goes through. It comes after the insert, so there is a row to roll back.
            if (std::exchange(failNext, false))
                throw tcpext::KayitHatasi(QStringLiteral("bağlantı koptu"));
            return id;
        });
        const QString line = QStringLiteral("SF;K;0|%1|4|Çİ1");
        // arg() returns a new text and leaves the pattern alone, so the same pattern serves both
        // terminals.
        const QByteArrayList first = send(&c, line.arg(t1));
        QCOMPARE(first.size(), 1);
        QVERIFY(first[0].startsWith("OK!"));
        newLogTexts();
        // The resend must repeat the first reply, ID included, so that a terminal which missed the
        // answer still learns under which ID its record is stored.
        QCOMPARE(send(&c, line.arg(t1)), first);
        QCOMPARE(newLogTexts().last(), QStringLiteral("Tekrar Gönderim: ") + QString::fromLatin1(first[0]));
        QCOMPARE(count(c, QStringLiteral("carihareket")), 1);
        // The same record from another terminal is its own.
        const QByteArrayList other = send(&c, line.arg(t2));
        // The terminal's ID is part of the line, so an otherwise equal record from T2 differs for
        // the guard and gets its own row and ID.
        QVERIFY(other != first && other[0].startsWith("OK!"));
        QCOMPARE(count(c, QStringLiteral("carihareket")), 2);
        // A line that failed once leaves no trace, so its resend is stored.
        failNext = true;
        const QString third = QStringLiteral("SF;K;0|%1|5|B2").arg(t1);
        QCOMPARE(send(&c, third), QByteArrayList{});
        QCOMPARE(count(c, QStringLiteral("carihareket")), 2);
        // The failed attempt was rolled back together with its guard entry. Had that entry stayed,
        // this line would be taken for a resend and the record would be lost.
        const QByteArrayList stored = send(&c, third);
        QVERIFY(stored[0].startsWith("OK!"));
        QCOMPARE(send(&c, third), stored);
        QCOMPARE(count(c, QStringLiteral("carihareket")), 3);
        // Three guard rows for seven SF lines sent: T1's, T2's and the third record's. The failed
        // attempt and the two resends add none.
        QCOMPARE(count(c, QStringLiteral("mobilkayit")), 3);
        // The ID is cut out of the reply: OK!17/ without its first three characters is 17/, and
        // without the last one 17. The guard row must carry that same number as KAYITID.
        const db::Dataset g = c.query(QStringLiteral("SELECT KOD, OZET, KAYITID FROM mobilkayit WHERE KAYITID=?"),
                                      {stored[0].mid(3).chopped(1).toLongLong()});
        QCOMPARE(g.text(QStringLiteral("KOD")), QStringLiteral("SF"));
        QCOMPARE(g.text(QStringLiteral("OZET")).size(), 64);
    }

    // Once the guard table stands, the terminal check and the guard's look-up are one read: a
    // stored line is answered with its ID, and the same line naming a terminal the firm lacks (or
    // no number) is refused, stores nothing and logs only its command.
    void guardedLineOnceTheGuardTableStands_data()
    {
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<bool>("stored");
        QTest::newRow("the terminal that stored it") << "<t>" << true;
        QTest::newRow("no such terminal") << "999999" << false;
        // T1 is the terminal's KOD, which exists; a line names the terminal by its ID, so the code
        // does not count as one.
        QTest::newRow("terminal not a number") << "T1" << false;
    }
    void guardedLineOnceTheGuardTableStands()
    {
        QFETCH(QString, terminal);
        QFETCH(bool, stored);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 t = addRow(c, QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        HandlerScope sf(QStringLiteral("SF"), writeMovement);
        const QString line = QStringLiteral("SF;K;0|%1|4|çay-1");
        // This first record is stored with its guard row, so the line sent next meets a guard
        // table that is already there.
        const QByteArrayList first = send(&c, line.arg(t));
        QVERIFY(first.size() == 1 && first[0].startsWith("OK!"));
        newLogTexts();
        // The replacement changes the fetched text itself. Rows that name a fixed terminal hold no
        // mark and pass unchanged, so their line differs from the stored one in the terminal field
        // alone.
        const QString again = line.arg(terminal.replace(QStringLiteral("<t>"), QString::number(t)));
        QCOMPARE(send(&c, again), stored ? first : QByteArrayList{"X!0/"});
        const QStringList logged = newLogTexts();
        QCOMPARE(logged.first(), QStringLiteral("KOMUT:") + again);
        // An answered resend logs its command and the resend notice, two lines; a refused line
        // logs the command, one.
        QCOMPARE(logged.size(), stored ? 2 : 1);
        QCOMPARE(count(c, QStringLiteral("carihareket")), 1);
        QCOMPARE(count(c, QStringLiteral("mobilkayit")), 1);
    }

    void guardCoversWritingLines_data()
    {
        QTest::addColumn<QString>("head");
        // One call means that the second line was answered by the guard, two that it went to the
        // handler again. For SF the guard holds for K but not for D or S, for ZY it also holds for
        // D, and GPSETK is outside it.
        QTest::addColumn<int>("calls"); // handler calls for the same line sent twice
        QTest::newRow("new document") << "SF;K;0" << 1;
        QTest::newRow("document change") << "SF;D;5" << 2;
        QTest::newRow("document deletion") << "SF;S;5" << 2;
        QTest::newRow("new cash collection") << "N2;K;0" << 1;
        QTest::newRow("visit change") << "ZY;D;5" << 1;
        QTest::newRow("customer position") << "GPSETK;K;0" << 2;
    }
    void guardCoversWritingLines()
    {
        QFETCH(QString, head);
        QFETCH(int, calls);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 t = addRow(c, QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        int seen = 0;
        // The code is the part before the first semicolon, so "GPSETK;K;0" registers the counting
        // handler under GPSETK.
        const QString code = head.section(u';', 0, 0);
        HandlerScope scope(code, [&seen](db::Connection& conn, const tcpext::KayitSatiri& s) -> qint64 {
            ++seen;
            // The row gives the handler a positive result whatever the line's operation is, so the
            // first line counts as stored. After a failure the guard would have nothing to answer
            // with, and the second line would be handled for that reason.
            return writeMovement(conn, s);
        });
        const QString line = head + QStringLiteral("|%1|4|A1").arg(t);
        send(&c, line);
        send(&c, line);
        QCOMPARE(seen, calls);
    }

    // A handler in two steps reads outside the transaction and writes inside it; a field that
    // fails in the read step leaves no row and no reply.
    void readStepRunsBeforeTheTransaction()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 t = addRow(c, QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        // Both flags start at the value the test must not end with, so a step that never ran fails
        // the checks just as a wrong transaction state does.
        bool readInTx = true, writeInTx = false;
        HandlerScope sf(QStringLiteral("SF"),
                        mobil::KayitIsleyici::okuyupYazan([&](db::Connection& conn, const tcpext::KayitSatiri& s) {
                            readInTx = conn.inTransaction();
                            // The number itself is not used; reading it here makes a bad field
                            // fail before any transaction is opened.
                            tcpext::tamsayi_oku(s.alan(3)); // raises for a field that does not read
                            return mobil::KayitYazici([&](db::Connection& w) {
                                writeInTx = w.inTransaction();
                                return writeMovement(w, s);
                            });
                        }));
        // The customer is x, so the read step raises and no write step is ever returned. The good
        // line after it shows that the connection still works.
        QCOMPARE(send(&c, QStringLiteral("SF;K;0|%1|x|A1").arg(t)), QByteArrayList());
        QCOMPARE(count(c, QStringLiteral("carihareket")), 0);
        const QByteArrayList reply = send(&c, QStringLiteral("SF;K;0|%1|4|A1").arg(t));
        QCOMPARE(reply.size(), 1);
        QVERIFY(reply[0].startsWith("OK!"));
        QVERIFY(!readInTx);
        QVERIFY(writeInTx);
        QCOMPARE(count(c, QStringLiteral("carihareket")), 1);
    }

    // The lines a handler logs in its read and write steps follow its record's line in the log,
    // in their order, also when a pool's SQLite writer runs the writes on its own thread.
    void writeStepLinesFollowTheRecordsLine()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 t = addRow(c, QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        HandlerScope sf(QStringLiteral("SF"),
                        mobil::KayitIsleyici::okuyupYazan([](db::Connection&, const tcpext::KayitSatiri& s) {
                            tcpext::eklenti_log(QStringLiteral("Okundu: ") + s.alan(4));
                            // The record is copied into the write step, which may run on the
                            // writer's thread and so should not lean on the argument of a read
                            // step that has already returned.
                            return mobil::KayitYazici([s](db::Connection& w) {
                                tcpext::eklenti_log(QStringLiteral("Yazıldı: ") + s.alan(4));
                                return writeMovement(w, s);
                            });
                        }));
        // The line must go through a pooled connection, because the pool is what brings in the
        // writer thread on SQLite; the test's own connection is used for the final count.
        db::ConnectionProvider pool(tdb->connectionText(), 2, std::chrono::seconds(60));
        const db::ConnectionProvider::Lease l = pool.lease();
        newLogTexts();
        // Two different document numbers, so that the second line is a record of its own and is
        // not answered by the guard.
        for (const char* no : {"Ç1", "Ş2"}) {
            const QString line = QStringLiteral("SF;K;0|%1|4|%2").arg(t).arg(QString::fromUtf8(no));
            const QByteArrayList reply = send(l.connection(), line);
            QCOMPARE(reply.size(), 1);
            QVERIFY(reply[0].startsWith("OK!"));
            const QStringList logged = newLogTexts();
            // Exactly the command, the read line and the write line. A line from the writer's
            // thread that came late would be missing here and turn up in the next round.
            QCOMPARE(logged.size(), 3);
            QVERIFY2(logged[0].startsWith(QStringLiteral("KOMUT:")), qPrintable(logged.join(u'|')));
            QCOMPARE(logged.mid(1), (QStringList{QStringLiteral("Okundu: ") + QString::fromUtf8(no),
                                                 QStringLiteral("Yazıldı: ") + QString::fromUtf8(no)}));
        }
        QCOMPARE(count(c, QStringLiteral("carihareket")), 2);
    }

    // The line is stored by another connection after this one looked it up and before its
    // transaction: the record it writes is undone and the line answered with the stored ID.
    void lineStoredMeanwhileIsAnsweredWithItsId()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 t = addRow(c, QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        db::Connection other;
        QVERIFY2(other.open(tdb->connectionText()), qPrintable(other.lastError()));
        const QByteArray line = bytes(QStringLiteral("SF;K;0|%1|4|A1").arg(t));
        RecordingPeer first;
        // Sending the line from within the handler enters the same handler again. The flag is set
        // before that inner call, so the second entry goes straight to its write step and does not
        // send once more without end.
        bool inner = false;
        int writes = 0;
        HandlerScope sf(QStringLiteral("SF"),
                        mobil::KayitIsleyici::okuyupYazan([&](db::Connection&, const tcpext::KayitSatiri& s) {
                            // The outer record has been looked up and not found, but holds no
                            // transaction yet. The other connection can therefore commit here on
                            // SQLite too, where an open write transaction would have kept it out.
                            if (!std::exchange(inner, true))
                                komut_isle(line, &other, &first); // the other connection stores it now
                            return mobil::KayitYazici([&, s](db::Connection& w) {
                                ++writes;
                                return writeMovement(w, s);
                            });
                        }));
        newLogTexts();
        RecordingPeer late;
        komut_isle(line, &c, &late);
        QCOMPARE(first.lines.size(), 1);
        QVERIFY(first.lines[0].startsWith("OK!"));
        // The late line gets the ID that the other connection stored, not one of a row of its own
        // that was rolled back.
        QCOMPARE(late.lines, first.lines);
        QCOMPARE(newLogTexts().last(), QStringLiteral("Tekrar Gönderim: ") + QString::fromLatin1(first.lines[0]));
        // The inner record accounts for one write. Whether and how often the outer write step ran
        // before it was undone is left open; the row counts below decide.
        QVERIFY(writes >= 1);
        QCOMPARE(count(c, QStringLiteral("carihareket")), 1);
        QCOMPARE(count(c, QStringLiteral("mobilkayit")), 1);
    }

    void sameLineOnTwoConnectionsAtOnce()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 t = addRow(c, QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        // PostgreSQL lets both transactions in at once: each handler waits for the other, so that
        // both looked the line up before either stores it. SQLite lets one writer in at a time, so
        // there the second connection simply follows the first.
        const bool overlap = tdb->engine() == db::Engine::Postgres;
        // Counted by two threads at once, hence atomic.
        std::atomic<int> entered{0};
        HandlerScope sf(QStringLiteral("SF"), [&entered, overlap](db::Connection& conn, const tcpext::KayitSatiri& s) -> qint64 {
            ++entered;
            QElapsedTimer wait;
            wait.start();
            // The limit of 10 seconds keeps the test from hanging if the second handler never
            // comes; the check on the number of entries at the end then reports it.
            while (overlap && entered.load() < 2 && wait.elapsed() < 10000)
                QThread::msleep(5);
            return writeMovement(conn, s);
        });
        const QByteArray line = bytes(QStringLiteral("SF;K;0|%1|4|A1").arg(t));
        // Each thread fills the slot of its own index and the test reads them after both have
        // ended, so no lock is needed.
        QByteArrayList replies[2];
        QString errors[2];
        auto run = [&](int i) {
            db::Connection own;
            if (!own.open(tdb->connectionText())) {
                errors[i] = own.lastError();
                return;
            }
            RecordingPeer peer;
            komut_isle(line, &own, &peer);
            replies[i] = peer.lines;
        };
        std::unique_ptr<QThread> a(QThread::create(run, 0)), b(QThread::create(run, 1));
        a->start();
        b->start();
        QVERIFY(a->wait(60000) && b->wait(60000));
        QVERIFY2(errors[0].isEmpty() && errors[1].isEmpty(), qPrintable(errors[0] + errors[1]));
        QCOMPARE(replies[0].size(), 1);
        QVERIFY(replies[0][0].startsWith("OK!"));
        // Whichever thread was second must repeat the first one's ID, so the two replies are equal
        // whatever the order.
        QCOMPARE(replies[1], replies[0]);
        QCOMPARE(count(c, QStringLiteral("carihareket")), 1);
        QCOMPARE(count(c, QStringLiteral("mobilkayit")), 1);
        // On PostgreSQL both handlers did run and both wrote a movement. With one row left, the
        // loser's was rolled back; had just one handler run, the overlap would not have been
        // tested.
        if (overlap)
            QCOMPARE(entered.load(), 2);
    }

    // Three records whose writes queue for the SQLite writer share its commit: a line the
    // database refuses in the middle is not answered and leaves nothing, the others are stored
    // and answered; a commit that fails answers none of them and stores nothing. Sent again,
    // each record is stored once and a stored one is answered with its ID. On PostgreSQL each
    // record commits on its own.
    void recordsQueuedForTheWriterShareItsCommit_data()
    {
        QTest::addColumn<bool>("commitFails");
        QTest::newRow("a line refused in the middle") << false;
        QTest::newRow("the shared commit fails") << true;
    }
    void recordsQueuedForTheWriterShareItsCommit()
    {
        QFETCH(bool, commitFails);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const bool pg = tdb->engine() == db::Engine::Postgres;
        const qint64 t = addRow(c, QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        // The three records queue before any writes; a loaded machine may take longer than the
        // group's 10 ms between their turns, which would end the group between them.
        const GroupAge longer(std::chrono::seconds(30));
        // B2's movement is refused at once, or writes a row whose missing parent fails the commit.
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE anne (ID integer PRIMARY KEY)")));
        // The deferred reference is checked at commit and not at the insert. A child row naming
        // parent 999, which does not exist, therefore passes its own statement and makes the
        // commit fail.
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE cocuk (ANNEID integer REFERENCES anne (ID) DEFERRABLE INITIALLY DEFERRED)")));
        // In the refusing case the error comes from the insert itself. On SQLite ABORT undoes that
        // one statement and leaves the transaction open, which is what lets the neighbours in the
        // same commit survive.
        const QString action = commitFails ? QStringLiteral("INSERT INTO cocuk (ANNEID) VALUES (999)")
                                           : (pg ? QStringLiteral("RAISE EXCEPTION 'reddedildi'") : QStringLiteral("SELECT RAISE(ABORT, 'reddedildi')"));
        const QString when = QStringLiteral("NEW.EVRAKNO='B2'");
        // The trigger fires for document B2 alone. PostgreSQL needs a function for the trigger to
        // call and takes the condition in brackets, while SQLite holds the action in the trigger's
        // own body.
        QVERIFY2(pg ? c.exec(QStringLiteral("CREATE FUNCTION bozuk() RETURNS trigger AS $$ BEGIN %1; RETURN NEW; END $$ LANGUAGE plpgsql").arg(action))
                          && c.exec(QStringLiteral("CREATE TRIGGER bozuk AFTER INSERT ON carihareket FOR EACH ROW WHEN (%1) EXECUTE FUNCTION bozuk()").arg(when))
                    : c.exec(QStringLiteral("CREATE TRIGGER bozuk AFTER INSERT ON carihareket WHEN %1 BEGIN %2; END").arg(when, action)),
                 qPrintable(c.lastError()));
        HandlerScope sf(QStringLiteral("SF"), writeMovement);
        // Four connections are the least that will do: one for this thread, which holds the
        // writer, and one for each of the three senders.
        db::ConnectionProvider pool(tdb->connectionText(), 4, std::chrono::seconds(60));
        QList<QByteArray> lines;
        for (const char* no : {"B1", "B2", "B3"})
            lines << bytes(QStringLiteral("SF;K;0|%1|4|%2").arg(t).arg(QLatin1String(no)));
        // Each line on a thread and a pooled connection of its own, all queued for the writer
        // this thread holds before any of them writes.
        const auto sendAtOnce = [&](const QList<QByteArray>& sent) {
            // The list has its full size before any thread starts, and each thread assigns the
            // element of its own index; growing it from the threads would move elements under the
            // others.
            QList<QByteArrayList> replies(sent.size());
            const db::ConnectionProvider::Lease own = pool.lease();
            // Kept in a pointer so that it can be let go in the middle of the function, while the
            // lease it was made from stays.
            auto held = std::make_unique<db::WriterLease>(*own.connection());
            // SQLite keeps this setting per connection, so it is set on the writer's connection,
            // the one that commits the group.
            if (!pg)
                held->connection().exec(QStringLiteral("PRAGMA foreign_keys=ON")); // SQLite checks references where asked
            std::vector<std::unique_ptr<QThread>> threads;
            for (int i = 0; i < sent.size(); ++i) {
                // The index is copied because the loop goes on changing it; the rest is taken by
                // reference and lives until the threads are waited for.
                threads.emplace_back(QThread::create([&, i] {
                    const db::ConnectionProvider::Lease l = pool.lease();
                    RecordingPeer peer;
                    komut_isle(sent[i], l.connection(), &peer);
                    replies[i] = peer.lines;
                }));
                threads.back()->start();
            }
            QElapsedTimer wait;
            wait.start();
            // Waits until all the senders stand in the writer's queue, for at most 20 seconds.
            // PostgreSQL has no such queue, so there the loop is left at once.
            while (!pg && db::unitsWaitingForWriter(tdb->connectionText()) < sent.size() && wait.elapsed() < 20000)
                QThread::msleep(2);
            // Must come before the threads are waited for: they need the writer to finish, and
            // holding it any longer would block both sides.
            held.reset();
            for (auto& th : threads)
                th->wait(60000);
            return replies;
        };
        const QList<QByteArrayList> first = sendAtOnce(lines);
        // A failing commit takes the whole group with it on SQLite. On PostgreSQL it takes B2
        // alone, so B1 and B3 are stored in both cases.
        const bool noneStored = commitFails && !pg;
        // Index 1 is B2, which fails on both engines and in both cases, and so is never answered
        // in the first round.
        QCOMPARE(first[1], QByteArrayList());
        for (const int i : {0, 2}) {
            QCOMPARE(first[i].size(), noneStored ? 0 : 1);
            if (!noneStored)
                QVERIFY(first[i][0].startsWith("OK!"));
        }
        QCOMPARE(count(c, QStringLiteral("carihareket")), noneStored ? 0 : 2);
        QCOMPARE(count(c, QStringLiteral("mobilkayit")), noneStored ? 0 : 2);
        QCOMPARE(count(c, QStringLiteral("cocuk")), 0);

        // With the trigger gone B2 can be stored as well. PostgreSQL wants the table named when a
        // trigger is dropped, SQLite does not.
        QVERIFY(c.exec(pg ? QStringLiteral("DROP TRIGGER bozuk ON carihareket") : QStringLiteral("DROP TRIGGER bozuk")));
        const QList<QByteArrayList> again = sendAtOnce(lines);
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(again[i].size(), 1);
            QVERIFY(again[i][0].startsWith("OK!"));
            // A record answered in the first round must come back with the same ID, from the
            // guard. One that was not answered is stored now and gets its first ID.
            if (!first[i].isEmpty())
                QCOMPARE(again[i], first[i]);
        }
        QCOMPARE(count(c, QStringLiteral("carihareket")), 3);
        // Three rows and three different document numbers together mean that none is missing and
        // none is doubled; the row count alone could hide one of each.
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(DISTINCT EVRAKNO) FROM carihareket")).toInt(), 3);
        QCOMPARE(count(c, QStringLiteral("mobilkayit")), 3);
    }

    // Twenty terminal threads share four leased connections, as a TCP server with that cap
    // serves them: every record, one in three sent twice, is stored exactly once, every line is
    // answered, and no more than four connections are ever made or in use at once.
    void twentyTerminalsOnFourConnections()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 t = addRow(c, QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        std::atomic<int> inUse{0}, mostInUse{0};
        HandlerScope sf(QStringLiteral("SF"), [&](db::Connection& conn, const tcpext::KayitSatiri& s) -> qint64 {
            const int now = ++inUse;
            // Raises the maximum without a lock. When another thread gets in between, the failed
            // exchange reloads "seen" and the condition is tested again: with now at 3 and seen at
            // 2, a rival's 4 ends the loop, and the higher value stays.
            for (int seen = mostInUse.load(); now > seen && !mostInUse.compare_exchange_weak(seen, now);) {
            }
            QThread::msleep(1); // holds the connection a moment, so that threads queue for them
            const qint64 id = writeMovement(conn, s);
            --inUse;
            return id;
        });
        constexpr int kThreads = 20, kRecords = 15;
        db::ConnectionProvider provider(tdb->connectionText(), 4, std::chrono::seconds(60));
        // One list for each thread, so that they can note failures without a lock. They are
        // gathered because the checks are made on the main thread, after all have ended.
        QStringList failures[kThreads];
        auto terminal = [&](int n) {
            for (int r = 0; r < kRecords; ++r) {
                // Thread and record number make the document number unique, such as T3-7 for
                // record 7 of thread 3, so two lines are equal just where one is meant as a
                // resend.
                const QByteArray line = bytes(QStringLiteral("SF;K;0|%1|4|T%2-%3").arg(t).arg(n).arg(r));
                // Records 0, 3, 6, 9 and 12 go out twice. Each thread thus sends 20 lines for its
                // 15 records, 400 lines in all for 300 rows.
                for (int send = 0; send < (r % 3 == 0 ? 2 : 1); ++send) {
                    // Leased anew for each line and given back right after it, so a resend may
                    // well arrive on another connection than the first sending. The guard
                    // therefore cannot rest on anything kept with the connection.
                    const db::ConnectionProvider::Lease lease = provider.lease();
                    if (!lease.connection() || !lease.connection()->isOpen()) {
                        failures[n] << QStringLiteral("no connection");
                        continue;
                    }
                    RecordingPeer peer;
                    komut_isle(line, lease.connection(), &peer);
                    // First sendings and resends alike must get exactly one OK reply; anything
                    // else is noted with what came back.
                    if (peer.lines.size() != 1 || !peer.lines[0].startsWith("OK!"))
                        failures[n] << QString::fromLatin1(peer.lines.join('|'));
                }
            }
        };
        std::vector<std::unique_ptr<QThread>> threads;
        for (int n = 0; n < kThreads; ++n) {
            threads.emplace_back(QThread::create(terminal, n));
            threads.back()->start();
        }
        for (auto& th : threads)
            QVERIFY(th->wait(120000));
        for (const QStringList& f : failures)
            QVERIFY2(f.isEmpty(), qPrintable(f.join(u'\n')));
        QVERIFY(provider.pooledConnections() <= 4);
        QVERIFY(mostInUse.load() <= 4);
        // 20 threads with 15 records each make 300 movements, 300 different document numbers and
        // 300 guard rows; the 100 resends add to none of them.
        QCOMPARE(count(c, QStringLiteral("carihareket")), kThreads * kRecords);
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(DISTINCT EVRAKNO) FROM carihareket")).toInt(), kThreads * kRecords);
        QCOMPARE(count(c, QStringLiteral("mobilkayit")), kThreads * kRecords);
    }

    void ownershipCheck_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("row"); // whose row it is: own, other, kind, locked, missing
        QTest::addColumn<QByteArray>("reply");
        // The expected reply is compared as a beginning, since the ID after OK! is not known here;
        // the refusals are given in full.
        QTest::newRow("own invoice") << "fatura" << "own" << QByteArray("OK!");
        QTest::newRow("another terminal's") << "fatura" << "other" << QByteArray("X!0/");
        QTest::newRow("another kind") << "fatura" << "kind" << QByteArray("X!0/");
        QTest::newRow("locked") << "fatura" << "locked" << QByteArray("X!0/");
        QTest::newRow("no such row") << "fatura" << "missing" << QByteArray("X!0/");
        QTest::newRow("own order, no lock column") << "siparis" << "own" << QByteArray("OK!");
        QTest::newRow("another terminal's order") << "siparis" << "other" << QByteArray("X!0/");
    }
    void ownershipCheck()
    {
        QFETCH(QString, table);
        QFETCH(QString, row);
        QFETCH(QByteArray, reply);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 t = addRow(c, QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        const qint64 t2 = addRow(c, QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T2")});
        const bool invoice = table == QStringLiteral("fatura");
        QStringList columns{QStringLiteral("TERMINALID"), QStringLiteral("ACIKLAMA")};
        QVariantList values{row == QStringLiteral("other") ? t2 : t, QStringLiteral("ilk")};
        // The kind and lock columns are filled for invoices alone. The order rows go without them,
        // so the ownership check has to cope with a table that has no lock column.
        if (invoice) {
            columns << QStringLiteral("ISLEMTIPI") << QStringLiteral("KILITLI");
            // The handler asks for kind 2, so a row of kind 1 is the wrong kind. Each case departs
            // from the good row in one value, which ties its refusal to that one rule.
            values << (row == QStringLiteral("kind") ? 1 : 2) << (row == QStringLiteral("locked") ? 1 : 0);
        }
        const qint64 id = addRow(c, table, columns, values);
        // One row is added to the table, so an ID 100 above it belongs to none.
        const qint64 target = row == QStringLiteral("missing") ? id + 100 : id;
        // An empty column name leaves the kind out of the check: orders pass with the owner right,
        // although the handler hands over kind 2 for them too.
        const QString kindColumn = invoice ? QStringLiteral("ISLEMTIPI") : QString();
        HandlerScope sf(QStringLiteral("SF"), [&](db::Connection& conn, const tcpext::KayitSatiri& s) -> qint64 {
            // The record ID comes from the head and the terminal from field 2, so in "SF;D;5|7|4"
            // terminal 7 asks to change row 5. Any answer but Sahibi ends the handler before its
            // update.
            if (mobil::sahiplik_kontrol(conn, table, s.kayitId(), tcpext::tamsayi_oku(s.alan(2)), kindColumn, 2)
                != mobil::Sahiplik::Sahibi)
                return -1;
            return conn.exec(QStringLiteral("UPDATE %1 SET ACIKLAMA='yeni' WHERE ID=?").arg(table), {s.kayitId()})
                ? s.kayitId() : -1;
        });
        newLogTexts();
        const QByteArrayList got = send(&c, QStringLiteral("SF;D;%1|%2|4").arg(target).arg(t));
        QCOMPARE(got.size(), 1);
        QVERIFY2(got[0].startsWith(reply), got[0].constData());
        const bool changed = reply == "OK!";
        // Reads the row that was added and not the one the line named, so in the missing case it
        // shows that the change did not land on a neighbouring row.
        QCOMPARE(c.scalar(QStringLiteral("SELECT ACIKLAMA FROM %1 WHERE ID=?").arg(table), {id}).toString(),
                 changed ? QStringLiteral("yeni") : QStringLiteral("ilk"));
        // The log line is for rows that exist but are refused for owner, kind or lock. A missing
        // row gets the same X!0/ reply without that line.
        const bool refused = !changed && row != QStringLiteral("missing");
        QCOMPARE(newLogTexts().contains(QStringLiteral("Kayıt bu terminale ait değil veya kilitli!")), refused);
    }
};

// Runs the tests with a core application and no GUI. The moc output is included below because the
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestMobilOnlineRecords)
#include "tst_mobilonline_records.moc"
