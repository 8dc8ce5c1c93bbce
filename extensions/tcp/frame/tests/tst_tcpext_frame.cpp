// The plug-in log (file per day, line form, code page, many threads, no PLG/), record-line
// fields on bytes, integers, decimals, rounding, column scales and record dates.
#include "frame/eklenti_log.h"
#include "frame/eklenti_tanimi.h"
#include "frame/kayit_hatasi.h"
#include "frame/kayit_satiri.h"
#include "frame/kayit_tarihi.h"
#include "frame/sayi_olcegi.h"
#include "frame/sayilar.h"

#include "dbupdate/firm_schema.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cmath>
#include <memory>
#include <vector>

namespace {
// The third text names the plug-in's folder under PLG. The flag decides the log's file name: true
// puts the day into it (Deneme20261215.LOG), false keeps one file for all days (Tek.LOG).
const tcpext::EklentiTanimi kDaily{"Deneme", "1.00", "VELT_TCPEXT_Deneme", "Deneme", true, 5699};
const tcpext::EklentiTanimi kSingle{"Tek", "1.00", "VELT_TCPEXT_Tek", "Tek", false, 5698};

// Opened without text mode, so the CR LF endings stay visible to the comparisons. A file that
// cannot be opened reads as empty; a test that must prove absence asks QFile::exists instead.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Checks the shared frame of the plug-ins without server or database: log files are compared byte
// by byte, and the parsing and rounding helpers run over tables of rows. The slots share one
// temporary PLG folder and the registration made in initTestCase. The log tests stay apart by
// using different days or plug-ins, because they compare or count whole files. recordDates puts an
// ini file in that folder for a while and removes it at its end.
class TestTcpextFrame : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString plg() const { return dir.filePath(QStringLiteral("PLG")); }

private slots:
    void initTestCase()
    {
        // PLG must exist before any log is written: the log makes the plug-in's own folder but not
        // PLG itself, see withoutPlgNothingIsWritten.
        QVERIFY(QDir().mkpath(plg()));
        // eklenti_log and tarih_oku take no plug-in argument; this registration and the folder set
        // next are what lead them to kDaily's log and ini file.
        tcpext::tanimKaydet(kDaily);
        tcpext::eklentiKlasoruAyarla(plg());
    }

    void logLineFileAndCodePage()
    {
        const tcpext::EklentiLog log(plg(), kDaily);
        // Hour, minute and second of one digit show that the stamp is padded: 9:5:7 is written
        // 09:05:07.
        const QDateTime at(QDate(2026, 12, 15), QTime(9, 5, 7));
        QCOMPARE(log.dosyaYolu(at), plg() + QStringLiteral("/VELT_TCPEXT_Deneme/Deneme20261215.LOG"));
        QCOMPARE(tcpext::EklentiLog(plg(), kSingle).dosyaYolu(at), plg() + QStringLiteral("/VELT_TCPEXT_Tek/Tek.LOG"));
        log.yaz(QStringLiteral("KOMUT:Çığ şöİ"), at);
        log.yaz(QStringLiteral("ikinci"), at);
        // The letters are expected as single Windows-1254 bytes (Ç is C7, ğ is F0, İ is DD), where
        // UTF-8 would take two for each. The whole file is compared, so nothing may write to this
        // day's log earlier.
        QCOMPARE(readAll(log.dosyaYolu(at)), QByteArray("TARIH=15.12.2026,SAAT=09:05:07,KOMUT:\xC7\xFD\xF0 \xFE\xF6\xDD\r\n"
                                                         "TARIH=15.12.2026,SAAT=09:05:07,ikinci\r\n"));
        // The next day gets a file of its own.
        log.yaz(QStringLiteral("yarin"), at.addDays(1));
        QVERIFY(QFile::exists(plg() + QStringLiteral("/VELT_TCPEXT_Deneme/Deneme20261216.LOG")));
    }

