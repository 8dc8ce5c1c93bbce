// Settings file format: records come back in order, the checksum line rule accepts an empty
// file and refuses any changed digit or a removed checksum line.
#include "scramble/scramble.h"
#include "settings_file.h"
#include "testsupport/disk_full.h"
#include "text/cp1254.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using server::SettingsFileContent;
using server::SettingsFileFormat;

// Writes settings files, reads them back and, for the damage cases, alters their raw bytes in
// between. The tests share one temporary folder and keep apart by using different file names.
// format does the scrambled writing and reading, while rawLines and writeRaw go past it to the
// bytes on disk. Each read answers a status, Accepted, Missing or Refused, along with the records.
class TestSettingsFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    SettingsFileFormat format{server::LineScramble{scramble::kDefaultSettingsKey}};
    QString path(const char* name) { return dir.filePath(QLatin1String(name)); }

    QList<QByteArray> rawLines(const QString& p)
    {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        // Splitting at LF leaves the CR on each line, so "a\r\nb\r\n" gives "a\r" and "b\r"; the
        // empty piece behind the last LF is removed.
        QList<QByteArray> lines = f.readAll().split('\n');
        lines.removeAll(QByteArray());
        return lines;
    }
    void writeRaw(const QString& p, const QList<QByteArray>& lines)
    {
        QFile f(p);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // Lines from rawLines still end with CR and get only the LF, so untouched lines go back
        // byte for byte.
        for (const QByteArray& l : lines)
            f.write(l.endsWith('\r') ? l + '\n' : l + "\r\n");
    }

