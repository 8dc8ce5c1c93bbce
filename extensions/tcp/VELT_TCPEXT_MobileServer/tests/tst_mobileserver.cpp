// The terminal synchronisation as the server loads it, on both engines: every command through
// the plug-in's export with a recording peer over a firm database, then one through the server.
#include "plugin_test_support.h"
#include "recording_peer.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"

#include <sqlite3.h>

#include <memory>

using testing::ProtocolClient;

namespace {

const QString kPlugin = QStringLiteral("VELT_TCPEXT_MobileServer");

QByteArray cp(const QString& s) { return text::toCp1254(s); }

void identity(sqlite3_context* context, int, sqlite3_value** args) { sqlite3_result_value(context, args[0]); }

// A table with a computed column whose function only the writing session knows: every other
// session fails to read it.
bool addUnreadableSqliteTable(const QString& connectionText)
{
    const QString file = db::Connection::sqliteFilePath(db::ConnectionText::parse(connectionText));
    sqlite3* h = nullptr;
    bool ok = sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
              && sqlite3_create_function(h, "velt_yalniz_burada", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                         identity, nullptr, nullptr) == SQLITE_OK;
    for (const char* sql : {"CREATE TABLE zbozuk (A integer, B integer GENERATED ALWAYS AS (velt_yalniz_burada(A)) VIRTUAL)",
                            "INSERT INTO zbozuk (A) VALUES (1)"})
        ok = ok && sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(h);
    return ok;
}

} // namespace

class TestMobileServer : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TestDatabase> tdb;
    plugintest::LoadedPlugin plugin;
    QString firmDb;
    qint64 groupId = 0;

    QByteArrayList run(const QString& line, bool* closed = nullptr, db::Connection* connection = nullptr)
    {
        RecordingPeer peer;
        const QByteArray bytes = cp(line);
        plugin.command()(bytes.constData(), connection ? connection : &tdb->connection(), &peer);
        if (closed)
            *closed = peer.closed;
        return peer.lines;
    }
    QString log() const { return plugintest::fileText(plugin.folder, QStringLiteral("PLG/VELT_TCPEXT_MobileServer/VELTDirect.LOG")); }
    qint64 count(const QString& table) { return tdb->connection().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong(); }