    void aBundleWritesItsLinesWhenItEnds()
    {
        const tcpext::EklentiLog log(plg(), kDaily);
        // One second before midnight, so that at.addSecs(1) below falls on 21.12.2026 and a single
        // bundle has lines for two files.
        const QDateTime at(QDate(2026, 12, 20), QTime(23, 59, 59));
        const QString file = log.dosyaYolu(at);
        try {
            const tcpext::EklentiLogDemeti demet;
            log.yaz(QStringLiteral("bir"), at);
            {
                const tcpext::EklentiLogDemeti ic; // joins the outer one
                log.yaz(QStringLiteral("iki"), at);
            }
            // The inner bundle has ended by now, yet nothing is on disk: only the end of the
            // outermost one writes.
            QVERIFY(!QFile::exists(file));
            log.yaz(QStringLiteral("ertesi gün"), at.addSecs(1));
            // Leaving the try block by the exception destroys demet, and that writes the held
            // lines. The files can therefore be read only after the catch.
            throw tcpext::KayitHatasi(QStringLiteral("kesildi"));
        } catch (const tcpext::KayitHatasi&) {
        }
        // Written on the way out of the error too, each line with its own stamp and file.
        QCOMPARE(readAll(file), QByteArray("TARIH=20.12.2026,SAAT=23:59:59,bir\r\nTARIH=20.12.2026,SAAT=23:59:59,iki\r\n"));
        QCOMPARE(readAll(log.dosyaYolu(at.addSecs(1))), QByteArray("TARIH=21.12.2026,SAAT=00:00:00,ertesi g\xFCn\r\n"));
        log.yaz(QStringLiteral("sonra"), at);
        QVERIFY(readAll(file).endsWith(",sonra\r\n")); // no bundle open: written at once
    }

    void logThroughTheRegisteredPlugin()
    {
        // No time is passed either, so the line is stamped with the current clock and goes to
        // today's file; only its end can be compared.
        tcpext::eklenti_log(QStringLiteral("kayıtlı"));
        const QByteArray today = readAll(tcpext::EklentiLog(plg(), kDaily).dosyaYolu(QDateTime::currentDateTime()));
        QVERIFY(today.endsWith(",kay\xFDtl\xFD\r\n"));
    }

    void withoutPlgNothingIsWritten()
    {
        const QString missing = dir.filePath(QStringLiteral("yok/PLG"));
        const tcpext::EklentiLog log(missing, kDaily);
        log.yaz(QStringLiteral("kaybolur"));
        // The parent folder is checked, not just PLG: a wrong server folder must not bring a new
        // directory tree into being.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("yok"))));
    }

    void manyThreadsLeaveWholeLines()
    {
        // One log object serves all the threads, and its plug-in has a single file, so they all
        // compete for the same one. No other test writes to it, which the line count below relies
        // on.
        const tcpext::EklentiLog log(plg(), kSingle);
        constexpr int kThreads = 20, kLines = 500;
        const QByteArray payload(200, 'x');
        std::vector<std::unique_ptr<QThread>> threads;
        // The thread number is captured by value because the loop changes t while threads are
        // being made; log and payload are shared by reference.
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back(QThread::create([&log, &payload, t] {
                for (int i = 0; i < kLines; ++i)
                    log.yaz(QStringLiteral("T%1:%2:").arg(t).arg(i) + QString::fromLatin1(payload));
            }));
        for (auto& th : threads)
            th->start();
        for (auto& th : threads)
            QVERIFY(th->wait(120000));
        const QList<QByteArray> lines = readAll(log.dosyaYolu(QDateTime::currentDateTime())).split('\n');
        // Splitting after the last line feed leaves one empty piece: 20 x 500 lines give 10001
        // parts.
        QCOMPARE(lines.size(), kThreads * kLines + 1);
        QVERIFY(lines.last().isEmpty());
        QSet<QByteArray> seen;
        for (int i = 0; i < kThreads * kLines; ++i) {
            const QByteArray& l = lines[i];
            // A line mixed with another thread's would lose its stamp at the front or its 200 x's
            // at the end. The CR is still there, as only the LF was split away.
            QVERIFY2(l.startsWith("TARIH=") && l.endsWith(payload + '\r'), l.constData());
            // The stamp "TARIH=dd.MM.yyyy,SAAT=hh:mm:ss," is 31 characters long and has colons of
            // its own, so it is cut off first. What remains splits into "T3", "17" and the
            // payload.
            const QList<QByteArray> parts = l.mid(31).split(':');
            seen.insert(parts[0] + ':' + parts[1]);
        }
        // Thread and line number together are unique, so a full set means that no line was lost or
        // written twice.
        QCOMPARE(seen.size(), kThreads * kLines);
    }

