// The library's text routines through its exports: version, scramble, number conversion and
// rounding, text files, the connection text and the network address.
#include "dbu/velt_dbu.h"

#include "db/connection_text.h"
#include "testsupport/disk_full.h"
#include "text/cp1254.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestTextRoutines : public QObject {
    Q_OBJECT
private slots:
    void versionBeforeAnyCall();
    void scrambleRoundTrip();
    void scrambleShapes();
    void restoreRefusesBadDigits();
    void numbers_data();
    void numbers();
    void rounding();
    void textFiles();
    void replacedFileKeptWhenWriteFails();
    void connectionText();
    void networkAddress();

private:
    static QString s(const char* t) { return QString::fromUtf8(t); }
};

void TestTextRoutines::versionBeforeAnyCall()
{
    QCOMPARE(s(VELT_DBU_ver_surum()), QStringLiteral("5.08"));
}

void TestTextRoutines::scrambleRoundTrip()
{
    QRandomGenerator random(20261216);
    for (int round = 0; round < 500; ++round) {
        QByteArray plain(random.bounded(0, 64), Qt::Uninitialized);
        for (char& c : plain)
            c = char(random.bounded(1, 256)); // no zero byte: the C text ends there
        const quint16 key = quint16(random.bounded(65536));
        // Through the exports (UTF-8 texts of the Windows-1254 characters).
        const QByteArray text = text::fromCp1254(plain).toUtf8();
        const QByteArray digits = VELT_DBU_sifrele(text.constData(), key);
        QCOMPARE(digits.size(), 3 * plain.size());
        QCOMPARE(QByteArray(VELT_DBU_sifreyiac(digits.constData(), key)), text);
    }
}

void TestTextRoutines::scrambleShapes()
{
    // One character is its own code, whatever the key: both passes XOR it with one byte.
    for (int key : {0, 1, 27183, 65535, 70000})
        QCOMPARE(QByteArray(VELT_DBU_sifrele("A", key)), QByteArray("065"));
    // Turkish letters: one byte each in Windows-1254, so three digits per letter.
    const QByteArray turkish = QStringLiteral("ŞİĞÜÖÇışğüöç").toUtf8();
    const QByteArray digits = VELT_DBU_sifrele(turkish.constData(), 31415);
    QCOMPARE(digits.size(), 3 * 12);
    for (int i = 0; i < digits.size(); i += 3)
        QVERIFY(digits.mid(i, 3).toInt() <= 255);
    QCOMPARE(QByteArray(VELT_DBU_sifreyiac(digits.constData(), 31415)), turkish);
    // Only the low 16 bits of the key count.
    QCOMPARE(QByteArray(VELT_DBU_sifrele("abc", 65536 + 12)), QByteArray(VELT_DBU_sifrele("abc", 12)));
    // Changing the last byte changes the last group.
    QCOMPARE(QByteArray(VELT_DBU_sifrele("abcd", 5)).right(3) != QByteArray(VELT_DBU_sifrele("abce", 5)).right(3), true);
    // Two extra characters past the last whole group are ignored.
    const QByteArray three = VELT_DBU_sifrele("xyz", 99);
    QCOMPARE(QByteArray(VELT_DBU_sifreyiac((three + "12").constData(), 99)), QByteArray("xyz"));
    // Empty texts: "" from the 8-bit exports, a null pointer from the wide ones.
    QCOMPARE(QByteArray(VELT_DBU_sifrele("", 5)), QByteArray());
    QCOMPARE(VELT_DBU_sifrele2(u"", 5), nullptr);
    QCOMPARE(VELT_DBU_sifreyiac2(u"", 5), nullptr);
    const QByteArray wide = VELT_DBU_sifrele2(u"Işık", 7);
    QCOMPARE(wide, QByteArray(VELT_DBU_sifrele(QStringLiteral("Işık").toUtf8().constData(), 7)));
    const std::u16string wideDigits = QString::fromLatin1(wide).toStdU16String();
    QCOMPARE(s(VELT_DBU_sifreyiac2(wideDigits.c_str(), 7)), QStringLiteral("Işık"));
}

