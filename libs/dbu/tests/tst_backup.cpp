// Backup and restore through the exports on the run's engine: a restore into a new database
// gives equal rows, a restore over a changed database brings it back, names and paths with
// quotes and spaces work, and failures leave no file and no database behind.
#include "dbu/velt_dbu.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "testsupport/disk_full.h"
#include "testsupport/test_database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using db::Connection;

namespace {

const QStringList kTables{QStringLiteral("stok"), QStringLiteral("chtanim")};

bool createTables(Connection& c)
{
    const db::Dialect& d = c.dialect();
    const QString id = d.identityColumn(QStringLiteral("ID"));
    return c.exec(QStringLiteral("CREATE TABLE stok (%1, KOD %2, FIYAT numeric(18,2), TARIH %3)")
                      .arg(id, d.columnType(QStringLiteral("nvarchar(20)")), d.columnType(QStringLiteral("datetime"))))
           && c.exec(QStringLiteral("CREATE TABLE chtanim (%1, UNVAN %2)").arg(id, d.columnType(QStringLiteral("nvarchar(50)"))))
           && c.exec(QStringLiteral("INSERT INTO stok (KOD, FIYAT, TARIH) VALUES ('A''1', 12.5, '2024-03-07 09:05:03')"))
           && c.exec(QStringLiteral("INSERT INTO stok (KOD, FIYAT, TARIH) VALUES ('Şİ ğü', -3.25, NULL)"))
           && c.exec(QStringLiteral("INSERT INTO chtanim (UNVAN) VALUES ('O''Neil; Ltd')"));
}

// Row count and a checksum of every row's texts, in key order.
QString tableSummary(Connection& c, const QString& table)
{
    const db::Dataset rows = c.query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY ID"));
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const db::Dataset::Row& r : rows.allRows())
        for (const QVariant& v : r)
            hash.addData((db::Dataset::toText(v) + u'|').toUtf8());
    return QString::number(rows.recordCount()) + u':' + QString::fromLatin1(hash.result().toHex());
}

QStringList summaries(Connection& c)
{
    QStringList s;
    for (const QString& t : kTables)
        s << tableSummary(c, t);
    return s;
}

QByteArray utf8(const QString& s) { return s.toUtf8(); }

QString databaseOf(const testsupport::TestDatabase& tdb)
{
    return db::ConnectionText::parse(tdb.connectionText()).database();
}

// A server text without a database, as callers pass it with the database apart.
QByteArray serverText(const testsupport::TestDatabase& tdb)
{
    db::ConnectionText t = db::ConnectionText::parse(tdb.connectionText());
    t.remove(QStringLiteral("Initial Catalog"));
    return utf8(t.toString());
}

bool backupTo(const testsupport::TestDatabase& tdb, const QString& file)
{
    return VELT_DBU_sql_yedekal(serverText(tdb).constData(), utf8(databaseOf(tdb)).constData(), utf8(file).constData());
}

// Restores the file over the test database itself.
bool restoreOver(const testsupport::TestDatabase& tdb, const QString& file)
{
    return VELT_DBU_sql_yedektenyukle(serverText(tdb).constData(), utf8(file).constData(),
                                      utf8(databaseOf(tdb)).constData(), "");
}

// The restore of `file` over the test database fails with a message, and the database keeps
// the rows summed up in `before`.
void restoreRefused(const testsupport::TestDatabase& tdb, const QString& file, const QStringList& before)
{
    QVERIFY(!restoreOver(tdb, file));
    QVERIFY(!QString::fromUtf8(VELT_DBU_ver_sonhata()).isEmpty());
    Connection again;
    QVERIFY(again.open(tdb.connectionText()));
    QCOMPARE(summaries(again), before);
}

} // namespace