private slots:
    void roundTripKeepsOrderAndTurkishText()
    {
        const QStringList records{QStringLiteral("VELTSERVERFIRMA|1|3|srv|db|u|p|1|K1|Şirket Ğüİ|2011|0|000|0|"),
                                  QStringLiteral("second|ı"), QStringLiteral("third")};
        QVERIFY(format.write(path("a.VELTSYS"), records));
        const SettingsFileContent c = format.read(path("a.VELTSYS"));
        QCOMPARE(c.status, SettingsFileContent::Accepted);
        QCOMPARE(c.records, records);
        const QList<QByteArray> lines = rawLines(path("a.VELTSYS"));
        // Three records and the checksum line.
        QCOMPARE(lines.size(), 4);
        for (const QByteArray& l : lines)
            QVERIFY2(l.endsWith('\r'), "lines end with CR LF");
        // The last line is the checksum: the digit sum of the record lines as written.
        qint64 sum = 0;
        // The digits are summed in the scrambled lines, not in the plain text: a line "105" would
        // add 6. The CR is no digit and adds nothing.
        for (int i = 0; i < 3; ++i)
            for (char ch : lines[i])
                if (ch >= '0' && ch <= '9')
                    sum += ch - '0';
        // The CR has to come off before the line is restored, as it is not part of the scrambled
        // text.
        QCOMPARE(text::fromCp1254(scramble::restore(lines[3].chopped(1), scramble::kDefaultSettingsKey)),
                 QStringLiteral("VELTSERVERFILECHECKSUM=%1").arg(sum));
    }

    // The firm cards written again when the disk is full keep the file as it was: the new file
    // took the old one's place although its lines were never written whole.
    void failedWriteKeepsTheFile()
    {
        const QStringList cards{QStringLiteral("VELTSERVERFIRMA|1|3|srv|db|u|p|1|K1|Şirket Ğüİ|2011|0|000|0|")};
        QVERIFY(format.write(path("kart.VELTSYS"), cards));
        QStringList many;
        // Sixty cards of more than 80 characters come to over 5000 before scrambling, beyond the
        // limit of 4096 bytes set below.
        for (int i = 0; i < 60; ++i)
            many << QStringLiteral("VELTSERVERFIRMA|%1|3|sqlite:/srv/velt/DATA|FIRMA%1|u|p|1|K%1|Çay Ocağı %1 Şti.|2026|0|000|0|").arg(i);
        testsupport::FileSizeLimit full(4096);
        // Without a working limit the write would succeed and the test would say nothing about a
        // full disk.
        QVERIFY(full.active());
        const bool written = format.write(path("kart.VELTSYS"), many);
        // The limit is lifted before the checks, so that the second write of the same cards has
        // room.
        full.lift();
        QVERIFY(!written);
        const SettingsFileContent c = format.read(path("kart.VELTSYS"));
        QCOMPARE(c.status, SettingsFileContent::Accepted);
        QCOMPARE(c.records, cards);
        QVERIFY(format.write(path("kart.VELTSYS"), many)); // whole once there is room
        QCOMPARE(format.read(path("kart.VELTSYS")).records, many);
    }

    void emptyFileHasOnlyTheChecksumLine()
    {
        QVERIFY(format.write(path("e.VELTSYS"), {}));
        const QList<QByteArray> lines = rawLines(path("e.VELTSYS"));
        QCOMPARE(lines.size(), 1);
        // No line stands before the checksum, so the digit sum is 0.
        QCOMPARE(scramble::restore(lines[0].chopped(1), scramble::kDefaultSettingsKey),
                 QByteArray("VELTSERVERFILECHECKSUM=0"));
        const SettingsFileContent c = format.read(path("e.VELTSYS"));
        QCOMPARE(c.status, SettingsFileContent::Accepted);
        QVERIFY(c.records.isEmpty());
    }

    void missingFile()
    {
        // A file that is not there has a status of its own, apart from one that is there but
        // refused.
        QCOMPARE(format.read(path("none.VELTSYS")).status, SettingsFileContent::Missing);
    }

    void damagedFilesAreRefusedAsAWhole_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("changed digit in a record") << 0;
        QTest::newRow("checksum line removed") << 1;
        QTest::newRow("record line removed") << 2;
        QTest::newRow("not a digit text") << 3;
    }
    void damagedFilesAreRefusedAsAWhole()
    {
        QFETCH(int, damage);
        const QString p = path("d.VELTSYS");
        QVERIFY(format.write(p, {QStringLiteral("one|1|"), QStringLiteral("two|2|")}));
        QList<QByteArray> lines = rawLines(p);
        switch (damage) {
        // The character stays a digit, 9 going down to 8 and the others up by one, so the line
        // still looks valid and only the sum is off by one.
        case 0: lines[1][4] = lines[1][4] == '9' ? '8' : char(lines[1][4] + 1); break;
        // The last line left is now a record, and records without a checksum are refused.
        case 1: lines.removeLast(); break;
        case 2: lines.removeFirst(); break;
        case 3: lines[0][0] = 'x'; break;
        }
        writeRaw(p, lines);
        const SettingsFileContent c = format.read(p);
        QCOMPARE(c.status, SettingsFileContent::Refused);
        // The undamaged record is not handed out either.
        QVERIFY(c.records.isEmpty());
    }

    void fileWithoutChecksumAndWithoutRecordsIsAccepted()
    {
        const QString p = path("blank.VELTSYS");
        // An empty list leaves a file of zero bytes. With no records there is nothing a missing
        // checksum could fail to cover.
        writeRaw(p, {});
        QCOMPARE(format.read(p).status, SettingsFileContent::Accepted);
    }

    void anotherKeyCannotReadTheFile()
    {
        QVERIFY(format.write(path("k.VELTSYS"), {QStringLiteral("record")}));
        // The digits and their sum are the same whatever the key; it is the restored text, the
        // checksum line's included, that comes out different.
        QCOMPARE(SettingsFileFormat(server::LineScramble{1234}).read(path("k.VELTSYS")).status, SettingsFileContent::Refused);
    }

    void writeReplacesTheWholeFile()
    {
        const QString p = path("r.VELTSYS");
        QVERIFY(format.write(p, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        QVERIFY(format.write(p, {QStringLiteral("z")}));
        QCOMPARE(format.read(p).records, QStringList{QStringLiteral("z")});
        // The pattern also matches names with something added behind, so a temporary or backup
        // file left beside the new one would raise the count.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("r.VELTSYS*")}, QDir::Files).size(), 1);
    }

    void writeIntoAMissingFolderFails()
    {
        // Missing folders are not created; the write reports false.
        QVERIFY(!format.write(dir.filePath(QStringLiteral("no/such/folder/x.VELTSYS")), {QStringLiteral("a")}));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