    // The digit 1 is written as \x31 in the literal, since "\xE61" would be read as one longer hex
    // escape. Fields are numbered from 1 and the head "SF;D;57" is field 1, so alan(2) is "3".
    void recordFieldsOnBytes()
    {
        // Field 4 holds sub-fields by 0xE6; a Turkish letter of the code page is not a separator.
        const tcpext::KayitSatiri s("SF;D;57|3|12|A\xE6\x31\xE6\xE6\xDD\xFE|12,5");
        QCOMPARE(s.komutKodu(), QStringLiteral("SF"));
        QCOMPARE(s.islem(), QStringLiteral("D"));
        QCOMPARE(s.kayitId(), 57);
        QCOMPARE(s.alan(2), QStringLiteral("3"));
        QCOMPARE(s.altAlan(4, 1), QStringLiteral("A"));
        QCOMPARE(s.altAlan(4, 2), QStringLiteral("1"));
        QCOMPARE(s.altAlan(4, 3), QString());
        QCOMPARE(s.altAlan(4, 4), QStringLiteral("İş"));
        // Two, although sub-field 4 has text: the count stops before the empty third one. A loop
        // up to this count does not reach what follows a gap.
        QCOMPARE(s.altAlanSayisi(4), 2);
        QCOMPARE(s.alan(9), QString());
        // An ID that is no number reads as 0 and does not raise, unlike tamsayi_oku.
        QCOMPARE(tcpext::KayitSatiri("GPSETK;K;abc|1").kayitId(), 0);
        // The code ends at the first semicolon; a line without one is the code as a whole.
        QCOMPARE(tcpext::komut_kodu("ZY;K|1"), QStringLiteral("ZY"));
        QCOMPARE(tcpext::komut_kodu("testconn"), QStringLiteral("testconn"));
    }