class TestBackup : public QObject {
    Q_OBJECT
private slots:
    void init() { VELT_DBU_hatamesajlistesi_sifirla(); }
    void backupThenRestoreIntoNewDatabase();
    void restoreOverChangedDatabase();
    void restoreMissingDatabaseWithoutDataPath();
    void unwritableBackupPath();
    void fullDiskKeepsTheLastBackup();
    void fullDiskRestoreKeepsTheDatabase();
    void corruptBackupFile();
    void backupCutInItsRows();
    void restoreRefusedByTheDatabase();
    void restoreWhosePsqlEndsAtOnce();
    void emptyBackupFile_data();
    void emptyBackupFile();
    void relativePathLikeAnOption();
    void databaseFileItself_data();
    void databaseFileItself();
    void firmRoleRestoresItsOwnDatabase();
};

void TestBackup::backupThenRestoreIntoNewDatabase()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    QVERIFY(createTables(tdb->connection()));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("yedek 'firma' 1.bak"));
    QVERIFY2(backupTo(*tdb, file),
             VELT_DBU_ver_sonhata());
    QVERIFY(QFile::exists(file));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no part file left

    const QString restored = databaseOf(*tdb) + QStringLiteral(" geri 'yüklenen'");
    const QString restoredText = tdb->connectionTextFor(restored);
    Connection::dropDatabase(restoredText);
    QVERIFY2(VELT_DBU_sql_yedektenyukle(serverText(*tdb).constData(), utf8(file).constData(), utf8(restored).constData(),
                                        "/veri/yeni.mdf"),
             VELT_DBU_ver_sonhata());
    Connection copy;
    QVERIFY2(copy.open(restoredText), qPrintable(copy.lastError()));
    QCOMPARE(summaries(copy), summaries(tdb->connection()));
    // The copy is a working database: its identity goes on past the restored keys.
    QVERIFY(copy.insert(QStringLiteral("stok"), {QStringLiteral("KOD")}, {QStringLiteral("yeni")}) > 2);
    copy.close();
    QVERIFY(Connection::dropDatabase(restoredText));
}

void TestBackup::restoreOverChangedDatabase()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY(createTables(c));
    const QStringList before = summaries(c);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tam.bak"));
    QVERIFY(QFile(file).open(QIODevice::WriteOnly)); // an older backup there is replaced
    QVERIFY(backupTo(*tdb, file));

    QVERIFY(c.exec(QStringLiteral("DELETE FROM stok WHERE ID = 1")));
    QVERIFY(c.exec(QStringLiteral("UPDATE chtanim SET UNVAN = 'değişti'")));
    // A table, with its identity, and a view made after the backup are no part of the restored database.
    const db::Dialect& d = c.dialect();
    QVERIFY(c.exec(QStringLiteral("CREATE TABLE sonradan (%1, ACIKLAMA %2)")
                       .arg(d.identityColumn(QStringLiteral("ID")), d.columnType(QStringLiteral("nvarchar(20)")))));
    QVERIFY(c.exec(QStringLiteral("INSERT INTO sonradan (ACIKLAMA) VALUES ('yedekten sonra')")));
    QVERIFY(c.exec(QStringLiteral("CREATE VIEW sonradan_stok AS SELECT s.KOD, y.ACIKLAMA FROM stok s, sonradan y")));
    QVERIFY(summaries(c) != before);
    if (c.engine() == db::Engine::Postgres)
        c.close(); // the restore replaces tables that an open session could hold locks on
    QVERIFY2(restoreOver(*tdb, file),
             VELT_DBU_ver_sonhata());
    Connection again;
    QVERIFY(again.open(tdb->connectionText()));
    QCOMPARE(summaries(again), before);
    QVERIFY(!again.tableExists(QStringLiteral("sonradan")));
    db::Dataset view;
    QVERIFY(!again.query(QStringLiteral("SELECT * FROM sonradan_stok"), view));
}

void TestBackup::restoreMissingDatabaseWithoutDataPath()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    QVERIFY(createTables(tdb->connection()));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("y.bak"));
    QVERIFY(backupTo(*tdb, file));
    const QString missing = databaseOf(*tdb) + QStringLiteral("_yok");
    QVERIFY(!VELT_DBU_sql_yedektenyukle(serverText(*tdb).constData(), utf8(file).constData(), utf8(missing).constData(), ""));
    QVERIFY(QString::fromUtf8(VELT_DBU_ver_sonhata()).contains(missing));
    QVERIFY(!Connection::databaseExists(tdb->connectionTextFor(missing)));
}

