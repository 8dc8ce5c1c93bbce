// A replaced file written whole or kept as it was, on a disk that fills up part-way.
#include "text/save_file.h"

#include "testsupport/disk_full.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

class TstSaveFile : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;

    QByteArray contents(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(yok)");
    }
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

private Q_SLOTS:
    void init()
    {
        for (const QString& f : files())
            QFile::remove(dir_.filePath(f));
    }

    // Written with room on the disk, the file holds exactly the bytes (none, too).
    void writtenWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("one line") << QByteArray("Çay;12,5\r\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("beyond the write buffer") << QByteArray(100 * 1024, 'x');
    }
    void writtenWhole()
    {
        QFETCH(QByteArray, bytes);
        const QString path = dir_.filePath(QStringLiteral("şablon.txt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("eski\r\n") == 6);
        old.close();
        QSaveFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(text::saveFileWhole(f, bytes));
        QCOMPARE(contents(path), bytes);
        QCOMPARE(files(), QStringList{QStringLiteral("şablon.txt")});
    }

    // On a full disk (no file past 4 KiB) the old file stays byte for byte, a file that was
    // not there stays away, and no new file is left beside. The small case is the one Qt's
    // commit alone took in cut: its bytes wait in the buffer until the commit.
    void fullDiskKeepsTheFile_data()
    {
        QTest::addColumn<bool>("existed");
        QTest::addColumn<int>("size");
        QTest::newRow("buffered, replacing") << true << 6000;
        QTest::newRow("buffered, new file") << false << 6000;
        QTest::newRow("beyond the buffer") << true << 100 * 1024;
    }
    void fullDiskKeepsTheFile()
    {
        QFETCH(bool, existed);
        QFETCH(int, size);
        const QString path = dir_.filePath(QStringLiteral("evrakno.txt"));
        const QByteArray before("A000123\r\n");
        if (existed) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(before) == before.size());
        }
        testsupport::FileSizeLimit full(4096);
        QVERIFY(full.active());
        bool saved = true;
        {
            QSaveFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            saved = text::saveFileWhole(f, QByteArray(size, 'x'));
            QVERIFY(!f.errorString().isEmpty());
        }
        full.lift();
        QVERIFY(!saved);
        QCOMPARE(contents(path), existed ? before : QByteArray("(yok)"));
        QCOMPARE(files(), existed ? QStringList{QStringLiteral("evrakno.txt")} : QStringList{});
    }
};

QTEST_GUILESS_MAIN(TstSaveFile)
#include "tst_save_file.moc"