void TestTextRoutines::restoreRefusesBadDigits()
{
    VELT_DBU_hatamesajlistesi_sifirla();
    QCOMPARE(QByteArray(VELT_DBU_sifreyiac("0651a2", 5)), QByteArray());
    QVERIFY(!s(VELT_DBU_ver_sonhata()).isEmpty());
    // The library goes on working.
    QCOMPARE(QByteArray(VELT_DBU_sifreyiac(VELT_DBU_sifrele("ok", 5), 5)), QByteArray("ok"));
}

void TestTextRoutines::numbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    for (const QString& locale : {QStringLiteral("tr_TR"), QStringLiteral("C")}) {
        const QByteArray l = locale.toLatin1();
        QTest::addRow("%s 12.5", l.constData()) << locale << "12.5" << true << 12.5;
        QTest::addRow("%s 12,5", l.constData()) << locale << "12,5" << true << 12.5;
        QTest::addRow("%s blanks and sign", l.constData()) << locale << "  -3,25 " << true << -3.25;
        QTest::addRow("%s exponent", l.constData()) << locale << "1,5E3" << true << 1500.0;
        QTest::addRow("%s two separators", l.constData()) << locale << "1.234,5" << false << 0.0;
        QTest::addRow("%s letter", l.constData()) << locale << "12a" << false << 0.0;
        QTest::addRow("%s empty", l.constData()) << locale << "" << false << 0.0;
    }
}

void TestTextRoutines::numbers()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);

    QLocale::setDefault(QLocale(locale));
    const QByteArray t = text.toUtf8();
    VELT_DBU_hatamesajlistesi_sifirla();
    QCOMPARE(VELT_DBU_StrToFloat(t.constData()), value);
    QCOMPARE(s(VELT_DBU_ver_sonhata()).isEmpty(), ok); // a refused text leaves its message
    QCOMPARE(VELT_DBU_StrToFloatDef(t.constData(), 7), ok ? value : 7.0);
    QLocale::setDefault(QLocale::c());
}

void TestTextRoutines::rounding()
{
    QCOMPARE(VELT_DBU_StrToFloatRound("2.5", 0), 2.0);
    QCOMPARE(VELT_DBU_StrToFloatRound("3.5", 0), 4.0);
    QCOMPARE(VELT_DBU_StrToFloatRound("876.543", -2), 876.54);
    QCOMPARE(VELT_DBU_StrToFloatRound("876.543", 2), 900.0);
    QCOMPARE(VELT_DBU_StrToFloatRound("-2.5", 0), -2.0);
    QCOMPARE(VELT_DBU_StrToFloatDefRound("x", -1, 7.25), 7.2); // the default is rounded too
    QCOMPARE(VELT_DBU_StrToFloatRound("abc", 0), 0.0);
}

void TestTextRoutines::textFiles()
{
    QTemporaryDir dir;
    const QByteArray file = dir.filePath(QStringLiteral("a.txt")).toUtf8();
    QStringList lines{QStringLiteral("Şişli"), QStringLiteral("iki"), QStringLiteral("üç")};
    QVERIFY(VELT_DBU_StringListesiniDosyayaYaz(&lines, file.constData()));
    QFile f(QString::fromUtf8(file));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), text::toCp1254(QStringLiteral("Şişli\r\niki\r\nüç\r\n")));
    f.close();
    QVERIFY(VELT_DBU_StringiDosyayaEkle("dört", file.constData()));
    QStringList more{QStringLiteral("beş")};
    QVERIFY(VELT_DBU_StringListesiniDosyayaEkle(&more, file.constData()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().endsWith(text::toCp1254(QStringLiteral("üç\r\ndört\r\nbeş\r\n"))));
    f.close();

    std::unique_ptr<QStringList> first(VELT_DBU_DosyadanStringListesiAl(file.constData()));
    QCOMPARE(*first, QStringList{QStringLiteral("Şişli")});

    // Appending never creates a file; reading a missing file gives an empty list and a message.
    const QByteArray missing = dir.filePath(QStringLiteral("yok.txt")).toUtf8();
    VELT_DBU_hatamesajlistesi_sifirla();
    QVERIFY(!VELT_DBU_StringiDosyayaEkle("x", missing.constData()));
    QVERIFY(!QFile::exists(QString::fromUtf8(missing)));
    QVERIFY(!s(VELT_DBU_ver_sonhata()).isEmpty());
    first.reset(VELT_DBU_DosyadanStringListesiAl(missing.constData()));
    QVERIFY(first && first->isEmpty());

    const QByteArray empty = dir.filePath(QStringLiteral("bos.txt")).toUtf8();
    QStringList none;
    QVERIFY(VELT_DBU_StringListesiniDosyayaYaz(&none, empty.constData()));
    first.reset(VELT_DBU_DosyadanStringListesiAl(empty.constData()));
    QCOMPARE(*first, QStringList{QString()}); // an empty file gives one empty line
}