void TestBackup::unwritableBackupPath()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    QVERIFY(createTables(tdb->connection()));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("yok klasör/y.bak"));
    QVERIFY(!backupTo(*tdb, file));
    QVERIFY(QString::fromUtf8(VELT_DBU_ver_sonhata()).startsWith(QStringLiteral("Yedek dosyası yazılamıyor")));
    QVERIFY(!QFile::exists(file));
    // A database that does not exist: no file, not even a partial one.
    const QString other = dir.filePath(QStringLiteral("b.bak"));
    QVERIFY(!VELT_DBU_sql_yedekal(serverText(*tdb).constData(), "olmayan_veritabani", utf8(other).constData()));
    QVERIFY(!QString::fromUtf8(VELT_DBU_ver_sonhata()).isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

// A backup that runs out of disk says so and leaves the last good backup of that name as it
// was, with no part of the new one beside it; that backup still restores.
void TestBackup::fullDiskKeepsTheLastBackup()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY(createTables(c));
    const QStringList before = summaries(c);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("VELTYedek-Şişe Çay'cı-2026.bck"));
    QVERIFY(backupTo(*tdb, file));
    const auto digest = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : QByteArray();
    };
    const QByteArray good = digest();
    QVERIFY(!good.isEmpty());
    QVERIFY(c.begin());
    for (int i = 0; i < 3000; ++i)
        QVERIFY(c.exec(QStringLiteral("INSERT INTO chtanim (UNVAN) VALUES (?)"),
                       {QUuid::createUuid().toString() + QStringLiteral(" ğüşiöç")}));
    QVERIFY(c.commit());

    bool written = true;
    {
        testsupport::FileSizeLimit full(64 * 1024); // the tool the backup runs inherits it
        QVERIFY(full.active());
        written = backupTo(*tdb, file);
    }
    QVERIFY(!written);
    QVERIFY(!QString::fromUtf8(VELT_DBU_ver_sonhata()).isEmpty());
    QCOMPARE(digest(), good);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(file).fileName()});
    QVERIFY(restoreOver(*tdb, file));
    Connection again;
    QVERIFY(again.open(tdb->connectionText()));
    QCOMPARE(summaries(again), before);
}

// A restore that runs out of disk half-way says so and leaves the firm's database as it was;
// with room again the same backup restores whole.
void TestBackup::fullDiskRestoreKeepsTheDatabase()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    if (c.engine() != db::Engine::Sqlite)
        QSKIP("the database server writes the restored rows, and its disk cannot be filled from here");
    QVERIFY(createTables(c));
    QVERIFY(c.begin());
    for (int i = 0; i < 3000; ++i)
        QVERIFY(c.exec(QStringLiteral("INSERT INTO chtanim (UNVAN) VALUES (?)"), {QUuid::createUuid().toString()}));
    QVERIFY(c.commit());
    const QStringList backedUp = summaries(c);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("büyük.bck"));
    QVERIFY(backupTo(*tdb, file));
    QVERIFY(c.exec(QStringLiteral("DELETE FROM chtanim WHERE ID > 1")));
    QVERIFY(c.exec(QStringLiteral("UPDATE stok SET FIYAT = 12345678.90 WHERE ID = 1")));
    const QStringList live = summaries(c);

    bool restored = true;
    {
        testsupport::FileSizeLimit full(64 * 1024);
        QVERIFY(full.active());
        restored = restoreOver(*tdb, file);
    }
    QVERIFY(!restored);
    QVERIFY(!QString::fromUtf8(VELT_DBU_ver_sonhata()).isEmpty());
    QCOMPARE(summaries(c), live);
    QVERIFY2(restoreOver(*tdb, file), VELT_DBU_ver_sonhata());
    QCOMPARE(summaries(c), backedUp);
}

