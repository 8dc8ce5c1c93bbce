// The receipts of the account-transaction window offscreen on the run's engine: the receipt row
// of a cash payment and the built-in receipt in the preview, a payment on our dot-matrix layout
// as one raw job, the page layout once that file is gone or foreign, a number cut on the
// dot-matrix layout refused, a desk-only code without an account, the balance texts, and texts
// typed into the layout editor stored as typed or refused when the layout's file cannot hold them.
#include "finance/cariislemfrm.h"
#include "finance/makbuzdizaynfrm.h"
#include "finance/receipt_layout.h"

#include "islem_firmalari.h"
#include "metin_yazici_cikisi.h"
#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "testsupport/screenshot_dir.h"
#include "ui/dialog_seam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using finance::MakbuzVerisi;
using finance::Tcariislemfrm;
using ui::DialogSeam;

namespace {

using islemtest::s;
const QDate kBugun = QDate::currentDate();

QString program() { return QCoreApplication::applicationDirPath(); }
QString noktaDosyasi(const char* kod) { return program() + s("/PrintLayout/PRINTLAYOUT_DOT_CHAR_") + kod + s(".fr3"); }
QString sayfaDosyasi(const char* kod) { return program() + s("/PrintLayout/PRINTLAYOUT_CHAR_") + kod + s(".fr3"); }

struct Firma : islemtest::FirmaBaglantisi {
    qint64 cari = 0;
    Firma(db::Connection& baglanti, const QString& metin) : FirmaBaglantisi(baglanti, metin)
    {
        c.login->values.insert(QStringLiteral("FIRMA"), s("DENEME TİCARET"));
        cari = db.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "AKTIF", "CHADRESFATURA", "VERGIDAIRESI", "VERGINO",
                                     "ILI", "ILCESI"},
                         {"C1", s("ÇAYCI AHMET"), s("Alıcı"), 1, s("Çarşı Sk. No:5"), s("Kadıköy"), "1234567890",
                          s("İSTANBUL"), s("KADIKÖY")});
    }
    void hareket(double borc, double alacak)
    {
        db.insert("carihareket", {"CHID", "TARIH", "BORC", "ALACAK", "TIP"}, {cari, QDateTime(kBugun, QTime(0, 0)), borc, alacak, "N1"});
    }
};

void hazirla(Tcariislemfrm& f, const QString& kod, qint64 cari, double tutar)
{
    f.yeniHazirla(kod, kBugun, false);
    if (cari)
        f.kartSec(QStringLiteral("c1a2"), cari);
    f.tutarYaz(tutar);
}

void yazdir(Tcariislemfrm& f) { f.findChild<QPushButton*>(QStringLiteral("yazdirbuton"))->click(); }

// The print with the text printer's jobs written to `klasor` instead of a queue.
void klasoreYazdir(Tcariislemfrm& f, const QString& klasor)
{
    const QString ini = program() + s("/VELTEntegre.ini");
    QSettings(ini, QSettings::IniFormat).setValue(s("Yazdirma/MetinKlasoru"), klasor);
    yazdir(f);
    QSettings(ini, QSettings::IniFormat).remove(s("Yazdirma/MetinKlasoru"));
}

// The receipt's filled texts in the layout's order.
QStringList metinler(const finance::MakbuzDuzeni& d, const MakbuzVerisi& v)
{
    QStringList out;
    for (const finance::MakbuzOgesi& o : d.ogeler)
        out << finance::makbuzMetni(o, v);
    return out;
}

} // namespace

