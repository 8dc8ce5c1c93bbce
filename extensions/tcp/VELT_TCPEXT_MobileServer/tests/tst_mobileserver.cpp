// The terminal synchronisation as the server loads it, on both engines: every command through
// the plug-in's export with a recording peer over a firm database, then one through the server.
#include "plugin_test_support.h"
#include "recording_peer.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"

#include <sqlite3.h>

#include <memory>
#include <utility>

using testing::ProtocolClient;

namespace {

// Names the library to load and the folder under PLG that holds its settings and log. The paths in
// log() and ayarlar() spell the same name out, so a renamed plug-in needs changes there too.
const QString kPlugin = QStringLiteral("VELT_TCPEXT_MobileServer");

// Commands and expected texts are compared as Windows-1254 bytes, in which each Turkish letter
// takes one byte. A UTF-8 literal with such letters would not match.
QByteArray cp(const QString& s) { return text::toCp1254(s); }

// Returns its argument, so B equals A. The value does not matter, only that the function has to
// exist in the session that reads the column.
void identity(sqlite3_context* context, int, sqlite3_value** args) { sqlite3_result_value(context, args[0]); }

// A table with a computed column whose function only the writing session knows: every other
// session fails to read it.
bool addUnreadableSqliteTable(const QString& connectionText)
{
    // The raw SQLite handle needs a file path, so it is taken out of the connection text. The
    // helper is called only when the engine is SQLite.
    const QString file = db::Connection::sqliteFilePath(db::ConnectionText::parse(connectionText));
    sqlite3* h = nullptr;
    // Without SQLITE_OPEN_CREATE a wrong path fails instead of leaving a new empty file. SQLite
    // registers functions per connection, which is what shuts other sessions out, and it accepts
    // only deterministic ones in a generated column.
    bool ok = sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
              && sqlite3_create_function(h, "velt_yalniz_burada", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                         identity, nullptr, nullptr) == SQLITE_OK;
    // VIRTUAL matters: B is computed on each read, so a reader needs the function. A STORED column
    // would keep the value from the insert and could be read by anyone. After a first failure the
    // remaining statements are skipped.
    for (const char* sql : {"CREATE TABLE zbozuk (A integer, B integer GENERATED ALWAYS AS (velt_yalniz_burada(A)) VIRTUAL)",
                            "INSERT INTO zbozuk (A) VALUES (1)"})
        ok = ok && sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    // The handle has to be closed even after a failed open, and closing a null one does nothing.
    // The function goes with it.
    sqlite3_close(h);
    return ok;
}

} // namespace

// The cases share one firm database, one loaded plug-in and one growing log, and Qt Test runs them
// in the order they are declared. initTestCase() fills the tables and loads the plug-in; most
// cases then send a line through run() and check the answer, the tables and the log. The last
// three start a server of their own over the same database. Cases that write to a terminal table
// empty it first or remove their rows, so later row counts hold.
class TestMobileServer : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TestDatabase> tdb;
    // Its folder holds the settings file that ayarlar() writes and the log that log() reads.
    // Servers started by the loopback cases use a folder of their own.
    plugintest::LoadedPlugin plugin;
    // The name every command has to carry: with another one, such as master, the plug-in refuses.
    QString firmDb;
    // The ID the database gave the seeded group row; the expected stream and script lines are
    // built from it.
    qint64 groupId = 0;

    // Plays one command line through the plug-in's export and returns the lines it wrote. A null
    // connection means the shared one, so a call without any connection has to go to the export
    // directly, as withoutConnection() does.
    QByteArrayList run(const QString& line, bool* closed = nullptr, db::Connection* connection = nullptr)
    {
        // Each line from an address of its own: the refused lines of one address are logged
        // only a few a minute, and each case here reads its own refusal's log lines.
        static int sent = 0;
        // A new peer for each call, so the returned lines and the closed flag belong to this
        // command alone.
        RecordingPeer peer;
        peer.from = "10.0." + QByteArray::number(sent / 250) + '.' + QByteArray::number(sent % 250 + 1);
        ++sent;
        const QByteArray bytes = cp(line);
        // The answers are read as soon as this returns, so the command has to have written them by
        // then.
        plugin.command()(bytes.constData(), connection ? connection : &tdb->connection(), &peer);
        if (closed)
            *closed = peer.closed;
        return peer.lines;
    }
    // Reads the whole file afresh, with the lines of all earlier cases in it. A contains()
    // therefore shows only that a line was logged at some time; where an earlier case may have
    // logged the same line, compare counts taken before and after.
    QString log() const { return plugintest::fileText(plugin.folder, QStringLiteral("PLG/VELT_TCPEXT_MobileServer/VELTDirect.LOG")); }
    // The extension's settings file with these [Senkron] lines; empty: none (the defaults).
    void ayarlar(const QStringList& lines)
    {
        const QString path = plugin.folder.path(QStringLiteral("PLG/VELT_TCPEXT_MobileServer/VELT_TCPEXT_MobileServer.ini"));
        // Removed first, so that no key of an earlier call survives and an empty list brings the
        // defaults back.
        QFile::remove(path);
        if (lines.isEmpty())
            return;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        // A failed QVERIFY leaves only this helper. The case is marked as failed but goes on
        // running without the settings.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Senkron]\n" + lines.join(u'\n').toUtf8() + '\n');
    }
    // The name goes into the SQL unquoted, so both engines take FATURA and fatura for the same
    // table. Pass only names written in the tests.
    qint64 count(const QString& table) { return tdb->connection().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong(); }