void TestBackup::corruptBackupFile()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY(createTables(c));
    const QStringList before = summaries(c);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bozuk.bak"));
    QVERIFY(backupTo(*tdb, file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const QByteArray whole = f.readAll();
    f.resize(0);
    f.write(whole.left(whole.size() / 3));
    f.write(QByteArray(512, '\x5a'));
    f.close();
    // A table made after the backup stays too: the restore that breaks half-way is undone whole.
    QVERIFY(c.exec(QStringLiteral("CREATE TABLE sonradan (ACIKLAMA %1)").arg(c.dialect().columnType(QStringLiteral("nvarchar(20)")))));
    if (c.engine() == db::Engine::Postgres)
        c.close();
    restoreRefused(*tdb, file, before);
    Connection again;
    QVERIFY(again.open(tdb->connectionText()));
    QVERIFY(again.tableExists(QStringLiteral("sonradan")));
}

// A backup cut short in the rows of its largest table still shows a whole list of contents;
// the restore then breaks half-way through the rows and is undone whole: the database keeps
// its rows and the table made after the backup.
void TestBackup::backupCutInItsRows()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY(createTables(c));
    QVERIFY(c.exec(QStringLiteral("CREATE TABLE hareket (ACIKLAMA %1)").arg(c.dialect().columnType(QStringLiteral("nvarchar(40)")))));
    {
        db::Transaction t(c);
        for (int i = 0; i < 20000; ++i)
            QVERIFY(c.exec(QStringLiteral("INSERT INTO hareket (ACIKLAMA) VALUES (?)"),
                           {QStringLiteral("Satır %1 çğıöşü %2").arg(i).arg(i * 7919 % 10007)}));
        QVERIFY(t.commit());
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("yarim.bak"));
    QVERIFY(backupTo(*tdb, file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.resize(f.size() * 2 / 3));
    f.close();
    QVERIFY(c.exec(QStringLiteral("DELETE FROM stok WHERE ID = 1")));
    QVERIFY(c.exec(QStringLiteral("CREATE TABLE sonradan (ACIKLAMA %1)").arg(c.dialect().columnType(QStringLiteral("nvarchar(20)")))));
    const QStringList before = summaries(c);
    if (c.engine() == db::Engine::Postgres)
        c.close();
    restoreRefused(*tdb, file, before);
    Connection again;
    QVERIFY(again.open(tdb->connectionText()));
    QVERIFY(again.tableExists(QStringLiteral("sonradan")));
    QCOMPARE(again.scalar(QStringLiteral("SELECT COUNT(*) FROM hareket")).toInt(), 20000);
}

// The database refuses a statement of the restore half-way (a type has taken a restored table's
// name): the restore fails with the server's message and is undone whole, the drops of the
// tables the backup does not hold with it.
void TestBackup::restoreRefusedByTheDatabase()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    if (c.engine() != db::Engine::Postgres)
        QSKIP("SQLite has no types of its own");
    QVERIFY(createTables(c));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("y.bak"));
    QVERIFY(backupTo(*tdb, file));
    QVERIFY(c.exec(QStringLiteral("DROP TABLE stok")));
    QVERIFY(c.exec(QStringLiteral("CREATE TYPE stok AS (KOD varchar(20))")));
    QVERIFY(c.exec(QStringLiteral("CREATE TABLE sonradan (ACIKLAMA varchar(20))")));
    const QString chtanim = tableSummary(c, QStringLiteral("chtanim"));
    c.close();
    QVERIFY(!restoreOver(*tdb, file));
    QVERIFY2(QString::fromUtf8(VELT_DBU_ver_sonhata()).contains(QStringLiteral("stok")), VELT_DBU_ver_sonhata());
    Connection again;
    QVERIFY(again.open(tdb->connectionText()));
    QVERIFY(again.tableExists(QStringLiteral("sonradan")));
    QVERIFY(!again.tableExists(QStringLiteral("stok")));
    QCOMPARE(tableSummary(again, QStringLiteral("chtanim")), chtanim);
}

