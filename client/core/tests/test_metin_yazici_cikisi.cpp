// Raw jobs of the text printers: the bytes of a page (codes, code page 857 and another page,
// "?" for what a page lacks), numbered files in the folder setting, and `lp` as a real process
// on PATH: its argument list, the job on its input, a refused job and a missing `lp`.
#include "metin_yazici_cikisi.h"

#include "testsupport/print_server.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using core::MetinYaziciCikisi;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QByteArray dosya(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void bosDosya(const QString& yol)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// PATH for one scope: `klasor` alone, so `lp` is the script put there or nothing at all.
struct Yol {
    QByteArray eski = qgetenv("PATH");
    explicit Yol(const QString& klasor) { qputenv("PATH", QFile::encodeName(klasor)); }
    ~Yol() { qputenv("PATH", eski); }
};

// A stand-in `lp`: writes its arguments one per line and its input to files beside it and
// answers with the request id as CUPS' lp does, and refuses the job (exit 1 with a message)
// once `ret` exists there.
void sahteLp(const QTemporaryDir& d)
{
    QFile f(d.filePath(QStringLiteral("lp")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n"
            "PATH=/usr/bin:/bin\n"
            "d=$(dirname \"$0\")\n"
            "if [ -e \"$d/ret\" ]; then echo 'lp: The printer or class does not exist.' >&2; exit 1; fi\n"
            "n=$(ls \"$d\" | grep -c '^is-')\n"
            "printf '%s\\n' \"$@\" > \"$d/arg-$n\"\n"
            "/bin/cat > \"$d/is-$n\"\n"
            "echo \"request id is Epson-$((n + 40)) (0 file(s))\"\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

} // namespace

class TestMetinYaziciCikisi : public QObject {
    Q_OBJECT
private slots:
    // One small page whole: reset, page length, the font, rows without trailing blanks.
    void sayfaBaytlari()
    {
        const QStringList satirlar{s("ŞEKERCİ ÇAĞLAR ÖĞÜŞ   "), QString(), s("  12,50  ")};
        const struct { bool sikistirilmis; char font; } durumlar[] = {{true, '\x0F'}, {false, '\x12'}};
        for (const auto& d : durumlar) {
            const QByteArray beklenen = QByteArray("\x1B@\x1B" "C") + char(3) + d.font
                                        + QByteArray::fromHex("9E454B45524398208041A64C41522099A69A9E") + "\r\n"
                                        + "\r\n" + "  12,50\r\n" + '\x0C';
            QCOMPARE(MetinYaziciCikisi::isBaytlari(satirlar, 3, d.sikistirilmis, 857), beklenen);
        }
    }

    // Code page 857 for every Turkish letter, "?" for what it lacks; 1254 through Qt's
    // converter; an unknown page gives no job.
    void kodSayfalari()
    {
        const struct { const char* metin; int sayfa; const char* hex; } durumlar[] = {
            {"çğıöşü ÇĞİÖŞÜ", 857, "87a78d949f8120 80a698999e9a"},
            {"Ay €5 Ω", 857, "4179203f35203f"},
            {"çğış ÇĞİŞ €", 1254, "e7f0fdfe20c7d0ddde2080"},
            {"Ω", 1254, "3f"},
            // Pages without every Turkish letter: the missing ones as their Latin twins, the
            // ones the page has as they are, anything else "?".
            {"Şeker ığdır İĞ", 437, "53656b6572 20696764697220 4947"},
            {"çöü ŞĞİı Ω", 850, "879481 20534749d5 203f"},
        };
        for (const auto& d : durumlar) {
            bool tamam = false;
            QCOMPARE(MetinYaziciCikisi::kodla(s(d.metin), d.sayfa, &tamam).toHex(),
                     QByteArray(d.hex).replace(' ', ""));
            QVERIFY(tamam);
        }
        bool tamam = true;
        QVERIFY(MetinYaziciCikisi::kodla(QStringLiteral("a"), 99999, &tamam).isEmpty());
        QVERIFY(!tamam);
        QVERIFY(MetinYaziciCikisi::isBaytlari({"a"}, 3, false, 99999).isEmpty());
    }

    // The folder setting: the next Evrak-<n>.prn after the highest there, each job whole;
    // the code page setting; a folder that cannot be made fails with a reason.
    void klasoreYazma()
    {
        QTemporaryDir d;
        const QString ini = d.filePath(QStringLiteral("VELTEntegre.ini"));
        const QString klasor = d.filePath(QStringLiteral("is"));
        {
            QSettings ayar(ini, QSettings::IniFormat);
            ayar.setValue(QStringLiteral("Yazdirma/MetinKlasoru"), klasor);
            ayar.setValue(QStringLiteral("Yazdirma/MetinKodSayfasi"), 1254);
        }
        MetinYaziciCikisi cikis(ini);
        QCOMPARE(cikis.kodSayfasi(), 1254);
        QString hata;
        QVERIFY(cikis.sayfaGonder(QStringLiteral("epson"), {s("Ş")}, 2, false, &hata));
        bosDosya(klasor + QStringLiteral("/x.txt"));
        bosDosya(klasor + QStringLiteral("/Evrak-7.prn"));
        QVERIFY(cikis.sayfaGonder(QStringLiteral("epson"), {s("ı")}, 2, true, &hata));
        QCOMPARE(QDir(klasor).entryList({"Evrak-*.prn"}, QDir::Files, QDir::Name),
                 (QStringList{"Evrak-1.prn", "Evrak-7.prn", "Evrak-8.prn"}));
        QCOMPARE(dosya(klasor + QStringLiteral("/Evrak-1.prn")), QByteArray("\x1B@\x1B" "C\x02\x12\xDE\r\n\x0C"));
        QCOMPARE(dosya(klasor + QStringLiteral("/Evrak-8.prn")), QByteArray("\x1B@\x1B" "C\x02\x0F\xFD\r\n\x0C"));

        const QString engel = d.filePath(QStringLiteral("dosya")); // a file where the folder would be
        bosDosya(engel);
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/MetinKlasoru"), engel + QStringLiteral("/alt"));
        MetinYaziciCikisi engelli(ini);
        hata.clear();
        QVERIFY(!engelli.sayfaGonder(QString(), {"a"}, 2, false, &hata));
        QVERIFY(!hata.isEmpty());
        // No setting file at all: code page 857, no folder.
        const MetinYaziciCikisi varsayilan(d.filePath(QStringLiteral("yok.ini")));
        QCOMPARE(varsayilan.kodSayfasi(), 857);
        QVERIFY(varsayilan.klasor().isEmpty());
    }

    // `lp` gets the queue as one argument (whatever it holds) and the job on its input; a
    // refused job and a missing `lp` answer false with the reason.
    void lpIleGonderme()
    {
        QTemporaryDir d;
        sahteLp(d);
        const QString ini = d.filePath(QStringLiteral("yok.ini"));
        Yol yol(d.path());
        MetinYaziciCikisi cikis(ini);
        QString hata;
        const QString kuyruk = QStringLiteral("Epson LX; touch kotu");
        QVERIFY2(cikis.sayfaGonder(kuyruk, {s("Çay")}, 12, true, &hata), qPrintable(hata));
        QCOMPARE(dosya(d.filePath(QStringLiteral("arg-0"))), QByteArray("-d\nEpson LX; touch kotu\n-o\nraw\n"));
        QCOMPARE(dosya(d.filePath(QStringLiteral("is-0"))), QByteArray("\x1B@\x1B" "C\x0C\x0F\x80" "ay\r\n\x0C"));
        QVERIFY(!QFile::exists(d.filePath(QStringLiteral("kotu"))));
        QVERIFY(cikis.sayfaGonder(QString(), {"a"}, 12, false, &hata)); // the default queue: no -d
        QCOMPARE(dosya(d.filePath(QStringLiteral("arg-1"))), QByteArray("-o\nraw\n"));

        bosDosya(d.filePath(QStringLiteral("ret")));
        hata.clear();
        const testsupport::PrintServerScope sunucu(true);
        QVERIFY(!cikis.sayfaGonder(QStringLiteral("yok"), {"a"}, 12, false, &hata));
        QVERIFY2(hata.contains(QStringLiteral("does not exist")), qPrintable(hata));

        QTemporaryDir bos;
        Yol lpsiz(bos.path());
        hata.clear();
        QVERIFY(!cikis.sayfaGonder(QStringLiteral("epson"), {"a"}, 12, false, &hata));
        QVERIFY(!hata.isEmpty());
    }

    // What lp answers decides: a job counts only with lp's request id; a refusal, a silent exit
    // (with or without a code), a crash and a missing lp each fail with a Turkish reason first
    // and lp's own words after it, in the C locale whatever the clerk's is; a refusal while the
    // print server cannot be reached says so, not lp's "no such queue".
    void lpCevaplari_data()
    {
        QTest::addColumn<QByteArray>("betik"); // the stand-in's body; empty: no lp at all
        QTest::addColumn<bool>("gitti");
        QTest::addColumn<QString>("neden");
        QTest::addColumn<bool>("sunucuVar"); // whether the print server answers
        QTest::newRow("kabul") << QByteArray("cat >/dev/null; echo \"request id is Epson_LX-300-17 (0 file(s))\"") << true
                               << QString() << true;
        QTest::newRow("yerele göre değil") << QByteArray("cat >/dev/null; [ \"$LC_ALL\" = C ] || exit 0; "
                                                          "echo 'request id is A-1 (0 file(s))'")
                                            << true << QString() << true;
        QTest::newRow("kuyruk yok") << QByteArray("echo 'lp: The printer or class does not exist.' >&2; exit 1") << false
                                    << s("Böyle bir yazıcı kuyruğu yok (lp: The printer or class does not exist.)") << true;
        QTest::newRow("iş almıyor") << QByteArray("echo 'lp: Error - The printer or class is not accepting jobs.' >&2; exit 1")
                                    << false << s("Yazıcı kuyruğu iş kabul etmiyor (lp: Error") << true;
        QTest::newRow("varsayılan yok") << QByteArray("echo 'lp: Error - No default destination.' >&2; exit 1") << false
                                        << s("Varsayılan yazıcı tanımlı değil") << true;
        QTest::newRow("servis yok") << QByteArray("echo 'lp: Error - Unable to connect to server' >&2; exit 1") << false
                                    << s("Yazdırma servisine (CUPS) ulaşılamıyor") << true;
        QTest::newRow("sessiz hata") << QByteArray("exit 3") << false << s("Yazıcı kuyruğu işi almadı (lp çıkış kodu 3)") << true;
        QTest::newRow("sessiz başarı") << QByteArray("cat >/dev/null; exit 0") << false
                                       << s("işi kuyruğa aldığını bildirmedi (iş numarası yok)") << true;
        QTest::newRow("başka cevap") << QByteArray("cat >/dev/null; echo 'lp: warning - queue paused' >&2") << false
                                     << s("iş numarası yok); iş yazdırılmış sayılmadı. (lp: warning - queue paused)") << true;
        QTest::newRow("çöktü") << QByteArray("kill -9 $$") << false << s("\"lp\" yarıda kesildi") << true;
        // With no print server lp names a missing queue or default, whatever the queue is.
        const QString sunucuYok = s("Yazdırma servisine (CUPS) ulaşılamıyor: 127.0.0.1:1 yanıt vermiyor (");
        QTest::newRow("sunucu yok, kuyruk") << QByteArray("echo 'lp: The printer or class does not exist.' >&2; exit 1")
                                           << false << sunucuYok + s("lp: The printer or class does not exist.)") << false;
        QTest::newRow("sunucu yok, varsayılan") << QByteArray("echo 'lp: Error - No default destination.' >&2; exit 1")
                                               << false << sunucuYok + s("lp: Error - No default destination.)") << false;
        QTest::newRow("sunucu yok, gerçek lp") << QByteArray("exec /usr/bin/lp \"$@\"") << false << sunucuYok << false;
        QTest::newRow("lp yok") << QByteArray() << false << s("\"lp\" çalıştırılamadı: bu bilgisayarda yazdırma sistemi") << true;
    }
    void lpCevaplari()
    {
        QFETCH(QByteArray, betik);
        QFETCH(bool, gitti);
        QFETCH(QString, neden);
        QFETCH(bool, sunucuVar);
        testsupport::PrintServerScope sunucu(sunucuVar);
        QTemporaryDir d;
        if (!betik.isEmpty()) {
            QFile f(d.filePath(QStringLiteral("lp")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nPATH=/usr/bin:/bin\n" + betik + "\n");
            f.close();
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        }
        const bool dilVardi = qEnvironmentVariableIsSet("LC_ALL");
        const QByteArray dil = qgetenv("LC_ALL");
        qputenv("LC_ALL", "tr_TR.UTF-8");
        Yol yol(d.path());
        MetinYaziciCikisi cikis(d.filePath(QStringLiteral("yok.ini")));
        QString hata;
        const bool sonuc = cikis.sayfaGonder(QStringLiteral("Epson_LX-300"), {s("Çay")}, 12, false, &hata);
        dilVardi ? qputenv("LC_ALL", dil) : qunsetenv("LC_ALL");
        QCOMPARE(sonuc, gitti);
        if (gitti)
            QVERIFY2(hata.isEmpty(), qPrintable(hata));
        else
            QVERIFY2(hata.contains(neden), qPrintable(hata));
    }
};

QTEST_GUILESS_MAIN(TestMetinYaziciCikisi)
#include "test_metin_yazici_cikisi.moc"
