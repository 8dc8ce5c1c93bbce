// The backup window on the run's engine: the proposed name, a backup written twice into one
// file (a name holding "'") that restores with the later rows, cancel, an unreachable database;
// and a firm's backup restored by hand into a new database as the README says (pg_restore of
// the custom archive on PostgreSQL, the file copied into the folder on SQLite).
#include "firm_replies.h"
#include "mainfrm.h"

#include "db/connection.h"
#include "db/connection_text.h"
#include "dbu/velt_dbu.h"
#include "frame/eklenti_tanimi.h"
#include "frame/firma_tablosu.h"
#include "grid/grid_view.h"
#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <atomic>
#include <thread>

using namespace srvtest;

namespace {

// Another program's session that holds the table `kayit` locked, so that a backup cannot read
// it, from when it is made for `holdMs` or until release(): on PostgreSQL an exclusive table
// lock, on SQLite a connection in exclusive locking mode inside a write.
class LockHolder {
public:
    LockHolder(const QString& connectionText, int holdMs)
        : thread_([this, connectionText, holdMs] {
              db::Connection c;
              const bool postgres = db::ConnectionText::parse(connectionText).engine() == db::Engine::Postgres;
              locked_ = c.open(connectionText)
                        && (postgres ? c.exec(QStringLiteral("BEGIN")) && c.exec(QStringLiteral("LOCK TABLE kayit IN ACCESS EXCLUSIVE MODE"))
                                     : c.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"))
                                           && c.exec(QStringLiteral("BEGIN EXCLUSIVE"))
                                           && c.exec(QStringLiteral("INSERT INTO kayit (ID, AD) VALUES (9, 'kilit')")));
              error_ = c.lastError();
              ready_.release();
              release_.tryAcquire(1, holdMs);
              c.exec(QStringLiteral("ROLLBACK"));
              c.close();
          })
    {
        ready_.acquire();
    }
    ~LockHolder()
    {
        release();
        thread_.join();
    }
    bool locked() const { return locked_; }
    QString error() const { return error_; }
    void release()
    {
        if (!released_.exchange(true))
            release_.release();
    }

private:
    QSemaphore ready_, release_;
    std::atomic<bool> locked_{false}, released_{false};
    QString error_; // written before ready_ is released
    std::thread thread_;
};

// The rows of `kayit` in a database restored from `file` beside the test's; -1 when the restore
// or the open fails. The restored database goes again.
int restoredRows(const testsupport::TestDatabase& tdb, const QString& file)
{
    const QString restored = QStringLiteral("geri_") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    db::ConnectionText server = db::ConnectionText::parse(tdb.connectionText());
    server.remove(QStringLiteral("Initial Catalog"));
    if (!VELT_DBU_sql_yedektenyukle(server.toString().toUtf8().constData(), file.toUtf8().constData(),
                                    restored.toUtf8().constData(), "/veri/geri.mdf")) {
        qWarning("%s", VELT_DBU_ver_sonhata());
        return -1;
    }
    int rows = -1;
    {
        db::Connection copy;
        if (copy.open(tdb.connectionTextFor(restored)))
            rows = copy.scalar(QStringLiteral("SELECT COUNT(*) FROM kayit")).toInt();
    }
    db::Connection::dropDatabase(tdb.connectionTextFor(restored));
    return rows;
}

// Runs a PostgreSQL client program against the server of `text` as the README's commands do;
// the password goes in PGPASSWORD. Empty when it succeeded, else its output.
QString runPostgresTool(const QString& program, const db::ConnectionText& text, QStringList args)
{
    const QString source = text.value(QStringLiteral("Data Source"));
    args.prepend(text.value(QStringLiteral("User ID")));
    args.prepend(QStringLiteral("-U"));
    args.prepend(source.section(u':', 1, 1).isEmpty() ? QStringLiteral("5432") : source.section(u':', 1, 1));
    args.prepend(QStringLiteral("-p"));
    args.prepend(source.section(u':', 0, 0));
    args.prepend(QStringLiteral("-h"));
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), text.value(QStringLiteral("Password")));
    tool.setProcessEnvironment(env);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, args);
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return program + QStringLiteral(": ") + QString::fromLocal8Bit(tool.readAll()) + tool.errorString();
    return {};
}

} // namespace

class TstSrvextDbbackup : public QObject {
    Q_OBJECT

    void fill(dbbackup::Tmainfrm& w)
    {
        srvframe::firmalariDoldur(w.firmalar, srvframe::komut(QStringLiteral("FIRMALISTESIVER")));
        w.tabloyuGoster();
    }
    void chooseFile(int result, const QString& file)
    {
        ui::DialogSeam::instance().queueResult(result, file, {}, QStringLiteral("dosyakaydet"));
    }

private slots:
    void init() { resetSeam(); }