private slots:
    // Qt Test calls this after every case and every data row, also when a check returned early, so
    // one case's settings do not reach the next.
    void cleanup() { ayarlar({}); }

    void initTestCase()
    {
        VELT_OPEN_FIRM_DATABASE(fresh);
        // Moved into the member so that the database outlives this slot.
        tdb = std::move(fresh);
        db::Connection& c = tdb->connection();
        firmDb = c.databaseName();
        // A table that is in the database but not among the served ones; the name list and the
        // script have to leave it out.
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE mobilkayit (ID bigint)")));
        // Each value tests a conversion: Turkish letters are folded, the comma and the apostrophe
        // are treated differently by stream and script, and day 15 cannot be taken for a month.
        groupId = c.insert(QStringLiteral("grup"),
                           {QStringLiteral("KOD"), QStringLiteral("ISIM"), QStringLiteral("GRUPTIP"), QStringLiteral("AKTIF"),
                            QStringLiteral("KTARIHSAAT")},
                           {QStringLiteral("Çiçek, bahçe"), QStringLiteral("O'Neil"), 3, 1, QDateTime(QDate(2026, 12, 15), QTime(0, 0))});
        QVERIFY(groupId > 0);
        // The password is a text found nowhere else, so servedColumnsKeepSecrets() can search
        // whole answers and the log for it.
        QVERIFY(c.insert(QStringLiteral("chtanim"), {QStringLiteral("CHKOD"), QStringLiteral("VELTWEBKULLANICIADI"), QStringLiteral("VELTWEBPAROLA")},
                         {QStringLiteral("C1"), QStringLiteral("webci"), QStringLiteral("gizli-parola-1")}) > 0);
        QVERIFY(c.insert(QStringLiteral("terminal"), {QStringLiteral("KOD"), QStringLiteral("SIFRE"), QStringLiteral("WSPAROLA")},
                         {QStringLiteral("T1"), QStringLiteral("t1sifre"), QStringLiteral("t1ws")}) > 0);
        // Each of these tables needs a row, since a refused "D" on an empty table would prove
        // nothing. The pairs decay the literals to const char*, so names of different lengths
        // share the one type the list needs.
        for (const auto& [table, column] : {std::pair{"fatura", "FATURANO"}, std::pair{"stokhareket", "EVRAKNO"},
                                            std::pair{"carihareket", "ACIKLAMA"}, std::pair{"notlar", "NOTSTR"},
                                            std::pair{"ayar", "AYAR"}})
            QVERIFY(c.insert(QString::fromLatin1(table), {QString::fromLatin1(column)}, {QStringLiteral("bir")}) > 0);
        // Only the amount is set. The other columns stay unset, to show how they are sent: empty
        // in the stream, 0 in the script.
        QVERIFY(c.insert(QStringLiteral("recetekalem"), {QStringLiteral("MIKTAR")}, {12.5}) > 0);
        QVERIFY2(plugin.load(kPlugin), qPrintable(plugin.library.errorString()));
        QCOMPARE(plugin.text(tcpext::kNameExport), QStringLiteral("VELT Terminal Senkronizasyon Sunucusu"));
        QCOMPARE(plugin.port(), 5618);
    }

    void tableNames()
    {
        bool closed = false;
        const QByteArrayList lines = run(QStringLiteral("VERTABLONAME|") + firmDb, &closed);
        QVERIFY(closed);
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].endsWith("|\xAE"));
        // Cuts the last "|" and the end byte, so the split gives no empty name at the end.
        const QList<QByteArray> names = lines[0].chopped(2).split('|');
        QVERIFY(names.contains("chtanim") && names.contains("grup") && names.contains("recetekalem"));
        QVERIFY(names.contains("terminal") && names.contains("terminalayarkalem"));
        // Only the tables a terminal copies: no documents, movements or settings.
        for (const char* t : {"mobilkayit", "fatura", "stokhareket", "carihareket", "ayar", "log"})
            QVERIFY2(!names.contains(t), t);
        // Any other database of the server is not this firm's: unknown.
        for (const QString& other : {QStringLiteral("master"), QStringLiteral("yok"), QString()}) {
            // A refusal is the single line H100, and the connection is closed after it just as
            // after a list. An empty name is refused like an unknown one.
            QCOMPARE(run(QStringLiteral("VERTABLONAME|") + other, &closed), QByteArrayList{"H100"});
            QVERIFY(closed);
        }
        QVERIFY(log().contains(QStringLiteral(" HATA: Veritabanı tablo adları gönderilemedi.(master)")));
    }

    void tableStream()
    {
        const QByteArrayList lines = run(QStringLiteral("VERTABLODATA|%1|GRUP").arg(firmDb));
        // One row gives five lines: table, columns, types, the row and the end mark. The table was
        // asked for as GRUP and is answered in its stored spelling.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], "TABLOAD|grup\xB5");
        QCOMPARE(lines[1], "KOLON|ID|KOD|ISIM|GRUPTIP|AKTIF|KKULLANICI|KTARIHSAAT|DKULLANICI|DTARIHSAAT|OZELKOD|SM\xB5");
        QCOMPARE(lines[2], "TIP|bigint|nvarchar|nvarchar|int|bit|nvarchar|smalldatetime|nvarchar|smalldatetime|nvarchar|int\xB5");
        // In the stream the comma becomes a period, the apostrophe stays single, a bit is written
        // as True, and a midnight time is sent as the day alone, day first. Unset texts and dates
        // are empty fields.
        QCOMPARE(lines[3], "DATA|" + QByteArray::number(groupId) + "|Cicek. bahce|O'Neil|3|True||15.12.2026||||0\xB5");
        QCOMPARE(lines[4], "\xAE");
        // value(3) gives an empty array when the answer is too short, so a refusal shows as a
        // failed comparison and not as an index out of range.
        QCOMPARE(run(QStringLiteral("VERTABLODATA|%1|recetekalem").arg(firmDb)).value(3), "DATA|1||||12.5\xB5");
        // An empty table: the three header lines and the end.
        const QByteArrayList empty = run(QStringLiteral("VERTABLODATA|%1|recete").arg(firmDb));
        QCOMPARE(empty.size(), 4);
        QVERIFY(empty[2].startsWith("TIP|") && empty[3] == "\xAE");
        // A table or database that is not this firm's writes nothing.
        QCOMPARE(run(QStringLiteral("VERTABLODATA|%1|yok").arg(firmDb)), QByteArrayList{});
        QCOMPARE(run(QStringLiteral("VERTABLODATA|master|grup")), QByteArrayList{});
        QVERIFY(log().contains(QStringLiteral(" HATA: Tablo verileri gönderilemedi.(master-grup)")));
    }

    void databaseScript()
    {
        const QByteArrayList lines = run(QStringLiteral("VERDBDATA|") + firmDb);
        QCOMPARE(lines.last(), "////");
        QVERIFY(lines.contains("delete from grup"));
        // The script writes the same row as SQL: the comma stays, the apostrophe is doubled, the
        // bit is 1, the date is month first, and unset texts and dates become ''.
        QVERIFY(lines.contains("insert into grup VALUES (" + QByteArray::number(groupId)
                               + ",'Cicek, bahce','O''Neil',3,1,'','12.15.2026','','','',0)"));
        QVERIFY(lines.contains("insert into recetekalem VALUES (1,0,0,0,12.5)"));
        QVERIFY(!lines.contains("delete from mobilkayit"));
        QVERIFY(!lines.contains("NOSRVSQLEXEC"));
        QVERIFY(log().contains(QStringLiteral("VERI_ISTEGI_GONDERIMI_OK=") + firmDb));
        // For a database that is not the firm's the failure line comes alone, without the "////"
        // that ends a script.
        QCOMPARE(run(QStringLiteral("VERDBDATA|master")), QByteArrayList{"NOSRVSQLEXEC"});
    }

    // A terminal that leaves while its last table is written got no whole script: the log must
    // not say the script was sent, nor may "////" follow.
    void scriptOfATerminalThatLeftIsNotLoggedAsSent_data()
    {
        // How many lines the peer takes before it counts as gone. With only grup served, and one
        // row in it, the script is a delete, an insert and "////": 1 leaves before the row, 2 just
        // before the end mark.
        QTest::addColumn<int>("lines");
        QTest::newRow("after the delete line") << 1;
        QTest::newRow("after the last insert") << 2;
    }
    void scriptOfATerminalThatLeftIsNotLoggedAsSent()
    {
        QFETCH(int, lines);
        // A peer that leaves by count: once it holds limit lines it reports itself closed and
        // refuses further ones. Refused lines are not kept, so lines holds only what arrived.
        struct LeavingPeer final : tcpext::Peer {
            QByteArrayList lines;
            int limit = 0;
            bool writeLine(const char* bytes) override
            {
                if (isClosed())
                    return false;
                lines << QByteArray(bytes);
                return true;
            }
            void disconnect() override {}
            const char* address() const override { return "10.9.0.1"; }
            bool isClosed() const override { return lines.size() >= limit; }
            long long lineLength() const override { return -1; }
        };
        // Serving grup alone makes it the last table, so both limits fall inside the last table's
        // part of the script.
        ayarlar({QStringLiteral("OkunanTablolar=grup")});
        const QString sent = QStringLiteral("VERI_ISTEGI_GONDERIMI_OK=") + firmDb;
        // databaseScript() has logged the same line for this database, so only the count can show
        // that no new one was added.
        const qsizetype before = log().count(sent);
        LeavingPeer peer;
        peer.limit = lines;
        const QByteArray line = cp(QStringLiteral("VERDBDATA|") + firmDb);
        plugin.command()(line.constData(), &tdb->connection(), &peer);
        QCOMPARE(peer.lines.size(), lines);
        QCOMPARE(peer.lines.first(), "delete from grup");
        QCOMPARE(log().count(sent), before);
    }

    void scriptStoppedByAFailingTable()
    {
        // A database of its own, because the unreadable table, the lock and the changed timeout
        // would disturb the other cases.
        VELT_OPEN_FIRM_DATABASE(own);
        db::Connection& c = own->connection();
        // Declared after own, so it is destroyed, and its session closed, before the database
        // object.
        std::unique_ptr<db::Connection> reader;
        if (c.engine() == db::Engine::Sqlite) {
            QVERIFY(addUnreadableSqliteTable(own->connectionText()));
        } else {
            // A table held locked by another session, for a reader that waits only briefly.
            QVERIFY(c.exec(QStringLiteral("ALTER DATABASE \"%1\" SET lock_timeout = '300ms'").arg(c.databaseName())));
            QVERIFY(c.exec(QStringLiteral("CREATE TABLE zbozuk (A integer)")));
            // PostgreSQL holds a table lock only until its transaction ends. The table is created
            // before this, so that the reader can see it; ACCESS EXCLUSIVE then blocks even a
            // plain SELECT.
            QVERIFY(c.begin());
            QVERIFY(c.exec(QStringLiteral("LOCK TABLE zbozuk IN ACCESS EXCLUSIVE MODE")));
        }
        // chtanim can be read and zbozuk cannot, so the script has already begun when it fails.
        ayarlar({QStringLiteral("OkunanTablolar=chtanim, zbozuk")});
        // Opened only now: a database's lock_timeout applies to sessions that start after it was
        // set. The reader also has to be another session than the one holding the lock, which
        // would not be blocked by it.
        reader = std::make_unique<db::Connection>();
        QVERIFY(reader->open(own->connectionText()));
        const QByteArrayList lines = run(QStringLiteral("VERDBDATA|") + c.databaseName(), nullptr, reader.get());
        // Releases the lock before the checks, any of which may leave the case early.
        if (c.inTransaction())
            c.rollback();
        QVERIFY(lines.size() >= 3);
        // A script that breaks off midway gets the failure line and then still the end mark, so a
        // terminal reading up to "////" does not wait on.
        QCOMPARE(lines.mid(lines.size() - 2), (QByteArrayList{"NOSRVSQLEXEC", "////"}));
        QVERIFY(lines.contains("delete from chtanim"));
        QVERIFY(log().contains(QStringLiteral(" HATA: Veritabanı betiği tamamlanamadı.(") + c.databaseName() + u')'));
        QVERIFY(!log().contains(QStringLiteral("VERI_ISTEGI_GONDERIMI_OK=") + c.databaseName()));
    }

    void insertAndEmpty()
    {
        db::Connection& c = tdb->connection();
        // The values fill the columns after ID in table order: AYARID 5, DEGER and AYAR. "K"
        // answers nothing whether it stored the row or not, so only the table and the log tell
        // which.
        QCOMPARE(run(QStringLiteral("K|%1|terminalayarkalem|5,'Şeker','O''Neil'").arg(firmDb)), QByteArrayList{});
        const db::Dataset row = c.query(QStringLiteral("SELECT AYARID, DEGER, AYAR FROM terminalayarkalem"));
        QCOMPARE(row.recordCount(), 1);
        QCOMPARE(row.integer(QStringLiteral("AYARID")), 5);
        QCOMPARE(row.text(QStringLiteral("DEGER")), QStringLiteral("Seker"));
        QCOMPARE(row.text(QStringLiteral("AYAR")), QStringLiteral("O'Neil"));
        // What does not fit or is no literal list is logged, and nothing is written.
        for (const QString& values : {QStringLiteral("5,'a'"), QStringLiteral("1); DELETE FROM grup; --"), QString(),
                                      QStringLiteral("99999999999999999999,'a','b'")})
            QCOMPARE(run(QStringLiteral("K|%1|terminalayarkalem|").arg(firmDb) + values), QByteArrayList{});
        QCOMPARE(run(QStringLiteral("K|master|terminalayarkalem|6,'a','b'")), QByteArrayList{});
        // Five refused lines, four with unfit values and one for master, have left the first row
        // alone.
        QCOMPARE(count(QStringLiteral("terminalayarkalem")), 1);
        QVERIFY(log().contains(QStringLiteral("HATA:SORGUCALISTIR=insert into master.dbo.terminalayarkalem values(6,'a','b')")));

        // "D" answers E when the table was emptied and H when it was refused; the H cases below
        // leave grup with its row.
        QCOMPARE(run(QStringLiteral("D|%1|terminalayarkalem").arg(firmDb)), QByteArrayList{"E"});
        QCOMPARE(count(QStringLiteral("terminalayarkalem")), 0);
        QCOMPARE(run(QStringLiteral("D|%1|yok").arg(firmDb)), QByteArrayList{"H"});
        QCOMPARE(run(QStringLiteral("D|master|grup")), QByteArrayList{"H"});
        QCOMPARE(count(QStringLiteral("grup")), 1);
    }

    // A visit a terminal reports: its times are stored as dates on both engines, an empty one as
    // none; a time that is not a date is refused and logged (SQLite would keep the text, which
    // no reader takes for a date), and the visits already stored stay.
    void visitTimesStoredAsDates()
    {
        db::Connection& c = tdb->connection();
        QVERIFY(run(QStringLiteral("D|%1|terminalziyaret").arg(firmDb)) == QByteArrayList{"E"});
        const QString line = QStringLiteral("K|%1|terminalziyaret|5,3,'%2','2026-12-15 10:45:00',1,2,'Görüşüldü','','2026-12-15',NULL,NULL");
        QCOMPARE(run(line.arg(firmDb, QStringLiteral("2026-12-15 10:30:00"))), QByteArrayList{});
        // A day-first time, a word, and a month 13 in an otherwise right form.
        for (const QString& wrong : {QStringLiteral("15.12.2026 10:30"), QStringLiteral("dün"), QStringLiteral("2026-13-15")}) {
            QCOMPARE(run(line.arg(firmDb, wrong)), QByteArrayList{});
            QVERIFY2(log().contains(QStringLiteral("HATA:SORGUCALISTIR=insert into %1.dbo.terminalziyaret values(5,3,'%2'")
                                        .arg(firmDb, wrong)),
                     qPrintable(wrong));
        }
        // Only the first visit is stored; each of the three wrong times refused its whole row.
        QCOMPARE(count(QStringLiteral("terminalziyaret")), 1);
        // The month-first form the scripts send to the terminals comes back as the same date.
        const QString ayOnce = QStringLiteral("K|%1|terminalziyaret|6,3,'12.16.2026 09:05:00','12.16.2026 09:15',1,2,'','','12.16.2026',NULL,NULL");
        // Times without seconds and a day without a time are taken too; the latter becomes
        // midnight.
        QCOMPARE(run(ayOnce.arg(firmDb)), QByteArrayList{});
        const db::Dataset ikinci = c.query(QStringLiteral("SELECT BASLANGICZAMAN,SONTARIH FROM terminalziyaret WHERE CHID=6"));
        QCOMPARE(ikinci.dateTime(QStringLiteral("BASLANGICZAMAN")), QDateTime(QDate(2026, 12, 16), QTime(9, 5)));
        QCOMPARE(ikinci.dateTime(QStringLiteral("SONTARIH")), QDateTime(QDate(2026, 12, 16), QTime(0, 0)));
        // Leaves one visit, so that the query below and the fourth line of the stream are about
        // that row.
        QVERIFY(c.exec(QStringLiteral("DELETE FROM terminalziyaret WHERE CHID=6")));
        const db::Dataset r = c.query(QStringLiteral("SELECT BASLANGICZAMAN,BITISZAMAN,ILKTARIH,SONTARIH,SONUCSTR FROM terminalziyaret"));
        QCOMPARE(r.dateTime(QStringLiteral("BASLANGICZAMAN")), QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
        QCOMPARE(r.dateTime(QStringLiteral("BITISZAMAN")), QDateTime(QDate(2026, 12, 15), QTime(10, 45)));
        // The '' sent for this date is stored as NULL, not as an empty text.
        QVERIFY(r.value(QStringLiteral("ILKTARIH")).isNull());
        QCOMPARE(r.dateTime(QStringLiteral("SONTARIH")), QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
        QCOMPARE(r.text(QStringLiteral("SONUCSTR")), QStringLiteral("Gorusuldu"));
        // Sent back to the terminal as stored.
        const QByteArrayList stream = run(QStringLiteral("VERTABLODATA|%1|terminalziyaret").arg(firmDb));
        // 10:30 and 10:45 are sent with their times, the midnight date without one. The search
        // starts after the row's ID, which the database assigns.
        QVERIFY2(stream.value(3).contains("|5|3|15.12.2026 10:30:00|15.12.2026 10:45:00|True|2|Gorusuldu||15.12.2026||\xB5"),
                 stream.value(3).constData());
    }

    // A note the field user typed with the line's separator in it: a "|" inside a quoted text
    // does not end the values, so the visit is stored whole, not refused as a list cut there.
    // A "|" after the values still ends them.
    void insertKeepsASeparatorInsideAText()
    {
        db::Connection& c = tdb->connection();
        QVERIFY(run(QStringLiteral("D|%1|terminalziyaret").arg(firmDb)) == QByteArrayList{"E"});
        const QString line = QStringLiteral("K|%1|terminalziyaret|8,3,'2026-12-15 10:30:00','2026-12-15 10:45:00',1,2,"
                                            "'Dükkân kapalı | yarın uğranacak','','2026-12-15',NULL,NULL");
        QCOMPARE(run(line.arg(firmDb)), QByteArrayList{});
        const db::Dataset r = c.query(QStringLiteral("SELECT SONUCSTR,SONTARIH FROM terminalziyaret WHERE CHID=8"));
        QCOMPARE(r.recordCount(), 1);
        // The letters ü, ı and ğ are folded to u, i and g, while â stays as it is.
        QCOMPARE(r.text(QStringLiteral("SONUCSTR")), QStringLiteral("Dukkân kapali | yarin ugranacak"));
        QCOMPARE(r.dateTime(QStringLiteral("SONTARIH")), QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
        // The bars in 'a|''b''|c' lie between the outer quotes, and a doubled quote does not end
        // the text. The bar before T1 is outside them, so the values end there and T1 is dropped.
        QCOMPARE(run(QStringLiteral("K|%1|terminalziyaret|9,3,NULL,NULL,1,2,'a|''b''|c','',NULL,NULL,NULL|T1").arg(firmDb)),
                 QByteArrayList{});
        QCOMPARE(c.scalar(QStringLiteral("SELECT SONUCSTR FROM terminalziyaret WHERE CHID=9")).toString(), QStringLiteral("a|'b'|c"));
        QVERIFY(run(QStringLiteral("D|%1|terminalziyaret").arg(firmDb)) == QByteArrayList{"E"});
    }

    // Values as a terminal's own server took them for their columns: 'True' and 'False' for a
    // bit, a quoted number for a whole-number column, a fraction for one (cut as that server
    // cuts it). Both engines store the same numbers; before, SQLite kept the texts and the
    // fraction as they came and PostgreSQL refused the visit or rounded the kilometres up. A
    // text that is no number is refused on both.
    void insertTakesValuesAsTheirColumnsHold()
    {
        db::Connection& c = tdb->connection();
        for (const char* t : {"terminalziyaret", "terminalarackm"})
            QVERIFY(run(QStringLiteral("D|%1|%2").arg(firmDb, QString::fromLatin1(t))) == QByteArrayList{"E"});
        // %2 is CHID, by which the rows are told apart; %3 goes to the bit GPSONAY and %4 to the
        // whole number SONUC.
        const QString ziyaret = QStringLiteral("K|%1|terminalziyaret|%2,3,'2026-12-15 10:30:00','2026-12-15 10:45:00',%3,%4,'x','',"
                                               "'2026-12-15',NULL,NULL");
        // 'True' is stored as 1, and the quoted 2 is taken despite its leading blank.
        QCOMPARE(run(ziyaret.arg(firmDb, QStringLiteral("10"), QStringLiteral("'True'"), QStringLiteral("' 2'"))), QByteArrayList{});
        QCOMPARE(run(ziyaret.arg(firmDb, QStringLiteral("11"), QStringLiteral("'false'"), QStringLiteral("3.0"))), QByteArrayList{});
        // 'Belki' is neither true nor false, so visit 12 is refused whole.
        QCOMPARE(run(ziyaret.arg(firmDb, QStringLiteral("12"), QStringLiteral("'Belki'"), QStringLiteral("1"))), QByteArrayList{});
        // 12345.6 is cut to 12345, where rounding would give 12346; the quoted '12350' is stored
        // as a number.
        QCOMPARE(run(QStringLiteral("K|%1|terminalarackm|3,'2026-12-15',12345.6,'12350'").arg(firmDb)), QByteArrayList{});
        QCOMPARE(run(QStringLiteral("K|%1|terminalarackm|3,'2026-12-15','on iki',12").arg(firmDb)), QByteArrayList{});
        QVERIFY(log().contains(QStringLiteral("HATA:SORGUCALISTIR=insert into %1.dbo.terminalarackm values(3,'2026-12-15','on iki',12)")
                                   .arg(firmDb)));
        QVERIFY(log().contains(QStringLiteral("HATA:SORGUCALISTIR=insert into %1.dbo.terminalziyaret values(12,").arg(firmDb)));
        // Sorted, because without ORDER BY neither engine promises an order and the comparison
        // below depends on it.
        const db::Dataset z = c.query(QStringLiteral("SELECT CHID,GPSONAY,SONUC FROM terminalziyaret ORDER BY CHID"));
        QStringList ziyaretler;
        for (db::Dataset r = z; !r.eof(); r.next())
            ziyaretler << r.value(QStringLiteral("CHID")).toString() + u'/' + r.value(QStringLiteral("GPSONAY")).toString() + u'/'
                              + r.value(QStringLiteral("SONUC")).toString();
        QCOMPARE(ziyaretler, (QStringList{QStringLiteral("10/1/2"), QStringLiteral("11/0/3")}));
        const QByteArrayList km = run(QStringLiteral("VERTABLODATA|%1|terminalarackm").arg(firmDb));
        // Three header lines, one row and the end: the line with 'on iki' has stored nothing.
        QCOMPARE(km.size(), 5);
        QVERIFY2(km[3].endsWith("|3|15.12.2026|12345|12350\xB5"), km[3].constData());
        for (const char* t : {"terminalziyaret", "terminalarackm"})
            QVERIFY(run(QStringLiteral("D|%1|%2").arg(firmDb, QString::fromLatin1(t))) == QByteArrayList{"E"});
    }

    void servedColumnsKeepSecrets()
    {
        const QByteArrayList stream = run(QStringLiteral("VERTABLODATA|%1|chtanim").arg(firmDb));
        QVERIFY(stream.size() >= 5);
        // Each split line keeps its leading word, KOLON here and DATA in the rows, so a column's
        // index is also the index of its value.
        const QList<QByteArray> columns = stream[1].chopped(1).split('|');
        const auto holding = [](const QByteArrayList& lines, const QByteArray& part) {
            QByteArrayList out;
            for (const QByteArray& l : lines)
                if (l.contains(part))
                    out << l;
            return out;
        };
        // The bars on both sides match C1 as a whole field, not as part of a longer text.
        const QByteArrayList rows = holding(stream, "|C1|");
        QCOMPARE(rows.size(), 1);
        const QList<QByteArray> values = rows[0].chopped(1).split('|');
        // A secret column keeps its place as an empty field. If it were left out, every value
        // after it would move to the wrong column.
        QCOMPARE(values.size(), columns.size());
        QCOMPARE(values.at(columns.indexOf("VELTWEBPAROLA")), QByteArray());
        QCOMPARE(values.at(columns.indexOf("VELTWEBKULLANICIADI")), QByteArray("webci"));
        // A terminal copies its own passwords.
        const QByteArrayList terminal = run(QStringLiteral("VERTABLODATA|%1|terminal").arg(firmDb));
        const QByteArrayList t1 = holding(terminal, "|T1|");
        QVERIFY(t1.size() == 1 && t1[0].contains("|t1sifre|") && t1[0].contains("|t1ws|"));

        const QByteArrayList scriptLines = run(QStringLiteral("VERDBDATA|") + firmDb);
        const QByteArray script = scriptLines.join('\n');
        // The user name of the same row is in the script, so the password is missing because it
        // was blanked and not because the row was left out.
        QVERIFY(script.contains("'webci'"));
        QVERIFY(!script.contains("gizli-parola-1"));
        QVERIFY(scriptLines.contains("delete from chtanim") && !scriptLines.contains("delete from fatura"));
        QVERIFY(!script.contains("insert into fatura VALUES") && !scriptLines.contains("delete from ayar"));
        QVERIFY(!log().contains(QStringLiteral("t1sifre")) && !log().contains(QStringLiteral("gizli-parola-1")));

        // A setting adds secret columns and names the served tables.
        ayarlar({QStringLiteral("GizliSutunlar=grup.ISIM"), QStringLiteral("OkunanTablolar=grup")});
        const QByteArrayList group = run(QStringLiteral("VERTABLODATA|%1|grup").arg(firmDb));
        QCOMPARE(group.value(3), "DATA|" + QByteArray::number(groupId) + "|Cicek. bahce||3|True||15.12.2026||||0\xB5");
        // The setting replaces the default list instead of adding to it, so chtanim is no longer
        // served.
        QCOMPARE(run(QStringLiteral("VERTABLODATA|%1|chtanim").arg(firmDb)), QByteArrayList{});
        QCOMPARE(run(QStringLiteral("VERTABLONAME|") + firmDb), QByteArrayList{"grup|\xAE"});
    }

    void changesOnlyTheTerminalTables_data()
    {
        QTest::addColumn<QString>("table");
        // FATURA checks that letter case does not get round the protection. notlar is closed by
        // default but not protected, so it is the one table here that the setting opens.
        for (const char* t : {"fatura", "stokhareket", "carihareket", "chtanim", "terminal", "ayar", "notlar", "FATURA"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void changesOnlyTheTerminalTables()
    {
        QFETCH(QString, table);
        const qint64 before = count(table);
        QVERIFY(before > 0);
        // The table name is counted as the terminal wrote it, and earlier rows may have logged it
        // already, hence a count to compare with.
        const qsizetype logged = log().count(QStringLiteral("HATA:DEĞİŞTİRİLEMEYEN TABLO=") + table + QStringLiteral(" [10.0."));
        QCOMPARE(run(QStringLiteral("D|%1|%2").arg(firmDb, table)), QByteArrayList{"H"});
        QCOMPARE(run(QStringLiteral("K|%1|%2|1,'x'").arg(firmDb, table)), QByteArrayList{});
        QCOMPARE(count(table), before);
        // One log line for the refused "D" and one for the refused "K".
        QCOMPARE(log().count(QStringLiteral("HATA:DEĞİŞTİRİLEMEYEN TABLO=") + table + QStringLiteral(" [10.0.")), logged + 2);
        // A setting cannot open a protected table; it can open another one.
        ayarlar({QStringLiteral("DegisenTablolar=") + table + QStringLiteral(", terminalroot")});
        // Only notlar answers E here. That terminalroot answers E in every row shows the setting
        // was in force, so the other refusals come from the protected list.
        QCOMPARE(run(QStringLiteral("D|%1|%2").arg(firmDb, table)), QByteArrayList{table == QStringLiteral("notlar") ? "E" : "H"});
        QCOMPARE(run(QStringLiteral("D|%1|terminalroot").arg(firmDb)), QByteArrayList{"E"});
        QCOMPARE(count(table), table == QStringLiteral("notlar") ? 0 : before);
    }

    void longAndSecretValuesStayOutOfTheLog()
    {
        const qint64 before = QFileInfo(plugin.folder.path(QStringLiteral("PLG/VELT_TCPEXT_MobileServer/VELTDirect.LOG"))).size();
        // A value of 1,048,576 characters, far wider than its column. Its refusal may add less
        // than 1024 bytes to the log, so the statement cannot be logged whole.
        run(QStringLiteral("K|%1|terminalayarkalem|1,'").arg(firmDb) + QString(1 << 20, u'x') + QStringLiteral("'"));
        const qint64 after = QFileInfo(plugin.folder.path(QStringLiteral("PLG/VELT_TCPEXT_MobileServer/VELTDirect.LOG"))).size();
        QVERIFY2(after - before < 1024, qPrintable(QString::number(after - before)));
        // The values of a table with a secret column are not logged.
        ayarlar({QStringLiteral("DegisenTablolar=terminalayarkalem"), QStringLiteral("GizliSutunlar=terminalayarkalem.DEGER")});
        // Two values for three columns, so the line is refused and logged. With DEGER secret, all
        // the values are replaced by ***, not just that one.
        run(QStringLiteral("K|%1|terminalayarkalem|1,'parola-degeri'").arg(firmDb));
        QVERIFY(log().contains(QStringLiteral("HATA:SORGUCALISTIR=insert into %1.dbo.terminalayarkalem values(***)").arg(firmDb)));
        QVERIFY(!log().contains(QStringLiteral("parola-degeri")));
    }

    void smallCommands()
    {
        bool closed = false;
        QCOMPARE(run(QStringLiteral("V"), &closed), QByteArrayList{VELT_SYNC_VERSION_ANSWER});
        QVERIFY(closed);
        QCOMPARE(QByteArray(VELT_SYNC_VERSION_ANSWER).size(), 6);
        QCOMPARE(run(QStringLiteral("H")), QByteArrayList{""});
        // Commands are matched whole and by case: neither DDDx nor a small v gets an answer.
        QCOMPARE(run(QStringLiteral("DDDx")), QByteArrayList{});
        QCOMPARE(run(QStringLiteral("v")), QByteArrayList{});
        const QByteArrayList test = run(QStringLiteral("DDD"));
        // SATIR0 to SATIR1000 are 1001 lines, and "////" is the last one.
        QCOMPARE(test.size(), 1002);
        QCOMPARE(test.first(), "SATIR0");
        QCOMPARE(test[1000], "SATIR1000");
        QCOMPARE(test.last(), "////");
        QCOMPARE(run(QStringLiteral("VERILERIMIALDIM_YES|T1 tamam")), QByteArrayList{});
        QCOMPARE(run(QStringLiteral("VERILERIMIALDIM_NO|T1 eksik")), QByteArrayList{});
        QCOMPARE(run(QStringLiteral("VERDBSCRIPT|T1 betik")), QByteArrayList{});
        // Acknowledgements answer nothing, so the log is their only trace. The text after the bar
        // is kept up to the line's end, and VERDBSCRIPT is logged as a failure like the NO form.
        const QString l = log();
        QVERIFY(l.contains(QStringLiteral(",VERIAL-OK-T1 tamam\r\n")) && l.contains(QStringLiteral(",VERIAL-HATA-T1 eksik\r\n"))
                && l.contains(QStringLiteral(",VERIAL-HATA-T1 betik\r\n")));
    }

    void withoutConnection()
    {
        RecordingPeer peer;
        // Called directly, because run() would put the shared connection in place of the null one.
        plugin.command()(cp(QStringLiteral("VERDBDATA|") + firmDb).constData(), nullptr, &peer);
        QCOMPARE(peer.take(), QByteArrayList{"NOSRVDBCON"});
        plugin.command()(cp(QStringLiteral("VERTABLONAME|") + firmDb).constData(), nullptr, &peer);
        QCOMPARE(peer.take(), QByteArrayList{"H100"});
    }

    void realServerOnLoopback()
    {
        plugintest::RunningServer server;
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        ProtocolClient peer;
        QVERIFY(peer.connectTo(server.port));
        peer.sendRaw(cp(QStringLiteral("VERTABLODATA|%1|grup\r\n").arg(firmDb)));
        QCOMPARE(peer.readRaw(), "TABLOAD|grup\xB5");
        // Skips the columns, the types and the single row, so the next line has to be the end
        // mark.
        for (int i = 0; i < 3; ++i)
            peer.readRaw();
        QCOMPARE(peer.readRaw(), "\xAE");
        // Sent over the same connection: the table stream leaves it open, while the name list
        // closes it.
        peer.sendRaw(cp(QStringLiteral("VERTABLONAME|%1\r\n").arg(firmDb)));
        QVERIFY(peer.readRaw().endsWith("|\xAE"));
        QVERIFY(peer.closedWithin(5000));
    }

    // A card name typed over two lines, or holding the stream's separators, reaches the terminal
    // as one row of the stream and one statement of the script: a line break would end the line
    // there, a "|" add a field, the row-end byte end the row early. A tab is carried as it is.
    void textsWithLineBreaksStayOnTheirLineOnLoopback()
    {
        db::Connection& c = tdb->connection();
        // Inserted through the database, not by "K", so that the raw text is stored and the
        // conversion happens on sending.
        const qint64 id = c.insert(QStringLiteral("stoktanim"), {QStringLiteral("STOKKOD"), QStringLiteral("STOKISIM")},
                                   {QStringLiteral("ÇAY-1"), QStringLiteral("Çay\r\nşeker|5µg\tsüt\nbal\rkek")});
        QVERIFY(id > 0);
        plugintest::RunningServer server;
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        // Sends one command over a new connection and reads until the closing line arrives or a
        // read fails. After a failure it returns what came so far, and the checks on the rows
        // fail.
        const auto linesAfter = [&](const QString& command, const QByteArray& last) {
            ProtocolClient peer;
            QByteArrayList lines;
            if (!peer.connectTo(server.port))
                return lines;
            peer.sendRaw(cp(command + QStringLiteral("\r\n")));
            bool ok = true;
            while (ok && (lines.isEmpty() || lines.last() != last))
                lines << peer.readRaw(5000, &ok);
            return lines;
        };
        // The CR LF pair becomes one blank, and so does a lone LF or CR. The bar becomes ¦ and µ
        // becomes u, since µ is 0xB5 in Windows-1254, the byte that ends a row.
        const QByteArray wanted = cp(QStringLiteral("|CAY-1|Cay seker¦5ug\tsut bal kek|"));
        const QByteArrayList stream = linesAfter(QStringLiteral("VERTABLODATA|%1|stoktanim").arg(firmDb), "\xAE");
        const QList<QByteArray> columns = stream.value(1).chopped(1).split('|');
        QByteArrayList rows;
        for (const QByteArray& l : stream)
            if (l.startsWith("DATA|" + QByteArray::number(id) + '|'))
                rows << l;
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows[0].contains(wanted), rows[0].constData());
        QVERIFY(rows[0].endsWith("\xB5") && rows[0].count('\xB5') == 1);
        QCOMPARE(rows[0].chopped(1).split('|').size(), columns.size());
        // Leaves out the three header lines and the end mark: of 5 lines, mid(3, 1) keeps the one
        // row.
        for (const QByteArray& l : stream.mid(3, stream.size() - 4)) // no piece of a row on a line of its own
            QVERIFY2(l.startsWith("DATA|") && l.endsWith("\xB5"), l.constData());

        const QByteArrayList script = linesAfter(QStringLiteral("VERDBDATA|") + firmDb, "////");
        // In the script the bar and µ have no special meaning and stay; only the line breaks
        // become blanks.
        const QByteArray insert = cp(QStringLiteral("insert into stoktanim VALUES (%1,'CAY-1','Cay seker|5µg\tsut bal kek',").arg(id));
        QByteArrayList statements;
        for (const QByteArray& l : script)
            if (l.startsWith(insert))
                statements << l;
        QCOMPARE(statements.size(), 1);
        QVERIFY(statements[0].endsWith(')'));
        // A statement broken over two lines would show here as a line with another beginning.
        for (const QByteArray& l : script)
            QVERIFY2(l.startsWith("insert into ") || l.startsWith("delete from ") || l == "////", l.constData());
        QVERIFY(c.exec(QStringLiteral("DELETE FROM stoktanim WHERE ID=%1").arg(id)));
    }

    // A value that fills its column is inserted; one character more is refused on both engines
    // alike (SQLite would keep it whole) and the connection goes on.
    void insertWiderThanItsColumnOnLoopback()
    {
        plugintest::RunningServer server;
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        ProtocolClient peer;
        QVERIFY(peer.connectTo(server.port));
        // The phrase has 12 characters, so 22 of them make 264, cut to 255. The second value sent
        // has 256.
        const QString fits = QStringLiteral("Şekerli çay ").repeated(22).left(255); // DEGER is 255 wide
        QVERIFY(run(QStringLiteral("D|%1|terminalayarkalem").arg(firmDb)) == QByteArrayList{"E"});
        for (const QString& value : {fits, fits + u'x'})
            peer.sendRaw(cp(QStringLiteral("K|%1|terminalayarkalem|7,'%2','kısa'\r\n").arg(firmDb, value)));
        // One connection's lines are handled in order, so the answer to "H" shows that both
        // inserts are done before the table is read, and that the refusal did not end the
        // connection.
        peer.sendRaw("H\r\n");
        QCOMPARE(peer.readRaw(), QByteArray()); // "K" answers nothing; "H" one empty line
        const db::Dataset rows = tdb->connection().query(QStringLiteral("SELECT AYARID, DEGER FROM terminalayarkalem"));
        QCOMPARE(rows.recordCount(), 1);
        // Folding replaces letter by letter, so the stored text still has 255 characters.
        QCOMPARE(rows.text(QStringLiteral("DEGER")), QStringLiteral("Sekerli cay ").repeated(22).left(255)); // folded
        // This server writes its log in its own folder, so log() would read the wrong file.
        QVERIFY(plugintest::fileText(server.folder, QStringLiteral("PLG/VELT_TCPEXT_MobileServer/VELTDirect.LOG"))
                    .contains(QStringLiteral("HATA:SORGUCALISTIR=insert into %1.dbo.terminalayarkalem values(7,'").arg(firmDb)));
    }
};

// Provides a QCoreApplication without a GUI, so the tests run where there is no display.
QTEST_GUILESS_MAIN(TestMobileServer)
#include "tst_mobileserver.moc"
