// Text settings read from hand-written ini files: a value with a comma keeps its characters.
#include "text/ini_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each row writes its own ini file into a fresh temporary directory, so no row sees another's
// settings.
class TstIniText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsAsWritten_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("password with a comma") << QByteArray("[Eklentiler]\nParola=gizli,2026\n") << QString()
                                               << QStringLiteral("Eklentiler/Parola") << QStringLiteral("gizli,2026");
        // Blanks around "=" and at the line's end are dropped, but the one after the comma belongs
        // to the value and stays.
        QTest::newRow("folder, space after the comma")
            << QByteArray("[Yazdirma]\nPdfKlasoru = /srv/Evrak, 2026  \n") << QString()
            << QStringLiteral("Yazdirma/PdfKlasoru") << QStringLiteral("/srv/Evrak, 2026");
        // Only the line itself can give this text back: joining a parsed list puts bare commas
        // between its parts.
        QTest::newRow("printer, commas and spaces kept")
            << QByteArray("[Yazdirma]\nYazici=Kat 2,  Muhasebe ,,Lazer\n") << QString()
            << QStringLiteral("Yazdirma/Yazici") << QStringLiteral("Kat 2,  Muhasebe ,,Lazer");
        // The quotes make QSettings return one string instead of a list, so the file is not
        // scanned and the quotes are already gone.
        QTest::newRow("quoted") << QByteArray("[Eklentiler]\nParola=\"gizli, 2026\"\n") << QString()
                                << QStringLiteral("Eklentiler/Parola") << QStringLiteral("gizli, 2026");
        // The file holds a backslash before each quote and a backslash followed by "t". With no
        // comma the value is not a list, so QSettings decodes these escapes and its text is
        // returned.
        QTest::newRow("escapes without a comma") << QByteArray("[Rapor]\nHazirlayan=Ali \\\"Usta\\\"\\tVELT\n")
                                                 << QString() << QStringLiteral("Rapor/Hazirlayan")
                                                 << QStringLiteral("Ali \"Usta\"\tVELT");
        // The value ends at the unquoted ";", and the blank left before it is trimmed.
        QTest::newRow("comment after the list") << QByteArray("[Eklentiler]\nParola=gizli,2026 ; yeni parola\n")
                                                << QString() << QStringLiteral("Eklentiler/Parola")
                                                << QStringLiteral("gizli,2026");
        // The "\r" must go before the blanks are trimmed, since only space and tab count as blank.
        QTest::newRow("Windows line ends") << QByteArray("[Eklentiler]\r\nParola=gizli,2026\r\n") << QString()
                                           << QStringLiteral("Eklentiler/Parola") << QStringLiteral("gizli,2026");
        // No section is open yet at this line, so the key is compared without a prefix.
        QTest::newRow("key outside any section") << QByteArray("Hazirlayan=Ayşe Çelik, Muhasebe\n[Diger]\nX=1\n")
                                                 << QString() << QStringLiteral("Hazirlayan")
                                                 << QStringLiteral("Ayşe Çelik, Muhasebe");
        // Both sections hold "Adres" with a comma value; only the section in front of the key
        // tells them apart.
        QTest::newRow("same key in another section")
            << QByteArray("[Eski]\nAdres=a,b\n[MesajSunucusu]\nAdres=10.0.0.5, yedek\n") << QString()
            << QStringLiteral("MesajSunucusu/Adres") << QStringLiteral("10.0.0.5, yedek");
        QTest::newRow("Turkish section as typed") << QByteArray("[Yazdırma Ayarı]\nKlasör=/srv/Şube, İş\n")
                                                  << QString() << QStringLiteral("Yazdırma Ayarı/Klasör")
                                                  << QStringLiteral("/srv/Şube, İş");
        // The names are escaped, "%U0131" for "ı" and "%F6" for "ö", while the value holds plain
        // UTF-8 bytes. A name compared without decoding would not match the key asked for.
        QTest::newRow("Turkish section as written by the program")
            << QByteArray("[Yazd%U0131rma]\nKlas%F6r=/srv/\xC5\x9Eube, \xC4\xB0\xC5\x9F\n") << QString()
            << QStringLiteral("Yazdırma/Klasör") << QStringLiteral("/srv/Şube, İş");
        QTest::newRow("under the current group") << QByteArray("[Servis]\nArguments=--log a,b\n")
                                                 << QStringLiteral("Servis") << QStringLiteral("Arguments")
                                                 << QStringLiteral("--log a,b");
        // QSettings returns the fallback as a plain string, so no scan takes place. The same
        // fallback is passed for the other rows too, and none of them expects it, so a key that is
        // not found fails there.
        QTest::newRow("missing key gives the fallback") << QByteArray("[Eklentiler]\nBaska=x,y\n") << QString()
                                                        << QStringLiteral("Eklentiler/Parola") << QStringLiteral("JXQ");
    }
    void readsAsWritten()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("VELTEntegre.ini"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        // Closing writes out the buffered bytes; QSettings must find them in the file when it
        // opens it below.
        f.close();
        QSettings ini(path, QSettings::IniFormat);
        if (!group.isEmpty())
            ini.beginGroup(group);
        QCOMPARE(text::iniText(ini, key, QStringLiteral("JXQ")), expected);
    }

    // What the program writes keeps its form: a text with a comma is stored quoted and read back.
    void programWrittenValueRoundTrips()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("VELTEntegre.ini"));
        // The temporary QSettings is destroyed at the end of this statement, which writes the
        // file. Kept alive in a variable, it might not have written yet when the file is read
        // below.
        QSettings(path, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/PdfKlasoru"), QStringLiteral("/srv/Evrak, 2026"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Checks the stored form itself: the quotes are what keeps the value from being read as a
        // list.
        QVERIFY(f.readAll().contains("PdfKlasoru=\"/srv/Evrak, 2026\""));
        QCOMPARE(text::iniText(QSettings(path, QSettings::IniFormat), QStringLiteral("Yazdirma/PdfKlasoru")),
                 QStringLiteral("/srv/Evrak, 2026"));
    }
};

QTEST_GUILESS_MAIN(TstIniText)
#include "tst_ini_text.moc"