    void backupTwiceThenRestore()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE kayit (ID integer, AD varchar(20))")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO kayit (ID, AD) VALUES (1, 'bir')")));
        serveFirms({firmOn(tdb->connectionText(), c.databaseName(), QStringLiteral("Fir'ma A.Ş."))});
        dbbackup::Tmainfrm w;
        fill(w);
        QCOMPARE(w.onerilenDosya(), QStringLiteral("VELTYedek-Fir'ma A.Ş.-2026.bck"));
        screenshot(&w, QStringLiteral("dbbackup_mainfrm"));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("yedek 'firma'.bck"));
        chooseFile(1, file);
        w.btn_yedekle->click();
        QCOMPARE(ui::DialogSeam::instance().shown().first().caption, QStringLiteral("VELTTicari Yedekleme Modülü"));
        QCOMPARE(ui::DialogSeam::instance().shown().first().text, w.onerilenDosya());
        QVERIFY(c.exec(QStringLiteral("INSERT INTO kayit (ID, AD) VALUES (2, 'iki')")));
        chooseFile(1, file);
        w.btn_yedekle->click();
        QCOMPARE(shown(QStringLiteral("bilgi")), (QStringList{QStringLiteral("Yedekleme Tamamlandı"), QStringLiteral("Yedekleme Tamamlandı")}));
        QVERIFY(shown(QStringLiteral("hata")).isEmpty());

        QCOMPARE(restoredRows(*tdb, file), 2);
    }

    // The proposed file lies in the folder the dialog opens, whatever the firm's name holds: a
    // "/" made it a path into a folder that is not there. Accepted as proposed, the backup is made.
    void proposedFileIsInTheChosenFolder_data()
    {
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("slash") << QStringLiteral("Yılmaz/Kaya Ltd. Şti.") << QStringLiteral("VELTYedek-Yılmaz-Kaya Ltd. Şti.-2026.bck");
        QTest::newRow("two slashes") << QStringLiteral("Gıda/İnşaat/Ünlü") << QStringLiteral("VELTYedek-Gıda-İnşaat-Ünlü-2026.bck");
        QTest::newRow("none") << QStringLiteral("Çağ A.Ş.") << QStringLiteral("VELTYedek-Çağ A.Ş.-2026.bck");
    }
    void proposedFileIsInTheChosenFolder()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE kayit (ID integer, AD varchar(20))")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO kayit (ID, AD) VALUES (1, 'bir')")));
        QFETCH(QString, firm);
        serveFirms({firmOn(tdb->connectionText(), c.databaseName(), firm)});
        dbbackup::Tmainfrm w;
        fill(w);
        QTEST(w.onerilenDosya(), "proposed");
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(w.onerilenDosya()); // the dialog's folder and name, accepted
        chooseFile(1, file);
        w.btn_yedekle->click();
        QCOMPARE(shown(QStringLiteral("hata")), QStringList{});
        QCOMPARE(shown(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yedekleme Tamamlandı")});
        QCOMPARE(QFileInfo(file).dir().path(), dir.path());
        QCOMPARE(restoredRows(*tdb, file), 1);
    }

    // The README's restore of a firm backup into a new database, by hand: createdb and pg_restore
    // of the custom archive (no owner or rights of the old server, one transaction, stop at the
    // first error), or on SQLite the backup file copied into the firm folder under the new name.
    void restoreByHandIntoANewDatabase()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QVERIFY(c.exec(QStringLiteral("INSERT INTO chtanim (CHKOD, CHUNVAN) VALUES (?, ?)"),
                       {QStringLiteral("120.01"), QStringLiteral("çay ocağı ltd.")}));
        serveFirms({firmOn(tdb->connectionText(), c.databaseName(), QStringLiteral("Çay A.Ş."))});
        dbbackup::Tmainfrm w;
        fill(w);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("VELTYedek-Çay A.Ş.-2026.bck"));
        chooseFile(1, file);
        w.btn_yedekle->click();
        QCOMPARE(shown(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yedekleme Tamamlandı")});

        const QString restored = QStringLiteral("geri_") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        const db::ConnectionText text = db::ConnectionText::parse(tdb->connectionText());
        if (tdb->engine() == db::Engine::Postgres) {
            QCOMPARE(runPostgresTool(QStringLiteral("createdb"), text, {restored}), QString());
            QCOMPARE(runPostgresTool(QStringLiteral("pg_restore"), text,
                                     {QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"),
                                      QStringLiteral("--single-transaction"), QStringLiteral("--exit-on-error"),
                                      QStringLiteral("-d"), restored, file}),
                     QString());
        } else {
            const QString folder = text.value(QStringLiteral("Data Source")).mid(int(qstrlen("sqlite:")));
            QVERIFY(QFile::copy(file, QDir(folder).filePath(restored + QStringLiteral(".sqlite"))));
        }
        {
            db::Connection copy;
            QVERIFY2(copy.open(tdb->connectionTextFor(restored)), qPrintable(copy.lastError()));
            QCOMPARE(copy.scalar(QStringLiteral("SELECT CHUNVAN FROM chtanim WHERE CHKOD = ?"), {QStringLiteral("120.01")})
                         .toString(),
                     QStringLiteral("çay ocağı ltd."));
            QVERIFY(copy.insert("chtanim", {"CHKOD", "CHUNVAN"}, {QStringLiteral("120.02"), QStringLiteral("ikinci")}) > 0);
        }
        db::Connection::dropDatabase(tdb->connectionTextFor(restored));
    }

    void cancelAndUnreachable()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        serveFirms({firmOn(tdb->connectionText(), QStringLiteral("olmayan_veritabani"))});
        dbbackup::Tmainfrm w;
        fill(w);
        QTemporaryDir dir;
        chooseFile(0, dir.filePath(QStringLiteral("iptal.bck")));
        w.btn_yedekle->click();
        QCOMPARE(ui::DialogSeam::instance().shown().size(), 1); // the dialog alone
        chooseFile(1, dir.filePath(QStringLiteral("yok.bck")));
        w.btn_yedekle->click();
        const QStringList failed = shown(QStringLiteral("hata"));
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed.first().startsWith(QStringLiteral("Veritabanı Hatası, Yedek Alınamadı.(ERR:")), qPrintable(failed.first()));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("yok.bck"))));
    }

    // The backup waits for a locked table as long as its own time-out allows (360000 seconds),
    // not the library's 30 seconds. Scaled down here: a time-out shorter than the lock is held
    // ends the backup with the time-out message and no file; the longer one outlasts the lock
    // and the backup holds the table's rows.
    void backupWaitsItsOwnTimeOut_data()
    {
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<bool>("lockOutlastsIt");
        QTest::newRow("a time-out shorter than the lock") << 300 << true;
        QTest::newRow("the backup's longer time-out") << 120000 << false;
    }
    void backupWaitsItsOwnTimeOut()
    {
        QCOMPARE(dbbackup::Tmainfrm::kYedeklemeZamanAsimi, std::chrono::seconds(360000));
        QCOMPARE(dbbackup::Tmainfrm().zamanAsimi, std::chrono::milliseconds(std::chrono::seconds(360000)));
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE kayit (ID integer, AD varchar(20))")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO kayit (ID, AD) VALUES (1, 'bir')")));
        serveFirms({firmOn(tdb->connectionText(), c.databaseName())});
        dbbackup::Tmainfrm w;
        fill(w);
        QFETCH(int, timeoutMs);
        QFETCH(bool, lockOutlastsIt);
        w.zamanAsimi = std::chrono::milliseconds(timeoutMs);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("kilitli.bck"));
        // A SQLite file in WAL mode is locked whole only while no other connection has it open.
        c.close();
        // The shorter case keeps the lock until the backup has given up; the longer one frees it
        // while the backup waits.
        LockHolder holder(tdb->connectionTextFor(c.databaseName()), lockOutlastsIt ? 600000 : 700);
        QVERIFY2(holder.locked(), qPrintable(holder.error()));
        chooseFile(1, file);
        w.btn_yedekle->click();
        if (lockOutlastsIt) {
            holder.release();
            QCOMPARE(shown(QStringLiteral("hata")),
                     QStringList{QStringLiteral("Veritabanı Hatası, Yedek Alınamadı.(ERR:")
                                 + db::Connection::timeoutMessage(std::chrono::milliseconds(timeoutMs)) + u')'});
            QVERIFY(!QFile::exists(file));
            return;
        }
        QVERIFY(shown(QStringLiteral("hata")).isEmpty());
        QCOMPARE(shown(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yedekleme Tamamlandı")});
        QCOMPARE(restoredRows(*tdb, file), 1); // the holder's row never was
    }

    void proposedFolderIsCreated()
    {
        QTemporaryDir home;
        const QByteArray before = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const QString folder = dbbackup::yedekKlasoru();
        qputenv("HOME", before);
        QCOMPARE(folder, home.filePath(QStringLiteral("VELTTicari/VELTYedek")));
        QVERIFY(QFileInfo(folder).isDir());
    }
};

QTEST_MAIN(TstSrvextDbbackup)
#include "tst_srvext_dbbackup.moc"
