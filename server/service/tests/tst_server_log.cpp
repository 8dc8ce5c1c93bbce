// The daily log: line format, one file per date across midnight, Windows-1254 bytes, and no
// lost or interleaved lines when many threads log at once.
#include "server_log.h"
#include "text/cp1254.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using server::ServerLog;

// Drives a ServerLog in a temporary folder and reads its files back from disk to compare whole
// lines. Most tests create the LOG folder first, set a fixed or movable clock, log, and then look
// at the file of that day. The files are read while the log is still open, except where its end is
// the thing tested, so a line has to reach the file without waiting for the log to be closed. The
// cap tests also count lines that were left out.
class TestServerLog : public QObject {
    Q_OBJECT

    static QStringList linesOf(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened gives an empty list, so a missing log shows up as a failed
        // comparison in the caller.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Each line ends in CR LF, so the split leaves an empty part after the last one; skipping
        // it makes the size the number of lines.
        return text::fromCp1254(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

private slots:
    void linesAcrossMidnightGoToTwoFiles()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("LOG"));
        ServerLog log(dir.path());
        QDateTime now(QDate(2011, 12, 31), QTime(23, 59, 59));
        // The clock captures now by reference, so assigning to now later moves the log's time
        // without setting a new clock.
        log.setClock([&] { return now; });
        log.log(QStringLiteral("Servis Başlatıldı"), QStringLiteral("Service"), QStringLiteral("SC1"));
        now = QDateTime(QDate(2012, 1, 1), QTime(0, 0, 1));
        log.log(QStringLiteral("Yeni TCP Bağlantısı [10.0.0.1]"), QStringLiteral("VELTServer"), QStringLiteral("LD1"));

        const QString first = dir.filePath(QStringLiteral("LOG/VELTServerSVC_20111231.LOG"));
        const QString second = dir.filePath(QStringLiteral("LOG/VELTServerSVC_20120101.LOG"));
        // The arguments are message, source, code, but the line holds them the other way round
        // after the time: 20111231235959, SC1, Service, then the message.
        QCOMPARE(linesOf(first), QStringList{QStringLiteral("20111231235959|SC1|Service|Servis Başlatıldı")});
        QCOMPARE(linesOf(second),
                 QStringList{QStringLiteral("20120101000001|LD1|VELTServer|Yeni TCP Bağlantısı [10.0.0.1]")});
        QFile raw(first);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // Read raw because linesOf would already have decoded the text. In Windows-1254 ş is the
        // single byte FE and ı is FD; UTF-8 would need two bytes for each.
        QVERIFY(raw.readAll().contains("Ba\xFElat\xFDld\xFD")); // Windows-1254 bytes
        QCOMPARE(log.fileFor(now), second);
    }