    void integers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("value");
        QTest::newRow("plain") << "42" << true << qint64(42);
        QTest::newRow("sign") << "-7" << true << qint64(-7);
        QTest::newRow("blanks") << " 8 " << true << qint64(8);
        QTest::newRow("beyond 32 bits") << "3000000000" << true << qint64(3000000000);
        QTest::newRow("letters") << "abc" << false << qint64(0);
        QTest::newRow("decimal") << "1.5" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
    }
    void integers()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, value);
        // -99 is the value of no row, so the fallback cannot be mistaken for a number that was
        // read.
        QCOMPARE(tcpext::tamsayi_veya(text, -99), ok ? value : -99);
        if (ok)
            QCOMPARE(tcpext::tamsayi_oku(text), value);
        else
            QVERIFY_THROWS_EXCEPTION(tcpext::KayitHatasi, tcpext::tamsayi_oku(text));
    }

    void decimals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "12,5" << true << 12.5;
        QTest::newRow("point") << "12.5" << true << 12.5;
        QTest::newRow("negative") << "-0,25" << true << -0.25;
        QTest::newRow("whole") << "7" << true << 7.0;
        // Either separator may mark the decimals, but only one may occur: the text is refused
        // rather than read as thousands and decimals.
        QTest::newRow("both separators") << "1.234,5" << false << 0.0;
        QTest::newRow("two points") << "1.234.5" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("no digits") << "," << false << 0.0;
        QTest::newRow("letters") << "12a" << false << 0.0;
        QTest::newRow("not a number") << "nan" << false << 0.0;
        QTest::newRow("spaces around") << " \t12,5 " << true << 12.5;
        QTest::newRow("space inside") << "1 2" << false << 0.0;
        QTest::newRow("trailing comma") << "5," << true << 5.0;
        QTest::newRow("leading comma") << ",5" << true << 0.5;
        QTest::newRow("plus sign") << "+3" << true << 3.0;
        QTest::newRow("two signs") << "--3" << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
        QTest::newRow("exponent") << "1,5E-2" << true << 0.015;
        QTest::newRow("exponent without digits") << "1e" << false << 0.0;
        QTest::newRow("exponent alone") << "e5" << false << 0.0;
        // Beyond the largest double (about 1.8e308); it must raise, not become infinity.
        QTest::newRow("too large") << "1e400" << false << 0.0;
        QTest::newRow("thousands") << "12.345.678,90" << false << 0.0;
        // Arabic-Indic digits: Unicode counts them as digits, but only 0 to 9 are accepted.
        QTest::newRow("other digits") << QString::fromUtf8("\u0661\u0662") << false << 0.0;
    }
    void decimals()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        if (ok)
            QCOMPARE(tcpext::sayi_oku(text), value);
        else
            QVERIFY_THROWS_EXCEPTION(tcpext::KayitHatasi, tcpext::sayi_oku(text));
        // Replaces every point, not just the first.
        QCOMPARE(tcpext::nokta_virgul(QStringLiteral("1.2.3")), QStringLiteral("1,2,3"));
    }

    // The digit is a power of ten: -2 rounds to hundredths, 0 to whole numbers, 1 to tens. A half
    // goes up towards positive infinity, so 2.5 gives 3 but -2.5 gives -2.
    void rounding_data()
    {
        QTest::addColumn<int>("digit");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("half up") << -2 << 0.125 << 0.13;
        QTest::newRow("negative half up") << -2 << -0.125 << -0.12;
        QTest::newRow("whole half") << 0 << 2.5 << 3.0;
        QTest::newRow("negative whole half") << 0 << -2.5 << -2.0;
        // The double nearest to 1.005 lies slightly below it, so this rounding gives 1.00;
        // olcegine gives 1.01 for the same value.
        QTest::newRow("stored double") << -2 << 1.005 << 1.0;
        QTest::newRow("beyond 32 bits") << -2 << 50000000.125 << 50000000.13;
        QTest::newRow("price") << -4 << 1.23456 << 1.2346;
        QTest::newRow("tens") << 1 << 15.0 << 20.0;
    }
    void rounding()
    {
        QFETCH(int, digit);
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(tcpext::yuvarla_basamak(digit, value), expected);
    }

    // A fraction to its column's decimals as PostgreSQL rounds the number it is sent: half away
    // from zero on the shortest decimal form, not on the binary value below or above it.
    void columnScale_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("expected");
        QTest::newRow("price just below the half as a double") << 10.12345 << 4 << 10.1235;
        QTest::newRow("1,005") << 1.005 << 2 << 1.01;
        // Away from zero: -0.13, where yuvarla_basamak gives -0.12. The two roundings cannot
        // replace each other.
        QTest::newRow("negative half") << -0.125 << 2 << -0.13;
        QTest::newRow("carry into the whole part") << 9.995 << 2 << 10.0;
        QTest::newRow("carry into a new digit, negative") << -99.9996 << 3 << -100.0;
        QTest::newRow("no decimals") << 2.5 << 0 << 3.0;
        QTest::newRow("below the half") << 2.4999 << 0 << 2.0;
        QTest::newRow("big amount") << 12345678.905 << 2 << 12345678.91;
        QTest::newRow("fits already") << 23.7456 << 4 << 23.7456;
        QTest::newRow("a net of VAT included") << 84.7457627118644 << 2 << 84.75;
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << 2 << 0.3;
        QTest::newRow("negative, below the half") << -19.6947320338 << 4 << -19.6947;
        QTest::newRow("fewer decimals") << 0.1 << 3 << 0.1;
        QTest::newRow("whole") << 150.0 << 2 << 150.0;
        QTest::newRow("tiny") << 1e-7 << 2 << 0.0;
        QTest::newRow("smallest double") << 5e-324 << 4 << 0.0;
        // A negative scale means that the column has no fixed one; the value passes through
        // unchanged.
        QTest::newRow("no scale") << 1.23456 << -1 << 1.23456;
    }
    void columnScale()
    {
        QFETCH(double, value);
        QFETCH(int, scale);
        QFETCH(double, expected);
        QCOMPARE(tcpext::olcegine(value, scale), expected);
    }
    // Only doubles bound to a numeric column of a fixed scale change.
    void rowValuesToTheirColumns()
    {
        const QStringList columns{QStringLiteral("ALACAK"), QStringLiteral("BORC"), QStringLiteral("EVRAKNO"),
                                  QStringLiteral("CHID"), QStringLiteral("YOKBOYLE")};
        // Values belong to the columns by position. The text "1.235" and the integer stay as they
        // are, and so does 1.23456, whose column the table does not have. -0.005 becomes -0.01.
        QVariantList values{150.125, -0.005, QStringLiteral("1.235"), qint64(7), 1.23456};
        tcpext::olcegeYuvarla(QStringLiteral("carihareket"), columns, values);
        QCOMPARE(values, (QVariantList{150.13, -0.01, QStringLiteral("1.235"), qint64(7), 1.23456}));
    }

    // A number with more digits before the point than its column takes is refused on every
    // engine (PostgreSQL would refuse the statement, SQLite store it); one that fits is kept.
    void digitsBeforeThePoint_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("refused");
        QTest::newRow("15 digits and cents") << 123456789012345.67 << false;
        QTest::newRow("a short whole number") << 150.0 << false;
        QTest::newRow("17 digits, whole") << 12345678901234567.0 << true;
        QTest::newRow("17 digits, negative") << -12345678901234567.0 << true;
        QTest::newRow("17 digits and a fraction") << 12345678901234567.5 << true;
        // Doubles of this size are 2 apart, so the literal is already 10000000000000000, which has
        // 17 digits.
        QTest::newRow("rounded up to 17 digits") << 9999999999999999.996 << true;
    }
    void digitsBeforeThePoint()
    {
        QFETCH(double, value);
        QFETCH(bool, refused);
        // Pins what the rows rest on: ALACAK takes 16 whole digits, and a text column reports -1
        // for no limit.
        QCOMPARE(dbupdate::currentFirmColumnWholeDigits(QStringLiteral("carihareket"), QStringLiteral("ALACAK")), 16);
        QCOMPARE(dbupdate::currentFirmColumnWholeDigits(QStringLiteral("carihareket"), QStringLiteral("EVRAKNO")), -1);
        const QStringList columns{QStringLiteral("EVRAKNO"), QStringLiteral("ALACAK")};
        QVariantList values{QStringLiteral("R1"), value};
        bool reddedildi = false;
        try {
            tcpext::olcegeYuvarla(QStringLiteral("carihareket"), columns, values);
        } catch (const tcpext::KayitReddi& e) {
            reddedildi = true;
            QVERIFY2(e.mesaj().startsWith(QStringLiteral("carihareket.ALACAK en fazla 16 tam basamak alabilir; gelen sayı ")),
                     qPrintable(e.mesaj()));
        }
        QCOMPARE(reddedildi, refused);
        if (!refused)
            QCOMPARE(values.at(1).toDouble(), value);
    }

    void recordDates()
    {
        const QString folder = plg() + QStringLiteral("/VELT_TCPEXT_Deneme");
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(tcpext::tarih_oku(QStringLiteral("15.12.2026")), QDate(2026, 12, 15));
        // Without an ini file the order is day.month.year. A text that does not fit gives today's
        // date and no error, so a caller cannot tell it from a real one.
        QCOMPARE(tcpext::tarih_oku(QStringLiteral("2026-12-15")), QDate::currentDate());
        // A day or month of one digit reads in the same order; what names no day gives today.
        QCOMPARE(tcpext::tarih_oku(QStringLiteral("5.1.2027")), QDate(2027, 1, 5));
        QCOMPARE(tcpext::tarih_oku(QStringLiteral("31.4.2027")), QDate::currentDate());
        // A two-digit year is that year of this century, as a clerk's typed dates are.
        QCOMPARE(tcpext::tarih_oku(QStringLiteral("5.1.27")), QDate(2027, 1, 5));
        QCOMPARE(tcpext::tarih_oku(QStringLiteral("28.12.26")), QDate(2026, 12, 28));
        QCOMPARE(tcpext::tarih_oku(QStringLiteral("29.02.28")), QDate(2028, 2, 29));
        QCOMPARE(tcpext::tarih_oku(QStringLiteral("30.02.27")), QDate::currentDate());
        // A year of three digits is neither the short nor the full form, so it gives today.
        QCOMPARE(tcpext::tarih_oku(QStringLiteral("5.1.027")), QDate::currentDate());
        {
            // The block ends the life of the QSettings object, whose destructor writes the file;
            // tarih_oku can find the format only after that.
            QSettings ini(folder + QStringLiteral("/VELT_TCPEXT_Deneme.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Ayar/TarihBicimi"), QStringLiteral("yyyy-MM-dd"));
        }
        // The calls above used the default format, so the setting is taken up without a new
        // registration. It replaces the default: the dotted date now gives today.
        QCOMPARE(tcpext::tarih_oku(QStringLiteral("2026-12-15")), QDate(2026, 12, 15));
        QCOMPARE(tcpext::tarih_oku(QStringLiteral("15.12.2026")), QDate::currentDate());
        QCOMPARE(tcpext::tarih_oku(QStringLiteral("2027-1-5")), QDate(2027, 1, 5));
        // Brings the default format back for whatever reads dates later in this folder.
        QFile::remove(folder + QStringLiteral("/VELT_TCPEXT_Deneme.ini"));
    }
};

QTEST_GUILESS_MAIN(TestTcpextFrame)
#include "tst_tcpext_frame.moc"