private slots:
    void initTestCase()
    {
        VELT_OPEN_FIRM_DATABASE(fresh);
        tdb = std::move(fresh);
        db::Connection& c = tdb->connection();
        firmDb = c.databaseName();
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE mobilkayit (ID bigint)")));
        groupId = c.insert(QStringLiteral("grup"),
                           {QStringLiteral("KOD"), QStringLiteral("ISIM"), QStringLiteral("GRUPTIP"), QStringLiteral("AKTIF"),
                            QStringLiteral("KTARIHSAAT")},
                           {QStringLiteral("Çiçek, bahçe"), QStringLiteral("O'Neil"), 3, 1, QDateTime(QDate(2026, 12, 15), QTime(0, 0))});
        QVERIFY(groupId > 0);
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
        const QList<QByteArray> names = lines[0].chopped(2).split('|');
        QVERIFY(names.contains("chtanim") && names.contains("grup") && names.contains("recetekalem"));
        QVERIFY(!names.contains("mobilkayit"));
        // Any other database of the server is not this firm's: unknown.
        for (const QString& other : {QStringLiteral("master"), QStringLiteral("yok"), QString()}) {
            QCOMPARE(run(QStringLiteral("VERTABLONAME|") + other, &closed), QByteArrayList{"H100"});
            QVERIFY(closed);
        }
        QVERIFY(log().contains(QStringLiteral(" HATA: Veritabanı tablo adları gönderilemedi.(master)")));
    }

    void tableStream()
    {
        const QByteArrayList lines = run(QStringLiteral("VERTABLODATA|%1|GRUP").arg(firmDb));
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], "TABLOAD|grup\xB5");
        QCOMPARE(lines[1], "KOLON|ID|KOD|ISIM|GRUPTIP|AKTIF|KKULLANICI|KTARIHSAAT|DKULLANICI|DTARIHSAAT|OZELKOD|SM\xB5");
        QCOMPARE(lines[2], "TIP|bigint|nvarchar|nvarchar|int|bit|nvarchar|smalldatetime|nvarchar|smalldatetime|nvarchar|int\xB5");
        QCOMPARE(lines[3], "DATA|" + QByteArray::number(groupId) + "|Cicek. bahce|O'Neil|3|True||15.12.2026||||0\xB5");
        QCOMPARE(lines[4], "\xAE");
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
        QVERIFY(lines.contains("insert into grup VALUES (" + QByteArray::number(groupId)
                               + ",'Cicek, bahce','O''Neil',3,1,'','12.15.2026','','','',0)"));
        QVERIFY(lines.contains("insert into recetekalem VALUES (1,0,0,0,12.5)"));
        QVERIFY(!lines.contains("delete from mobilkayit"));
        QVERIFY(!lines.contains("NOSRVSQLEXEC"));
        QVERIFY(log().contains(QStringLiteral("VERI_ISTEGI_GONDERIMI_OK=") + firmDb));
        QCOMPARE(run(QStringLiteral("VERDBDATA|master")), QByteArrayList{"NOSRVSQLEXEC"});
    }

    void scriptStoppedByAFailingTable()
    {
        VELT_OPEN_FIRM_DATABASE(own);
        db::Connection& c = own->connection();
        std::unique_ptr<db::Connection> reader;
        if (c.engine() == db::Engine::Sqlite) {
            QVERIFY(addUnreadableSqliteTable(own->connectionText()));
        } else {
            // A table held locked by another session, for a reader that waits only briefly.
            QVERIFY(c.exec(QStringLiteral("ALTER DATABASE \"%1\" SET lock_timeout = '300ms'").arg(c.databaseName())));
            QVERIFY(c.exec(QStringLiteral("CREATE TABLE zbozuk (A integer)")));
            QVERIFY(c.begin());
            QVERIFY(c.exec(QStringLiteral("LOCK TABLE zbozuk IN ACCESS EXCLUSIVE MODE")));
        }
        reader = std::make_unique<db::Connection>();
        QVERIFY(reader->open(own->connectionText()));
        const QByteArrayList lines = run(QStringLiteral("VERDBDATA|") + c.databaseName(), nullptr, reader.get());
        if (c.inTransaction())
            c.rollback();
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines.mid(lines.size() - 2), (QByteArrayList{"NOSRVSQLEXEC", "////"}));
        QVERIFY(lines.contains("delete from chtanim"));
        QVERIFY(log().contains(QStringLiteral(" HATA: Veritabanı betiği tamamlanamadı.(") + c.databaseName() + u')'));
        QVERIFY(!log().contains(QStringLiteral("VERI_ISTEGI_GONDERIMI_OK=") + c.databaseName()));
    }

    void insertAndEmpty()
    {
        db::Connection& c = tdb->connection();
        QCOMPARE(run(QStringLiteral("K|%1|terminalayarkalem|5,'Şeker','O''Neil'").arg(firmDb)), QByteArrayList{});
        const db::Dataset row = c.query(QStringLiteral("SELECT AYARID, DEGER, AYAR FROM terminalayarkalem"));
        QCOMPARE(row.recordCount(), 1);
        QCOMPARE(row.integer(QStringLiteral("AYARID")), 5);
        QCOMPARE(row.text(QStringLiteral("DEGER")), QStringLiteral("Seker"));
        QCOMPARE(row.text(QStringLiteral("AYAR")), QStringLiteral("O'Neil"));
        // What does not fit or is no literal list is logged, and nothing is written.
        for (const QString& values : {QStringLiteral("5,'a'"), QStringLiteral("1); DELETE FROM grup; --"), QString()})
            QCOMPARE(run(QStringLiteral("K|%1|terminalayarkalem|").arg(firmDb) + values), QByteArrayList{});
        QCOMPARE(run(QStringLiteral("K|master|terminalayarkalem|6,'a','b'")), QByteArrayList{});
        QCOMPARE(count(QStringLiteral("terminalayarkalem")), 1);
        QVERIFY(log().contains(QStringLiteral("HATA:SORGUCALISTIR=insert into master.dbo.terminalayarkalem values(6,'a','b')")));

        QCOMPARE(run(QStringLiteral("D|%1|terminalayarkalem").arg(firmDb)), QByteArrayList{"E"});
        QCOMPARE(count(QStringLiteral("terminalayarkalem")), 0);
        QCOMPARE(run(QStringLiteral("D|%1|yok").arg(firmDb)), QByteArrayList{"H"});
        QCOMPARE(run(QStringLiteral("D|master|grup")), QByteArrayList{"H"});
        QCOMPARE(count(QStringLiteral("grup")), 1);
    }

    void smallCommands()
    {
        bool closed = false;
        QCOMPARE(run(QStringLiteral("V"), &closed), QByteArrayList{VELT_SYNC_VERSION_ANSWER});
        QVERIFY(closed);
        QCOMPARE(QByteArray(VELT_SYNC_VERSION_ANSWER).size(), 6);
        QCOMPARE(run(QStringLiteral("H")), QByteArrayList{""});
        QCOMPARE(run(QStringLiteral("DDDx")), QByteArrayList{});
        QCOMPARE(run(QStringLiteral("v")), QByteArrayList{});
        const QByteArrayList test = run(QStringLiteral("DDD"));
        QCOMPARE(test.size(), 1002);
        QCOMPARE(test.first(), "SATIR0");
        QCOMPARE(test[1000], "SATIR1000");
        QCOMPARE(test.last(), "////");
        QCOMPARE(run(QStringLiteral("VERILERIMIALDIM_YES|T1 tamam")), QByteArrayList{});
        QCOMPARE(run(QStringLiteral("VERILERIMIALDIM_NO|T1 eksik")), QByteArrayList{});
        QCOMPARE(run(QStringLiteral("VERDBSCRIPT|T1 betik")), QByteArrayList{});
        const QString l = log();
        QVERIFY(l.contains(QStringLiteral(",VERIAL-OK-T1 tamam\r\n")) && l.contains(QStringLiteral(",VERIAL-HATA-T1 eksik\r\n"))
                && l.contains(QStringLiteral(",VERIAL-HATA-T1 betik\r\n")));
    }

    void withoutConnection()
    {
        RecordingPeer peer;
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
        for (int i = 0; i < 3; ++i)
            peer.readRaw();
        QCOMPARE(peer.readRaw(), "\xAE");
        peer.sendRaw(cp(QStringLiteral("VERTABLONAME|%1\r\n").arg(firmDb)));
        QVERIFY(peer.readRaw().endsWith("|\xAE"));
        QVERIFY(peer.closedWithin(5000));
    }
};

QTEST_GUILESS_MAIN(TestMobileServer)
#include "tst_mobileserver.moc"