// A file replaced by a list that cannot be written whole (the disk full: here the process may
// write no file past 4 KiB) keeps what it held: it was emptied first and left cut or empty.
void TestTextRoutines::replacedFileKeptWhenWriteFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("şablon.txt"));
    const QByteArray file = path.toUtf8();
    QStringList kept{QStringLiteral("Çay;12,5"), QStringLiteral("Şeker;1.234,50")};
    QVERIFY(VELT_DBU_StringListesiniDosyayaYaz(&kept, file.constData()));

    testsupport::FileSizeLimit full(4096);
    QVERIFY(full.active());
    QStringList big;
    for (int i = 0; i < 500; ++i)
        big << QStringLiteral("Ürün %1;12.345.678,90").arg(i);
    const bool written = VELT_DBU_StringListesiniDosyayaYaz(&big, file.constData());
    full.lift();

    QVERIFY(!written);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), text::toCp1254(QStringLiteral("Çay;12,5\r\nŞeker;1.234,50\r\n")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("şablon.txt")});
    // Written whole once the disk has room.
    QVERIFY(VELT_DBU_StringListesiniDosyayaYaz(&big, file.constData()));
    std::unique_ptr<QStringList> first(VELT_DBU_DosyadanStringListesiAl(file.constData()));
    QCOMPARE(*first, QStringList{QStringLiteral("Ürün 0;12.345.678,90")});
}

void TestTextRoutines::connectionText()
{
    const QString t = s(VELT_DBU_baglantimetniolustur("SRV", "sa", "", ""));
    QCOMPARE(t, QStringLiteral("Provider=QPSQL;Password=;Persist Security Info=True;User ID=sa;Data Source=SRV;"
                               "Use Procedure for Prepare=1;Auto Translate=True;Packet Size=4096;Workstation ID=SRV;"
                               "Use Encryption for Data=False;Tag with column collation when possible=False"));
    const QString sqlite = s(VELT_DBU_baglantimetniolustur("sqlite:DATA", "sa", "", "FIRMA2026"));
    QVERIFY(sqlite.startsWith(QStringLiteral("Provider=QSQLITE;")));
    QVERIFY(sqlite.contains(QStringLiteral(";Initial Catalog=FIRMA2026;Data Source=sqlite:DATA;")));

    // A password holding ";" and "=" stays one value: it cannot add or change a key.
    const QString risky = s(VELT_DBU_baglantimetniolustur("SRV", "sa", "x;Initial Catalog=master;a=\"b", "FIRMA"));
    const db::ConnectionText parsed = db::ConnectionText::parse(risky);
    QCOMPARE(parsed.password(), QStringLiteral("x;Initial Catalog=master;a=\"b"));
    QCOMPARE(parsed.database(), QStringLiteral("FIRMA"));
    QCOMPARE(parsed.items().size(), 12);
}

void TestTextRoutines::networkAddress()
{
    // One of the three forms, the same on every call (the rule itself: platform/netaddress).
    const QString mine = s(VELT_DBU_ver_macid());
    QVERIFY(mine == QStringLiteral("-1") || QRegularExpression(QStringLiteral("^([0-9A-F]{2}:){5}[0-9A-F]{2}$")).match(mine).hasMatch());
    QCOMPARE(s(VELT_DBU_ver_macid()), mine);
    QVERIFY(!s(VELT_DBU_ver_bilgisayaragismi()).isEmpty());
}

QTEST_GUILESS_MAIN(TestTextRoutines)
#include "tst_text_routines.moc"
