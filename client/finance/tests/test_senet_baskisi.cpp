// The promissory-note print on the run's engine: the design file read as data (flags, places,
// captions cut at a comma, later lines winning, unknown keys ignored, no file at all), the labels
// filled from the note, its entry leg and the account, the page, the preview through the seam,
// the refusal of an unsaved note in the window, a note without its account printing no
// placeholders, and a picture of the page.
#include "finance/paper_entry.h"
#include "finance/paper_entry_window.h"
#include "finance/senet_baskisi.h"

#include "islem_firmalari.h"
#include "data.h"
#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "text/cp1254.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

using finance::SenetDizayni;

namespace {

using islemtest::s;
const QDate kGun(2026, 12, 1);

struct Firma : islemtest::FirmaBaglantisi {
    qint64 senet = 0;
    Firma(db::Connection& baglanti, const QString& metin) : FirmaBaglantisi(baglanti, metin)
    {
        const qint64 cari = db.insert("chtanim", {"CHKOD", "CHUNVAN", "CHADRESFATURA", "ILI", "ILCESI", "CHTEL1"},
                                      {"C1", s("ÇAYCI AHMET"), s("Gül Sok. 5"), s("İSTANBUL"), s("KADIKÖY"), "0216 555 11 22"});
        const qint64 portfoy = db.insert("portfoytanim", {"PORTFOYKOD"}, {"P1"});
        const qint64 terminal = db.insert("terminal", {"KOD", "ISIM"}, {"T1", s("MERKEZ PLASİYER")});
        finance::PaperEntryInput g;
        g.tarih = kGun;
        g.vadeTarih = kGun.addDays(30);
        g.valor = g.vadeTarih;
        g.cari = cari;
        g.portfoy = portfoy;
        g.no = "SN-9";
        g.kayitNo = 12;
        g.tutar = 1234.56;
        g.aciklama = s("Ocak taksidi");
        g.harOzelKod = "KMP";
        g.terminalId = terminal;
        finance::PaperEntry giris(c.context->data2, c.context->data.FirmaConnection, *finance::kagitGirisi("Z1"), s("AYŞE"));
        const qint64 islem = giris.yeniKaydet(g);
        senet = db.scalar("SELECT SENETID FROM carihareket WHERE ID=?", {islem}).toLongLong();
    }
};

QString yaz(const QTemporaryDir& klasor, const QString& metin)
{
    const QString yol = klasor.filePath("SenetDizayn.velttablo");
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(text::toCp1254(metin));
    return yol;
}

} // namespace