class TestCariislemMakbuz : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DialogSeam::instance().setScripted(true);
        QDir().mkpath(program() + s("/PrintLayout"));
    }
    void init()
    {
        DialogSeam::instance().clear();
        for (const char* kod : {"N1", "N2", "N6"}) {
            QFile::remove(noktaDosyasi(kod));
            QFile::remove(sayfaDosyasi(kod));
        }
    }

    // N1 without files: the built-in receipt with the title, the firm, the account and "BORÇ".
    void builtInReceipt()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tcariislemfrm f;
        hazirla(f, s("N1"), firma.cari, 1234.5);
        const MakbuzVerisi v = f.makbuzVerisiHazirla(false);
        QCOMPARE(v.value("ISLEMTIPI").toString(), s("Nakit Tediye Makbuzu"));
        QCOMPARE(v.value("BORCALACAK").toString(), s("BORÇ"));
        QCOMPARE(v.value("CHKOD").toString(), s("C1"));
        QCOMPARE(v.value("CHUNVAN").toString(), s("ÇAYCI AHMET"));
        QCOMPARE(v.value("FIRMAISIM").toString(), s("DENEME TİCARET"));
        QCOMPARE(v.value("ADRES").toString() + u'|' + v.value("VERGIDAIRESI").toString() + u'|' + v.value("ILCESI").toString(),
                 s("Çarşı Sk. No:5|Kadıköy|KADIKÖY"));
        QCOMPARE(v.size(), 14);
        QCOMPARE(metinler(finance::yerlesikMakbuzDuzeni(s("CARI_MAKBUZ")), v).mid(0, 2),
                 (QStringList{s("Nakit Tediye Makbuzu"), s("DENEME TİCARET")}));
        QVERIFY(metinler(finance::yerlesikMakbuzDuzeni(s("CARI_MAKBUZ")), v)
                    .contains(s("1.234,50 TL Hesabınıza BORÇ olarak işlenmiştir.")));
        yazdir(f);
        QCOMPARE(DialogSeam::instance().last().kind + u':' + DialogSeam::instance().last().caption,
                 s("onizleme:Nakit Tediye Makbuzu"));
    }

    // Our dot-matrix file for N1: one raw job without Turkish letters in five texts (the
    // address keeps them); without it, or with a foreign file, the page layout is previewed.
    void dotMatrixJob()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        finance::MakbuzDuzeni nokta;
        const auto oge = [](int x, int y, int en, const char* metin, QChar hiza = u'L') {
            finance::MakbuzOgesi o;
            o.x = x, o.y = y, o.genislik = en, o.hiza = hiza, o.metin = s(metin);
            return o;
        };
        nokta.ogeler << oge(38, 0, 600, "[ISLEMTIPI]", u'C') << oge(38, 32, 400, "Sn. [CHUNVAN]")
                     << oge(438, 32, 200, "[TARIH]", u'R') << oge(38, 48, 600, "[ADRES] [ILI]")
                     << oge(38, 64, 600, "[TUTAR] TL [BORCALACAK] - [SONBAKIYE]");
        nokta.ogeler[4].bicim = s("%2.2n");
        QVERIFY(finance::makbuzDuzeniYaz(noktaDosyasi("N1"), nokta));
        QVERIFY(finance::makbuzDuzeniYaz(sayfaDosyasi("N1"), finance::yerlesikMakbuzDuzeni(s("CARI_MAKBUZ"))));
        firma.hareket(0, 1250.5);
        QTemporaryDir isler;
        Tcariislemfrm f;
        hazirla(f, s("N1"), firma.cari, 150);
        klasoreYazdir(f, isler.path());
        QCOMPARE(DialogSeam::instance().last().kind, s("yazicisec"));
        QFile is(isler.filePath(s("Evrak-1.prn")));
        QVERIFY(is.open(QIODevice::ReadOnly));
        const QByteArray baytlar = is.readAll();
        const QByteArray beklenen = core::MetinYaziciCikisi::isBaytlari(
            {QString(20, u' ') + s("Nakit Tediye Makbuzu"), QString(), s("Sn. CAYCI AHMET") + QString(25, u' ')
                 + QString(10, u' ') + kBugun.toString(s("dd.MM.yyyy")),
             s("Çarşı Sk. No:5 İSTANBUL"), s("150,00 TL BORC - 1.250,50 (Alacak)")},
            5, false, core::MetinYaziciCikisi::kVarsayilanKodSayfasi);
        QCOMPARE(baytlar, beklenen);

        QFile::remove(noktaDosyasi("N1"));
        DialogSeam::instance().clear();
        yazdir(f);
        QCOMPARE(DialogSeam::instance().last().kind, s("onizleme"));

        QFile yabanci(noktaDosyasi("N1"));
        QVERIFY(yabanci.open(QIODevice::WriteOnly));
        yabanci.write("<?xml version=\"1.0\"?><TfrxReport/>");
        yabanci.close();
        DialogSeam::instance().clear();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(s("PRINTLAYOUT_DOT_CHAR_N1.fr3 okunmadı")));
        yazdir(f);
        QCOMPARE(DialogSeam::instance().last().kind, s("onizleme"));
    }

    // On the dot-matrix layout an amount, a date or the balance cut at its element's width
    // stops the print before the printer is asked for, names the text and writes no job; a
    // text field cut at its width (the tax number) prints as the layout says.
    void dotMatrixCutNumbers_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("genislik"); // report units, 10 to a character
        QTest::addColumn<QString>("basilan"); // the printed row; empty: refused
        QTest::addColumn<QString>("kesilen");
        QTest::newRow("amount fits") << s("[TUTAR] TL [BORCALACAK]") << 200 << s("1.234.567,89 TL BORC") << QString();
        QTest::newRow("amount cut") << s("[TUTAR] TL [BORCALACAK]") << 100 << QString() << s("1.234.567,89 TL BORC");
        QTest::newRow("only words cut") << s("[TUTAR] TL [BORCALACAK]") << 150 << s("1.234.567,89 TL") << QString();
        QTest::newRow("balance cut") << s("Bakiye: [SONBAKIYE]") << 120 << QString() << s("Bakiye: 1.250,50 (Alacak)");
        QTest::newRow("date cut") << s("[TARIH]") << 80 << QString() << kBugun.toString(s("dd.MM.yyyy"));
        QTest::newRow("tax number cut") << s("[VERGINO]") << 50 << s("12345") << QString();
    }
    void dotMatrixCutNumbers()
    {
        QFETCH(QString, metin);
        QFETCH(int, genislik);
        QFETCH(QString, basilan);
        QFETCH(QString, kesilen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.hareket(0, 1250.5);
        finance::MakbuzOgesi oge;
        oge.x = 38, oge.genislik = genislik, oge.metin = metin, oge.bicim = s("%2.2n");
        QVERIFY(finance::makbuzDuzeniYaz(noktaDosyasi("N1"), finance::MakbuzDuzeni{{oge}}));
        QTemporaryDir isler;
        Tcariislemfrm f;
        hazirla(f, s("N1"), firma.cari, 1234567.89);
        klasoreYazdir(f, isler.path());
        QStringList hatalar, sorulanlar;
        for (const ui::ShownDialog& d : DialogSeam::instance().shown())
            (d.kind == QLatin1String("hata") ? hatalar : sorulanlar) << d.text;
        if (!kesilen.isEmpty()) {
            QCOMPARE(hatalar, QStringList{finance::makbuzKesikSayiMesaji(kesilen)});
            QVERIFY2(hatalar.first().startsWith(s("Makbuz düzeninde \"") + kesilen + s("\" alanın genişliğine sığmıyor")),
                     qPrintable(hatalar.first()));
            QCOMPARE(sorulanlar, QStringList()); // no printer asked for
            QCOMPARE(QDir(isler.path()).entryList(QDir::Files), QStringList());
            return;
        }
        QCOMPARE(hatalar, QStringList());
        QFile is(isler.filePath(s("Evrak-1.prn")));
        QVERIFY(is.open(QIODevice::ReadOnly));
        QCOMPARE(is.readAll(), core::MetinYaziciCikisi::isBaytlari({basilan}, 1, false, core::MetinYaziciCikisi::kVarsayilanKodSayfasi));
    }

    // On the page layout (previewed, printed from the preview) an amount whose box clips its
    // digits is told before the preview, which still shows the receipt; a name clipped by its
    // box, an amount that fits and a right-aligned one the page draws smaller to fit preview
    // without a word.
    void pagePreviewCutNumbers_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<QChar>("hiza");
        QTest::addColumn<QString>("kesilen"); // empty: no warning
        QTest::newRow("amount fits") << s("[TUTAR] TL") << 300 << QChar(u'R') << QString();
        QTest::newRow("amount drawn smaller, right-aligned") << s("[TUTAR]") << 60 << QChar(u'R') << QString();
        QTest::newRow("amount clipped, right-aligned") << s("[TUTAR]") << 20 << QChar(u'R') << s("1.234.567,89");
        QTest::newRow("amount clipped, left-aligned") << s("Tutar: [TUTAR]") << 80 << QChar(u'L') << s("Tutar: 1.234.567,89");
        QTest::newRow("amount clipped, centred") << s("[TUTAR]") << 40 << QChar(u'C') << s("1.234.567,89");
        QTest::newRow("name clipped") << s("Sn. [CHUNVAN]") << 30 << QChar(u'L') << QString();
    }
    void pagePreviewCutNumbers()
    {
        QFETCH(QString, metin);
        QFETCH(int, genislik);
        QFETCH(QChar, hiza);
        QFETCH(QString, kesilen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        finance::MakbuzOgesi oge;
        oge.x = 60, oge.y = 200, oge.genislik = genislik, oge.hiza = hiza, oge.metin = metin, oge.bicim = s("%2.2n");
        QVERIFY(finance::makbuzDuzeniYaz(sayfaDosyasi("N1"), finance::MakbuzDuzeni{{oge}}));
        Tcariislemfrm f;
        hazirla(f, s("N1"), firma.cari, 1234567.89);
        yazdir(f);
        QStringList gorulen;
        for (const ui::ShownDialog& d : DialogSeam::instance().shown())
            gorulen << d.kind + u':' + (d.kind == QLatin1String("hata") ? d.text : d.caption);
        QStringList beklenen{s("onizleme:Nakit Tediye Makbuzu")};
        if (!kesilen.isEmpty())
            beklenen.prepend(s("hata:") + finance::makbuzKesikSayiMesaji(kesilen, true));
        QCOMPARE(gorulen, beklenen);
        if (kesilen.isEmpty())
            return;
        QVERIFY2(beklenen.first().contains(s("Önizleme makbuzu bu haliyle gösteriyor")), qPrintable(beklenen.first()));
        // The page as drawn: the box around the element, the clipped amount inside it.
        QImage resim(360, 60, QImage::Format_RGB32);
        resim.fill(Qt::white);
        QPainter p(&resim);
        p.setWindow(40, 190, 360, 60);
        p.drawRect(oge.x, oge.y, oge.genislik, core::kSayfaSatiri * 2);
        core::sayfaCiz(p, finance::makbuzSayfasi(finance::MakbuzDuzeni{{oge}}, f.makbuzVerisiHazirla(false)));
        p.end();
        QVERIFY(resim.save(testsupport::screenshotDir(s("client_screenshots")) + s("/makbuz_kesik_")
                           + QString::fromUtf8(QTest::currentDataTag()).remove(u',').replace(u' ', u'_') + s(".png")));
    }

    // A desk-only code has no account: empty account fields and "0.00"; an account's balance
    // reads with its side; a collection credits the account.
    void accountFields_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("cari");
        QTest::addColumn<double>("borc");
        QTest::addColumn<double>("alacak");
        QTest::addColumn<QString>("bakiye");
        QTest::addColumn<QString>("taraf");
        QTest::newRow("N6 without account") << "N6" << false << 0.0 << 0.0 << "0.00" << "ALACAK";
        QTest::newRow("credit balance") << "N2" << true << 0.0 << 1250.5 << s("1.250,50 (Alacak)") << "ALACAK";
        QTest::newRow("debit balance") << "N1" << true << 99.999 << 0.0 << s("100,00 (Borç)") << s("BORÇ");
        QTest::newRow("zero balance") << "N1" << true << 0.0 << 0.0 << "0.00" << s("BORÇ");
    }
    void accountFields()
    {
        QFETCH(QString, kod);
        QFETCH(bool, cari);
        QFETCH(double, borc);
        QFETCH(double, alacak);
        QFETCH(QString, bakiye);
        QFETCH(QString, taraf);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        if (borc || alacak)
            firma.hareket(borc, alacak);
        Tcariislemfrm f;
        hazirla(f, kod, cari ? firma.cari : 0, 10);
        const MakbuzVerisi v = f.makbuzVerisiHazirla(false);
        QCOMPARE(v.value("SONBAKIYE").toString(), bakiye);
        QCOMPARE(v.value("BORCALACAK").toString(), taraf);
        if (!cari)
            QCOMPARE(v.value("CHKOD").toString() + v.value("CHUNVAN").toString() + v.value("ADRES").toString()
                         + v.value("ILI").toString(),
                     QString());
    }

    // A collection typed as a clerk types it: the built-in receipt, written as the preview's PDF,
    // reads the amount as typed beside the title, the account and the date; saved through the
    // window afterwards, the account's stored credit is that amount.
    void typedAmountPrintedAndSaved_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<double>("tutar");
        QTest::addColumn<QString>("basilan");
        QTest::newRow("decimal comma") << s("12,5") << 12.5 << s("12,50");
        QTest::newRow("grouped") << s("1.234,50") << 1234.5 << s("1.234,50");
        QTest::newRow("millions") << s("12.345.678,90") << 12345678.9 << s("12.345.678,90");
        QTest::newRow("kuruş only") << s("0,05") << 0.05 << s("0,05");
    }
    void typedAmountPrintedAndSaved()
    {
        QFETCH(QString, yazilan);
        QFETCH(double, tutar);
        QFETCH(QString, basilan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.haklar({"N2"});
        firma.c.login->values.insert(s("KULLANICI"), s("AYŞE"));
        const qint64 kasa = firma.db.scalar("SELECT ID FROM chtanim WHERE CHKOD='K001'").toLongLong();
        Tcariislemfrm f;
        f.yeniHazirla(s("N2"), kBugun, false);
        QVERIFY(islemtest::goster(f));
        f.kartSec(s("c1a2"), firma.cari);
        f.kartSec(s("n1a2"), kasa);
        QLineEdit* d8 = islemtest::kutu(f, "d8");
        d8->setFocus();
        d8->selectAll();
        QTest::keyClicks(d8, yazilan);

        QTemporaryDir pdf;
        const QString ini = program() + s("/VELTEntegre.ini");
        QSettings(ini, QSettings::IniFormat).setValue(s("Yazdirma/OnizlemePdfKlasoru"), pdf.path());
        yazdir(f);
        QSettings(ini, QSettings::IniFormat).remove(s("Yazdirma/OnizlemePdfKlasoru"));
        const ui::ShownDialog onizleme = DialogSeam::instance().last();
        QCOMPARE(onizleme.kind, s("onizleme"));
        QProcess p;
        p.start(s("pdftotext"), {s("-layout"), onizleme.details.value(0), s("-")});
        QVERIFY2(p.waitForFinished(30000) && p.exitCode() == 0, "pdftotext (poppler-utils) must be installed");
        const QString metin = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString& parca : {s("Nakit Tahsilat Makbuzu"), s("DENEME TİCARET"), s("Sn. ÇAYCI AHMET"),
                                     basilan + s(" TL Hesabınıza ALACAK olarak işlenmiştir."),
                                     kBugun.toString(s("dd.MM.yyyy"))})
            QVERIFY2(metin.contains(parca), qPrintable(parca + s(" in\n") + metin));

        f.kayitbutonClick();
        QVERIFY2(!f.isVisible(), qPrintable(DialogSeam::instance().last().text));
        const QVariant alacak =
            firma.db.scalar("SELECT ALACAK FROM carihareket WHERE ISLEMID=? AND CHID=?", {f.sonuc(), firma.cari});
        QCOMPARE(alacak.toDouble(), tutar);
    }

    // An amount mistyped ("1.234,5o") prints no receipt of 0,00: "Yazdır" says the amount is not
    // valid, as the save does, on both layouts, and the focus goes back to the amount.
    void mistypedAmountPrintsNothing_data()
    {
        QTest::addColumn<bool>("nokta");
        QTest::newRow("page layout") << false;
        QTest::newRow("dot-matrix layout") << true;
    }
    void mistypedAmountPrintsNothing()
    {
        QFETCH(bool, nokta);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        if (nokta)
            QVERIFY(finance::makbuzDuzeniYaz(noktaDosyasi("N1"), finance::yerlesikMakbuzDuzeni(s("CARI_MAKBUZ"))));
        Tcariislemfrm f;
        f.yeniHazirla(s("N1"), kBugun, false);
        QVERIFY(islemtest::goster(f));
        f.kartSec(s("c1a2"), firma.cari);
        QLineEdit* d8 = islemtest::kutu(f, "d8");
        d8->setFocus();
        d8->selectAll();
        QTest::keyClicks(d8, s("1.234,5o"));
        QTemporaryDir isler;
        const QString ini = program() + s("/VELTEntegre.ini");
        QSettings(ini, QSettings::IniFormat).setValue(s("Yazdirma/MetinKlasoru"), isler.path());
        QTest::mouseClick(f.findChild<QPushButton*>(s("yazdirbuton")), Qt::LeftButton);
        QSettings(ini, QSettings::IniFormat).remove(s("Yazdirma/MetinKlasoru"));
        QStringList gorulen;
        for (const ui::ShownDialog& d : DialogSeam::instance().shown())
            gorulen << d.kind + u':' + (d.kind == QLatin1String("hata") ? d.text : d.caption);
        QCOMPARE(gorulen, QStringList{s("hata:Tutar geçerli değil")});
        QCOMPARE(QDir(isler.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(d8->text(), s("1.234,5o"));
        QCOMPARE(QApplication::focusWidget(), d8);
    }

    // The account's address or its balance cannot be read when "Yazdır" is pressed: the error
    // is shown and nothing is printed, on both layouts, instead of a receipt without the address
    // (or a balance read that ended the program).
    void accountReadFailurePrintsNothing_data()
    {
        QTest::addColumn<bool>("nokta");
        QTest::addColumn<QString>("bozma");  // the statement that makes the read fail
        QTest::addColumn<QString>("onarma"); // and the one that undoes it
        QTest::addColumn<QString>("ad");     // what the error names
        const QString adres = s("ALTER TABLE chtanim RENAME COLUMN CHADRESFATURA TO ESKI_ADRES");
        const QString adresGeri = s("ALTER TABLE chtanim RENAME COLUMN ESKI_ADRES TO CHADRESFATURA");
        const QString kart = s("ALTER TABLE chtanim RENAME TO eski_tablo");
        const QString kartGeri = s("ALTER TABLE eski_tablo RENAME TO chtanim");
        const QString bakiye = s("ALTER TABLE carihareket RENAME TO eski_tablo");
        const QString bakiyeGeri = s("ALTER TABLE eski_tablo RENAME TO carihareket");
        for (bool nokta : {false, true}) {
            const char* duzen = nokta ? "dot-matrix layout" : "page layout";
            QTest::addRow("address column, %s", duzen) << nokta << adres << adresGeri << s("chadresfatura");
            QTest::addRow("account table, %s", duzen) << nokta << kart << kartGeri << s("chtanim");
            QTest::addRow("balance, %s", duzen) << nokta << bakiye << bakiyeGeri << s("carihareket");
        }
    }
    void accountReadFailurePrintsNothing()
    {
        QFETCH(bool, nokta);
        QFETCH(QString, bozma);
        QFETCH(QString, onarma);
        QFETCH(QString, ad);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        if (nokta)
            QVERIFY(finance::makbuzDuzeniYaz(noktaDosyasi("N1"), finance::yerlesikMakbuzDuzeni(s("CARI_MAKBUZ"))));
        Tcariislemfrm f;
        hazirla(f, s("N1"), firma.cari, 12.5);
        QVERIFY2(firma.db.exec(bozma), qPrintable(firma.db.lastError()));
        QTemporaryDir isler;
        DialogSeam::instance().clear();
        klasoreYazdir(f, isler.path());
        QVERIFY(firma.db.exec(onarma));
        const QList<ui::ShownDialog> gorulen = DialogSeam::instance().shown();
        QCOMPARE(gorulen.size(), 1);
        QCOMPARE(gorulen.first().kind, s("hata"));
        QVERIFY2(gorulen.first().text.startsWith(s("Makbuz yazdırılmadı, cari bilgileri okunamadı:\n"))
                     && gorulen.first().text.contains(ad, Qt::CaseInsensitive),
                 qPrintable(gorulen.first().text));
        QCOMPARE(QDir(isler.path()).entryList(QDir::Files), QStringList());
        // Readable again, the same receipt prints.
        DialogSeam::instance().clear();
        klasoreYazdir(f, isler.path());
        QCOMPARE(DialogSeam::instance().last().kind, nokta ? s("yazicisec") : s("onizleme"));
    }

    // The design button edits the layout that "Yazdır" prints. A dot-matrix file left there by
    // another program is not ours: the print previews the page layout, so the editor opens that
    // one, saves the moved field into it, and the foreign file keeps its bytes.
    void designerEditsThePrintedLayout()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const QByteArray yabanciBaytlar("<?xml version=\"1.0\"?><TfrxReport/>");
        QFile yabanci(noktaDosyasi("N2"));
        QVERIFY(yabanci.open(QIODevice::WriteOnly));
        yabanci.write(yabanciBaytlar);
        yabanci.close();
        finance::MakbuzDuzeni sayfa = finance::yerlesikMakbuzDuzeni(s("CARI_MAKBUZ"));
        sayfa.ogeler[0].metin = s("ÖZEL TAHSİLAT MAKBUZU");
        sayfa.ogeler[0].punto = 18;
        QVERIFY(finance::makbuzDuzeniYaz(sayfaDosyasi("N2"), sayfa));
        Tcariislemfrm f;
        hazirla(f, s("N2"), firma.cari, 12345678.9);

        QString ilkMetin;
        pencere::modaldaYap([&ilkMetin](QWidget* w) {
            auto* e = qobject_cast<finance::Tmakbuzdizaynfrm*>(w);
            QVERIFY(e);
            ilkMetin = e->tablo()->item(0, 0)->text();
            e->tablo()->item(0, 2)->setText(s("90")); // the title moved down
            e->findChild<QPushButton*>(s("kaydet"))->click();
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(s("PRINTLAYOUT_DOT_CHAR_N2.fr3 okunmadı")));
        f.findChild<QToolButton*>(s("btn_yazdirdizayn"))->click();
        QCOMPARE(ilkMetin, s("ÖZEL TAHSİLAT MAKBUZU"));

        QVERIFY(yabanci.open(QIODevice::ReadOnly));
        QCOMPARE(yabanci.readAll(), yabanciBaytlar);
        yabanci.close();
        const std::optional<finance::MakbuzDuzeni> kayitli = finance::makbuzDuzeniOku(sayfaDosyasi("N2"));
        QVERIFY(kayitli);
        sayfa.ogeler[0].y = 90;
        QCOMPARE(*kayitli, sayfa); // moved, its size kept

        DialogSeam::instance().clear();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(s("PRINTLAYOUT_DOT_CHAR_N2.fr3 okunmadı")));
        yazdir(f);
        QCOMPARE(DialogSeam::instance().last().kind + u':' + DialogSeam::instance().last().caption,
                 s("onizleme:Nakit Tahsilat Makbuzu"));
    }

    // The layout editor's save, the first text typed over: Turkish letters and the euro sign are
    // stored and read back as typed; a lira sign or an emoji, which the layout's code page cannot
    // hold, is refused naming the character, and the stored layout stays as it was.
    void editorTextsStoredAsTyped_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("mesaj"); // empty: saved
        QTest::newRow("turkish letters") << s("İıŞşĞğÜüÖöÇç Makbuzu [TUTAR]") << QString();
        QTest::newRow("euro sign") << s("[TUTAR] € Tahsil Edildi") << QString();
        QTest::newRow("lira sign") << s("[TUTAR] ₺ Tahsil Edildi")
                                   << s("1. satırın metnindeki \"₺\" karakteri makbuz düzeni dosyasına yazılamaz; "
                                        "düzen kaydedilmedi");
        QTest::newRow("emoji") << s("Teşekkürler 🙂")
                               << s("1. satırın metnindeki \"🙂\" karakteri makbuz düzeni dosyasına yazılamaz; "
                                    "düzen kaydedilmedi");
    }
    void editorTextsStoredAsTyped()
    {
        QFETCH(QString, metin);
        QFETCH(QString, mesaj);
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(s("PRINTLAYOUT_CHAR_N2.fr3"));
        const finance::MakbuzDuzeni yerlesik = finance::yerlesikMakbuzDuzeni(s("CARI_MAKBUZ"));
        QVERIFY(finance::makbuzDuzeniYaz(dosya, yerlesik));
        finance::Tmakbuzdizaynfrm e(dosya, finance::makbuzDuzeniSec(dosya, s("CARI_MAKBUZ")), {});
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.tablo()->item(0, 0)->setText(metin);
        DialogSeam::instance().clear();
        e.findChild<QPushButton*>(s("kaydet"))->click();
        const std::optional<finance::MakbuzDuzeni> kayitli = finance::makbuzDuzeniOku(dosya);
        QVERIFY(kayitli);
        if (mesaj.isEmpty()) {
            QVERIFY(DialogSeam::instance().shown().isEmpty());
            QCOMPARE(e.result(), 1);
            QCOMPARE(kayitli->ogeler.first().metin, metin);
        } else {
            QCOMPARE(DialogSeam::instance().last().text, mesaj);
            QVERIFY(e.isVisible()); // the editor stays open with the text to mend
            QCOMPARE(kayitli->ogeler.first().metin, yerlesik.ogeler.first().metin);
        }
        QCOMPARE(kayitli->ogeler.size(), yerlesik.ogeler.size());
    }
};

QTEST_MAIN(TestCariislemMakbuz)
#include "test_cariislem_makbuz.moc"