// psql ends at once (it could not reach the database) while pg_restore writes the script: the
// restore ends, fails with psql's message and leaves the database as it was, the table made
// after the backup with it.
void TestBackup::restoreWhosePsqlEndsAtOnce()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    if (c.engine() != db::Engine::Postgres)
        QSKIP("SQLite is restored without the server's tools");
    const QString pgRestore = QStandardPaths::findExecutable(QStringLiteral("pg_restore"));
    if (pgRestore.isEmpty())
        QSKIP("pg_restore is not on the path");
    QVERIFY(createTables(c));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("y.bak"));
    QVERIFY(backupTo(*tdb, file));
    QVERIFY(c.exec(QStringLiteral("CREATE TABLE sonradan (ACIKLAMA varchar(20))")));
    const QStringList before = summaries(c);
    c.close();
    // The tools' folder: the real pg_restore, and a psql that stops before reading a line.
    const QString tools = dir.filePath(QStringLiteral("araclar"));
    QVERIFY(QDir().mkpath(tools));
    QVERIFY(QFile::link(pgRestore, tools + QStringLiteral("/pg_restore")));
    QFile psql(tools + QStringLiteral("/psql"));
    QVERIFY(psql.open(QIODevice::WriteOnly));
    psql.write("#!/bin/sh\necho 'psql: error: connection to server failed' >&2\nexit 2\n");
    psql.close();
    QVERIFY(psql.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools) + ':' + path);
    const bool restored = restoreOver(*tdb, file);
    qputenv("PATH", path);
    QVERIFY(!restored);
    QVERIFY2(QString::fromUtf8(VELT_DBU_ver_sonhata()).contains(QStringLiteral("connection to server failed")),
             VELT_DBU_ver_sonhata());
    Connection again;
    QVERIFY(again.open(tdb->connectionText()));
    QCOMPARE(summaries(again), before);
    QVERIFY(again.tableExists(QStringLiteral("sonradan")));
}

// A backup file without a table (empty, or a database of nothing) is refused and the database
// keeps its rows.
void TestBackup::emptyBackupFile_data()
{
    QTest::addColumn<bool>("database");
    QTest::newRow("empty file") << false;
    QTest::newRow("database without tables") << true;
}

void TestBackup::emptyBackupFile()
{
    QFETCH(bool, database);
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY(createTables(c));
    const QStringList before = summaries(c);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bos.bak"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    if (database) { // a database file, only its header written
        const QString text = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=bos").arg(dir.path());
        Connection empty;
        QVERIFY(Connection::createDatabase(text) && empty.open(text));
        QVERIFY(empty.exec(QStringLiteral("PRAGMA user_version = 7")));
        empty.close();
        QVERIFY(QFile::remove(file) && QFile::rename(dir.filePath(QStringLiteral("bos.sqlite")), file));
        QVERIFY(QFileInfo(file).size() > 0);
    }
    if (c.engine() == db::Engine::Postgres)
        c.close();
    restoreRefused(*tdb, file, before);
}

// A backup file named by a relative path that begins with "-" is a file, not options of the
// restore tool (which would read another database name, or the backup from its input).
void TestBackup::relativePathLikeAnOption()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY(createTables(c));
    const QStringList before = summaries(c);
    QTemporaryDir dir;
    const QString name = QStringLiteral("-dyedek.bak");
    QVERIFY(backupTo(*tdb, dir.filePath(name)));
    QVERIFY(c.exec(QStringLiteral("DELETE FROM stok")));
    if (c.engine() == db::Engine::Postgres)
        c.close();
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const bool restored = restoreOver(*tdb, name);
    QDir::setCurrent(previous);
    QVERIFY2(restored, VELT_DBU_ver_sonhata());
    Connection again;
    QVERIFY(again.open(tdb->connectionText()));
    QCOMPARE(summaries(again), before);
}

// The database's own file chosen as the backup (or as the file to restore from) is refused:
// a "backup" that is the live file is no copy at all, and writing over it under the open
// connections would break it. The database keeps its rows and its file.
void TestBackup::databaseFileItself_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("backup into it") << false;
    QTest::newRow("restore from it") << true;
}