class TestSenetBaskisi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }
    void init() { ui::DialogSeam::instance().clear(); }

    // Flag 1 places and shows, flag 0 hides at -1000; a caption stops at its first comma; a later
    // line wins; a key that is no label and a line without "=" are ignored; a left that is no
    // number reads 0. Without the file every label stays hidden.
    void designFile()
    {
        QTemporaryDir klasor;
        const QString yol = yaz(klasor, s("VADEGUN=1,300,120,x\r\n"
                                         "TUTAR=0,10,10,y\r\n"
                                         "METIN1=1,abc,40,Borçlu, imza\r\n"
                                         "EVRAKNO=1,5,5,ilk\r\n"
                                         "EVRAKNO=1,6,7,son\r\n"
                                         "BILINMEYEN=1,1,1,z\r\n"
                                         "bozuk satır\r\n"));
        const SenetDizayni d = finance::senetDizaynYukle(yol);
        QCOMPARE(d.size(), 17);
        const auto e = [&d](const char* k) { return d.value(s(k)); };
        QVERIFY(e("VADEGUN").gorunur);
        QCOMPARE(e("VADEGUN").x, 300);
        QCOMPARE(e("VADEGUN").y, 120);
        QVERIFY(!e("TUTAR").gorunur);
        QCOMPARE(e("TUTAR").x, -1000);
        QCOMPARE(e("METIN1").metin, s("Borçlu"));
        QCOMPARE(e("METIN1").x, 0);
        QCOMPARE(e("EVRAKNO").metin, QStringLiteral("son"));
        QCOMPARE(e("EVRAKNO").y, 7);
        QVERIFY(!d.contains("BILINMEYEN"));
        QVERIFY(!e("CHUNVAN").gorunur);
        const SenetDizayni bos = finance::senetDizaynYukle(klasor.filePath("yok.velttablo"));
        QCOMPARE(bos.size(), 17);
        QVERIFY(finance::senetSayfasi(bos).isEmpty());
    }

    // The data labels from the note, its entry leg and the account; fixed texts keep their
    // captions; the page places the visible labels past the band's 38-unit edge.
    void labelsAndPage()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        QTemporaryDir klasor;
        QString tasarim;
        int y = 20;
        for (const QString& k : finance::senetAnahtarlari()) {
            tasarim += k + QStringLiteral("=1,40,%1,").arg(y) + (k.startsWith("METIN") || k == "EVRAKNO" ? k.toLower() : "-") + "\r\n";
            y += 24;
        }
        SenetDizayni d = finance::senetDizaynYukle(yaz(klasor, tasarim));
        QVERIFY(finance::senetDoldur(firma.db, firma.senet, d));
        const auto m = [&d](const char* k) { return d.value(s(k)).metin; };
        QCOMPARE(m("EVRAKTARIH"), QStringLiteral("01.12.2026"));
        QCOMPARE(m("VADETARIH"), QStringLiteral("31.12.2026"));
        QCOMPARE(m("VADETARIH2"), QStringLiteral("31.12.2026"));
        QCOMPARE(m("VADEGUN"), QStringLiteral("30"));
        QCOMPARE(m("TUTAR"), QStringLiteral("1.234,56"));
        QVERIFY2(m("TUTARYAZIYLA").contains("TL") && m("TUTARYAZIYLA").contains("Kr"), qPrintable(m("TUTARYAZIYLA")));
        QCOMPARE(m("CHUNVAN"), s("ÇAYCI AHMET"));
        QCOMPARE(m("ADRES"), s("Gül Sok. 5 İSTANBUL/KADIKÖY TEL:0216 555 11 22"));
        QCOMPARE(m("SENETNO"), QStringLiteral("SN-9"));
        QCOMPARE(m("KAYITNO"), QStringLiteral("12"));
        QCOMPARE(m("TERMINALISIM"), s("MERKEZ PLASİYER"));
        QCOMPARE(m("HAROZELKOD"), QStringLiteral("KMP"));
        QCOMPARE(m("ACIKLAMA"), s("Ocak taksidi"));
        QCOMPARE(m("METIN2"), QStringLiteral("metin2"));
        QVERIFY(!finance::senetDoldur(firma.db, firma.senet + 99, d));

        const core::Sayfa sayfa = finance::senetSayfasi(d);
        QCOMPARE(sayfa.size(), 17);
        QCOMPARE(sayfa.first().x, 78);
        QCOMPARE(sayfa.first().y, 58);
        QImage resim(core::kSayfaBoyu, core::kSayfaEni, QImage::Format_RGB32);
        resim.fill(Qt::white);
        QPainter p(&resim);
        core::sayfaCiz(p, sayfa);
        p.end();
        const QString klasorAdi = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(klasorAdi);
        QVERIFY(resim.save(klasorAdi + QStringLiteral("/senet_baskisi.png")));
    }

    // "Yazdır": an unsaved note is refused; a saved one goes through the preview, which writes
    // the landscape page as a PDF when the setting names a folder: the days at their place, the
    // caption before its comma, the kuruş in words, a long caption wrapped onto a second line.
    void printButton()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        finance::Tsenettanim2frm f;
        f.yeniHazirla(QDate::currentDate());
        f.findChild<QPushButton*>("SpeedButton1")->click();
        QCOMPARE(openertest::shownDialogs(), QStringList{s("hata:Senet Kaydedilmedi ya da Bulunamıyor")});
        ui::DialogSeam::instance().clear();

        QTemporaryDir klasor;
        const QString program = QCoreApplication::applicationDirPath();
        const QString ini = program + QStringLiteral("/VELTEntegre.ini");
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/OnizlemePdfKlasoru"), klasor.filePath("pdf"));
        QDir().mkpath(program + QStringLiteral("/DATA"));
        QFile tasarim(finance::senetDizaynDosyasi());
        QVERIFY(tasarim.open(QIODevice::WriteOnly));
        tasarim.write(text::toCp1254(s("VADEGUN=1,300,120,x\r\nTUTARYAZIYLA=1,40,200,x\r\nMETIN1=1,40,300,Ödeme yeri, imza\r\n"
                                       "METIN2=1,900,400,Bu senet karşılığında ödeme yapılacaktır\r\nTUTAR=0,40,60,x\r\n")));
        tasarim.close();
        db::Connection& c = firma.c.context->data.FirmaConnection;
        QVERIFY(c.exec("UPDATE senettanim SET TUTAR=1250.5 WHERE ID=?", {firma.senet}));
        finance::senetYazdir(firma.senet, nullptr);
        QFile::remove(finance::senetDizaynDosyasi());
        QSettings(ini, QSettings::IniFormat).remove(QStringLiteral("Yazdirma/OnizlemePdfKlasoru"));

        const ui::ShownDialog onizleme = ui::DialogSeam::instance().last();
        QCOMPARE(onizleme.kind, QStringLiteral("onizleme"));
        QCOMPARE(onizleme.text, s("4 alan"));
        QCOMPARE(onizleme.details, QStringList{klasor.filePath("pdf/Senet-1.pdf")});
        const QString png = program + QStringLiteral("/client_screenshots/senet_onizleme");
        QDir().mkpath(program + QStringLiteral("/client_screenshots"));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {"-r", "48", "-png", "-singlefile", onizleme.details.first(), png});
        QVERIFY2(p.waitForFinished(30000) && p.exitCode() == 0, "pdftoppm (poppler-utils) must be installed");
        const QImage sayfa(png + QStringLiteral(".png"));
        QVERIFY(sayfa.width() > sayfa.height()); // landscape
        p.start(QStringLiteral("pdftotext"), {"-layout", onizleme.details.first(), "-"});
        QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
        const QStringList satirlar = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
        const QString metin = satirlar.join(u'\n');
        QVERIFY2(metin.contains(QLatin1String("30")), qPrintable(metin));
        QVERIFY2(metin.contains(s("Ödeme yeri")) && !metin.contains(s("imza")), qPrintable(metin));
        QString yaziyla;
        core::Tdata::tutarYaziyla(0, yaziyla, 1250.5);
        QVERIFY2(yaziyla.contains(QLatin1String("Elli Kr")) && metin.contains(yaziyla.trimmed()), qPrintable(metin));
        // The last caption starts 900 units in: it no longer fits one line and wraps.
        QVERIFY2(!metin.contains(s("karşılığında ödeme yapılacaktır")), qPrintable(metin));
        QVERIFY2(metin.contains(s("yapılacaktır")), qPrintable(metin));
    }

    // A saved note with no design to print it by: no preview of a blank page, and the message
    // names the file to fill in. Each row is a way the design can be missing.
    void withoutDesignNothingPrints_data()
    {
        QTest::addColumn<bool>("dosyaVar");
        QTest::addColumn<QString>("tasarim");
        QTest::newRow("no design file") << false << QString();
        QTest::newRow("every label hidden") << true << s("TUTAR=0,40,60,x\r\nCHUNVAN=0,40,80,x\r\n");
        QTest::newRow("only unknown keys") << true << s("BILINMEYEN=1,40,60,x\r\n");
        QTest::newRow("empty file") << true << QString();
    }
    void withoutDesignNothingPrints()
    {
        QFETCH(bool, dosyaVar);
        QFETCH(QString, tasarim);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/DATA"));
        QFile::remove(finance::senetDizaynDosyasi());
        if (dosyaVar) {
            QFile f(finance::senetDizaynDosyasi());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text::toCp1254(tasarim));
        }
        ui::DialogSeam::instance().clear();
        finance::senetYazdir(firma.senet, nullptr);
        QFile::remove(finance::senetDizaynDosyasi());
        const QList<ui::ShownDialog> gorulen = ui::DialogSeam::instance().shown();
        QCOMPARE(gorulen.size(), 1);
        QCOMPARE(gorulen.first().kind, QStringLiteral("hata"));
        QVERIFY2(gorulen.first().text.contains(s("hiçbir şey yazdırılmadı"))
                     && gorulen.first().text.contains(QStringLiteral("SenetDizayn.velttablo")),
                 qPrintable(gorulen.first().text));
    }

    // A note deleted by another user after the window loaded it, or one whose account is gone:
    // "Yazdır" prints no form with empty fields but says the note is not found.
    void goneNoteNothingPrints_data()
    {
        QTest::addColumn<QString>("silme");
        QTest::newRow("note deleted") << "DELETE FROM senettanim";
        QTest::newRow("account deleted") << "DELETE FROM chtanim";
    }
    void goneNoteNothingPrints()
    {
        QFETCH(QString, silme);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/DATA"));
        QFile tasarim(finance::senetDizaynDosyasi());
        QVERIFY(tasarim.open(QIODevice::WriteOnly));
        tasarim.write("TUTAR=1,40,60,x\r\nMETIN1=1,40,300,Odeme yeri\r\n");
        tasarim.close();
        finance::Tsenettanim2frm f;
        QVERIFY(f.yukle(firma.db.scalar("SELECT ID FROM carihareket WHERE SENETID=? AND SIRA=1", {firma.senet}).toLongLong()));
        QVERIFY(firma.db.exec(silme));
        ui::DialogSeam::instance().clear();
        f.findChild<QPushButton*>("SpeedButton1")->click();
        QFile::remove(finance::senetDizaynDosyasi());
        QCOMPARE(openertest::shownDialogs(), QStringList{s("hata:Senet Kaydedilmedi ya da Bulunamıyor")});
    }
};

QTEST_MAIN(TestSenetBaskisi)
#include "test_senet_baskisi.moc"