    void afternoonHoursUseTheTwentyFourHourClock()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("LOG"));
        ServerLog log(dir.path());
        // 15:07:09 has to come out as 150709; a twelve-hour format would give 030709. The
        // single-digit month, day, minute and second also show the zero padding.
        log.setClock([] { return QDateTime(QDate(2011, 3, 4), QTime(15, 7, 9)); });
        log.log(QStringLiteral("m"), QStringLiteral("s"), QStringLiteral("c"));
        QCOMPARE(linesOf(dir.filePath(QStringLiteral("LOG/VELTServerSVC_20110304.LOG"))),
                 QStringList{QStringLiteral("20110304150709|c|s|m")});
    }

    void aMessageCannotStartALineOfItsOwn()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("LOG"));
        ServerLog log(dir.path());
        // The text after the line break has the shape of a genuine record, so writing it unchanged
        // would add a second, forged entry to the log.
        log.log(QStringLiteral("a\r\n20110101000000|SC1|Service|sahte"), QStringLiteral("SVCPrompt"), QStringLiteral("CMD"));
        QCOMPARE(linesOf(log.fileFor(QDateTime::currentDateTime())).size(), 1);
    }

    // The file stays open between lines; one moved or deleted away (log rotation) is not written
    // on, the next line starts a new file at the day's path.
    void aMovedOrDeletedFileIsStartedAfresh()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("LOG"));
        ServerLog log(dir.path());
        log.setClock([] { return QDateTime(QDate(2011, 3, 4), QTime(10, 0, 0)); });
        const QString path = dir.filePath(QStringLiteral("LOG/VELTServerSVC_20110304.LOG"));
        const QString moved = dir.filePath(QStringLiteral("LOG/eski.LOG"));
        log.log(QStringLiteral("bir"), QStringLiteral("s"), QStringLiteral("c"));
        log.log(QStringLiteral("iki"), QStringLiteral("s"), QStringLiteral("c"));
        // Where an open file follows its rename, a log that kept writing to its handle would put
        // the third line into eski.LOG. The two comparisons below tell the cases apart.
        QVERIFY(QFile::rename(path, moved));
        log.log(QStringLiteral("üç"), QStringLiteral("s"), QStringLiteral("c"));
        // The list needs its own parentheses: the preprocessor does not treat braces as grouping,
        // and the comma between the entries would split the macro's arguments.
        QCOMPARE(linesOf(moved), (QStringList{QStringLiteral("20110304100000|c|s|bir"), QStringLiteral("20110304100000|c|s|iki")}));
        QCOMPARE(linesOf(path), QStringList{QStringLiteral("20110304100000|c|s|üç")});
        QVERIFY(QFile::remove(path));
        log.log(QStringLiteral("dört"), QStringLiteral("s"), QStringLiteral("c"));
        QCOMPARE(linesOf(path), QStringList{QStringLiteral("20110304100000|c|s|dört")});
    }

    // A run of 32 hexadecimal digits or more is a session token wherever it stands; a shorter
    // run, or one broken by any other character, is kept as it came.
    void tokensAreMaskedWhereverTheyStand_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("logged");
        // Exactly 32 digits, with both upper and lower case letters, so that the rows can step
        // around the limit by cutting or joining it.
        const QString t32 = QStringLiteral("0123456789abcdef0123456789ABCDEF");
        QTest::newRow("31 digits kept") << t32.left(31) << t32.left(31);
        QTest::newRow("32 digits") << t32 << QStringLiteral("***");
        QTest::newRow("a longer run is one mask") << t32 + t32 + QStringLiteral("12") << QStringLiteral("***");
        QTest::newRow("inside a text") << QStringLiteral("Oturum ") + t32 + QStringLiteral(" açıldı")
                                       << QStringLiteral("Oturum *** açıldı");
        QTest::newRow("two tokens") << t32 + u'|' + t32 << QStringLiteral("***|***");
        // Forty digits in total, but the g splits them into two runs of 20, and neither reaches
        // 32.
        QTest::newRow("broken by a letter") << t32.left(20) + u'g' + t32.left(20) << t32.left(20) + u'g' + t32.left(20);
        // The 16 digits before the ğ stay, while the full run after it is masked: the letter ends
        // one run and the next is counted from zero.
        QTest::newRow("broken by a Turkish letter") << t32.left(16) + u'ğ' + t32 << t32.left(16) + QStringLiteral("ğ***");
        QTest::newRow("a record's amounts") << QStringLiteral("SF;K;0|12|12|B12-3|1æ18æ1.234,50æADET")
                                            << QStringLiteral("SF;K;0|12|12|B12-3|1æ18æ1.234,50æADET");
    }
    void tokensAreMaskedWhereverTheyStand()
    {
        QFETCH(QString, message);
        QFETCH(QString, logged);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("LOG"));
        ServerLog log(dir.path());
        log.setClock([] { return QDateTime(QDate(2011, 3, 4), QTime(10, 0, 0)); });
        log.log(message, QStringLiteral("TCP"), QStringLiteral("OK"));
        QCOMPARE(linesOf(dir.filePath(QStringLiteral("LOG/VELTServerSVC_20110304.LOG"))),
                 QStringList{QStringLiteral("20110304100000|OK|TCP|") + logged});
    }

    void missingFolderLosesTheLineWithoutError()
    {
        QTemporaryDir dir;
        // Neither the folder nor a LOG folder inside it exists, and the check below expects that
        // logging has not created the file.
        ServerLog log(dir.filePath(QStringLiteral("nowhere")));
        log.log(QStringLiteral("m"), QStringLiteral("s"), QStringLiteral("c")); // must not throw or crash
        QVERIFY(!QFile::exists(log.fileFor(QDateTime::currentDateTime())));
    }

    // Past the day's cap the file says so once, keeps the service's own lines and the counts of
    // the lines left out (at most once a minute), and the next day starts afresh.
    void aDayPastItsCapKeepsOnlyItsSummaryLines()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("LOG"));
        ServerLog log(dir.path());
        QDateTime now(QDate(2026, 3, 4), QTime(10, 0, 0));
        log.setClock([&] { return now; });
        log.setDayCap(1000);
        // 90 characters, one byte each in Windows-1254. With 14 for the time, 3 each for code and
        // source, 3 bars and CR LF, a line is 115 bytes. Eight lines make 920, so the ninth is
        // still written and brings the file to 1035; the other 91 of the hundred are left out.
        const QString junk = QStringLiteral("çöp satır ") + QString(80, u'x');
        for (int i = 0; i < 100; ++i)
            log.log(junk, QStringLiteral("TCP"), QStringLiteral("RED"));
        log.logKept(QStringLiteral("Servis Durduruldu"), QStringLiteral("VELTServer"), QStringLiteral("SC2"));
        // More than a minute later, the next refused line may bring out the count. It includes
        // itself: 91 + 1 = 92.
        now = now.addSecs(61);
        log.log(junk, QStringLiteral("TCP"), QStringLiteral("RED"));
        log.log(junk, QStringLiteral("TCP"), QStringLiteral("RED")); // within the minute: counted only

        const QStringList lines = linesOf(log.fileFor(now));
        QCOMPARE(lines.filter(QStringLiteral("|RED|")).size(), 9); // 9 lines of 115 bytes pass 1000
        QCOMPARE(lines.filter(QStringLiteral("sınırını aştı")).size(), 1);
        QCOMPARE(lines.filter(QStringLiteral("|SC2|VELTServer|Servis Durduruldu")).size(), 1);
        QCOMPARE(lines.filter(QStringLiteral("|LOG|Service|Günlük boyut sınırı aşıldı: 92 satır yazılmadı")).size(), 1);
        // 9 ordinary lines, 1 notice that the cap was passed, 1 kept line and 1 count.
        QCOMPARE(lines.size(), 12);

        // The line counted in the day's last minute is told in that day's file when the next
        // day begins, and the lines left out before a stop are told as the log ends.
        const QString firstDay = log.fileFor(now);
        // The path of the first day is taken before the clock moves, since fileFor answers for the
        // date it is given.
        now = QDateTime(QDate(2026, 3, 5), QTime(0, 0, 1));
        log.log(junk, QStringLiteral("TCP"), QStringLiteral("RED"));
        QCOMPARE(linesOf(log.fileFor(now)).size(), 1);
        QCOMPARE(linesOf(firstDay).size(), 13);
        // The count is stamped with the moment of writing, so the old day's file ends with a time
        // from the new day.
        QCOMPARE(linesOf(firstDay).last(), QStringLiteral("20260305000001|LOG|Service|Günlük boyut sınırı aşıldı: 1 satır yazılmadı"));
    }

    void linesLeftOutBeforeAStopAreTold()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("LOG"));
        // Declared outside the block because the log reads it through the clock until its
        // destructor has run.
        QDateTime now(QDate(2026, 3, 4), QTime(10, 0, 0));
        QString path;
        {
            ServerLog log(dir.path());
            log.setClock([&] { return now; });
            // Smaller than a single one of the lines below, which are 143 bytes each, so the first
            // is written and the other four are counted.
            log.setDayCap(100);
            path = log.fileFor(now);
            for (int i = 0; i < 5; ++i)
                log.log(QStringLiteral("Yeni TCP Bağlantısı [10.0.0.%1] ").arg(i) + QString(80, u'x'),
                        QStringLiteral("VELTServer"), QStringLiteral("LD1"));
            now = now.addSecs(5);
            // The stop comes 5 seconds after the start, too soon for the count that is due at most
            // once a minute; it is left to the destructor at the end of the block.
            log.logKept(QStringLiteral("Servis Durduruldu"), QStringLiteral("Service"), QStringLiteral("SC2"));
        }
        const QStringList lines = linesOf(path);
        QCOMPARE(lines.filter(QStringLiteral("|LD1|")).size(), 1);
        QCOMPARE(lines.last(), QStringLiteral("20260304100005|LOG|Service|Günlük boyut sınırı aşıldı: 4 satır yazılmadı"));
    }

    void manyThreadsLoseNoLine()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("LOG"));
        ServerLog log(dir.path());
        constexpr int kThreads = 8, kLines = 300;
        QList<QThread*> threads;
        for (int t = 0; t < kThreads; ++t) {
            // t is copied because the loop goes on changing it while the thread runs; the log is
            // shared by reference, which is the point of the test.
            threads << QThread::create([&log, t] {
                for (int i = 0; i < kLines; ++i)
                    log.log(QStringLiteral("thread %1 line %2 ").arg(t).arg(i) + QString(200, u'x'),
                            QStringLiteral("TEST"), QStringLiteral("TEST"));
            });
            threads.last()->start();
        }
        for (QThread* t : threads) {
            // Deleting a QThread that still runs ends the program, and the count below is right
            // only once every thread has finished.
            t->wait();
            delete t;
        }
        const QStringList lines = linesOf(log.fileFor(QDateTime::currentDateTime()));
        // 8 threads with 300 lines each give 2400; a lost line lowers the number.
        QCOMPARE(lines.size(), kThreads * kLines);
        // Two lines run together would show as a wrong tail or as more than the 3 bars that
        // separate the four fields.
        for (const QString& l : lines)
            QVERIFY2(l.endsWith(QString(200, u'x')) && l.count(u'|') == 3, qPrintable(l));
    }
};

QTEST_GUILESS_MAIN(TestServerLog)
#include "tst_server_log.moc"