void TestBackup::databaseFileItself()
{
    QFETCH(bool, restore);
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    if (c.engine() != db::Engine::Sqlite)
        QSKIP("a PostgreSQL database has no file of its own here");
    QVERIFY(createTables(c));
    const QStringList before = summaries(c);
    QString error;
    const QString file = Connection::sqliteFilePath(db::ConnectionText::parse(tdb->connectionText()), &error);
    QVERIFY2(!file.isEmpty(), qPrintable(error));
    const QFileInfo info(file);
    const QDateTime modified = info.lastModified();
    const qint64 changed = QFileInfo(file).fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch();
    const bool done = restore ? restoreOver(*tdb, file) : backupTo(*tdb, file);
    QVERIFY(!done);
    QVERIFY2(QString::fromUtf8(VELT_DBU_ver_sonhata()).contains(QStringLiteral("veritabanının kendi dosyası")),
             VELT_DBU_ver_sonhata());
    QCOMPARE(QFileInfo(file).fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch(), changed);
    QCOMPARE(QFileInfo(file).lastModified(), modified);
    QCOMPARE(QDir(info.path()).entryList({QStringLiteral(".*.sqlite.*")}, QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(summaries(c), before);
    Connection again;
    QVERIFY(again.open(tdb->connectionText()));
    QCOMPARE(summaries(again), before);
}

// A firm's own role, which owns its database but may not connect to the server's maintenance
// database (the new-database extension closes that to every role), backs up and restores its
// database with the firm card's user.
void TestBackup::firmRoleRestoresItsOwnDatabase()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& admin = tdb->connection();
    if (admin.engine() != db::Engine::Postgres)
        QSKIP("SQLite has no roles");
    const QString database = databaseOf(*tdb) + QStringLiteral("_rol");
    const QString role = QStringLiteral("velt_yedek_rolu");
    const QString password = QStringLiteral("Gizli;Şifre=1");
    Connection::dropDatabase(tdb->connectionTextFor(database));
    admin.exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
    QVERIFY2(admin.exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD %2").arg(role, db::quote(password))),
             qPrintable(admin.lastError()));
    const QString name = db::quoteIdentifier(database);
    QVERIFY(admin.exec(QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(name, role)));
    QVERIFY(admin.exec(QStringLiteral("REVOKE ALL ON DATABASE %1 FROM PUBLIC").arg(name)));
    QVERIFY(admin.exec(QStringLiteral("GRANT CONNECT, TEMPORARY ON DATABASE %1 TO %2").arg(name, role)));
    // The maintenance database closed to PUBLIC as the new-database extension leaves it; the
    // superuser of the test server still reaches it.
    QVERIFY(admin.exec(QStringLiteral("REVOKE CONNECT, TEMPORARY ON DATABASE postgres FROM PUBLIC")));
    db::ConnectionText server = db::ConnectionText::parse(tdb->connectionText());
    server.remove(QStringLiteral("Initial Catalog"));
    server.setValue(QStringLiteral("User ID"), role);
    server.setValue(QStringLiteral("Password"), password);
    db::ConnectionText own = server;
    own.setValue(QStringLiteral("Initial Catalog"), database);
    QStringList before;
    {
        Connection firm;
        QVERIFY2(firm.open(own.toString()), qPrintable(firm.lastError()));
        QVERIFY(createTables(firm));
        before = summaries(firm);
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("firma.bck"));
    const QByteArray serverText = utf8(server.toString());
    QVERIFY2(VELT_DBU_sql_yedekal(serverText.constData(), utf8(database).constData(), utf8(file).constData()),
             VELT_DBU_ver_sonhata());
    {
        Connection firm;
        QVERIFY(firm.open(own.toString()));
        QVERIFY(firm.exec(QStringLiteral("DELETE FROM stok")));
    }
    const bool restored = VELT_DBU_sql_yedektenyukle(serverText.constData(), utf8(file).constData(),
                                                     utf8(database).constData(), "");
    const QString message = QString::fromUtf8(VELT_DBU_ver_sonhata());
    QStringList after;
    {
        Connection firm;
        QVERIFY(firm.open(own.toString()));
        after = summaries(firm);
    }
    QVERIFY(Connection::dropDatabase(tdb->connectionTextFor(database)));
    QVERIFY(admin.exec(QStringLiteral("DROP ROLE %1").arg(role)));
    QVERIFY2(restored, qPrintable(message));
    QCOMPARE(after, before);
}

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
