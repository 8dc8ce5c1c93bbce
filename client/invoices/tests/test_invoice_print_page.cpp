// The plain document page without a window: the reflection defaults of the sales-invoice layout
// (the firm table on the run's engine, and tables without the layout or its flags), the printed
// lines and footer per reflection choice as one table, the A5 footer, the balance line, and the
// A4 and A5 pages written as PDF and read back by their text.
#include "invoices/invoice_lines.h"
#include "invoices/invoice_print_page.h"

#include "fatura_ornekleri.h"

#include "data.h"
#include "layout_table.h"
#include "query.h"
#include "u_genel_kalem.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using invoices::FiyatYansitma;
using invoices::InvoicePrintPage;
using faturaornek::s;

namespace {

// Two lines: 2 x 100 with discounts 10/20/5, 1 x 50 with none; account discounts 10 and 5.
db::Dataset ikiSatir()
{
    db::Dataset rx = invoices::yeniRx();
    faturaornek::rxSatiri(rx, 1, 2, 100);
    rx.setValue(s("KI1"), 10);
    rx.setValue(s("KI2"), 20);
    rx.setValue(s("KI3"), 5);
    faturaornek::rxSatiri(rx, 2, 1, 50);
    return rx;
}

QString pdfMetni(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    return p.waitForFinished(30000) && p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

} // namespace

class TestInvoicePrintPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }

    // The flags of the layout the first record's SATISFATURA names; any gap turns them all off.
    void reflectionDefaults()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        core::Tdata data;
        QVERIFY(data.baglan(tdb->connectionText()));
        db::Connection& c = data.FirmaConnection;
        const QString idx = c.dialect().identifier(QStringLiteral("INDEX"));
        c.exec(s("DELETE FROM faturatanim"));
        QVERIFY2(c.exec(s("INSERT INTO faturatanim (%1, ACIKLAMA, SATISFATURA, KI2FIYATAYANSIT) VALUES (1, 'Bir', 1, 1)")
                            .arg(idx)),
                 qPrintable(c.lastError()));
        QVERIFY(c.exec(s("INSERT INTO faturatanim (%1, ACIKLAMA, SATISFATURA, CI1FIYATAYANSIT, KI2FIYATAYANSIT) "
                         "VALUES (2, 'İki', 0, 1, 1)")
                           .arg(idx)));
        data.faturatanimsql.open();
        core::LayoutTable duzen(data);
        QCOMPARE(InvoicePrintPage::yansitmaVarsayilanlari(duzen).bayraklar(), s("10010")); // layout 2, not record 1

        // The first record names a layout that is not there; no records; no flag columns.
        c.exec(s("UPDATE faturatanim SET SATISFATURA=3 WHERE %1=1").arg(idx));
        data.faturatanimsql.open();
        QCOMPARE(InvoicePrintPage::yansitmaVarsayilanlari(duzen).bayraklar(), s("00000"));
        c.exec(s("DELETE FROM faturatanim"));
        data.faturatanimsql.open();
        QVERIFY(!InvoicePrintPage::yansitmaVarsayilanlari(duzen).herhangi());
        db::Dataset eski({s("INDEX"), s("ACIKLAMA"), s("SATISFATURA")});
        eski.append({1, s("Eski"), 0});
        core::LayoutTable eskiDuzen(eski);
        QVERIFY(!InvoicePrintPage::yansitmaVarsayilanlari(eskiDuzen).herhangi());
    }

    // The printed lines and footer for each reflection choice.
    void a4Reflections_data()
    {
        QTest::addColumn<QString>("bayraklar");
        QTest::addColumn<double>("fiyat1");
        QTest::addColumn<QList<double>>("iskontolar1"); // KI1, KI2, KI3 as printed
        QTest::addColumn<QString>("malToplam");
        QTest::addColumn<QString>("iskontoToplam");
        QTest::addColumn<QString>("cari1");
        QTest::addColumn<QString>("cari2");
        // Fully discounted: line 1 100 x .9 x .8 x .95 x .9 x .95 = 58.482 (2 x = 116.96); line 2 42.75.
        QTest::newRow("hiçbiri") << s("00000") << 100.0 << QList<double>{10, 20, 5} << s("250,00") << s("90,29")
                                 << s("10,00") << s("5,00");
        QTest::newRow("kalem iskonto 2") << s("00010") << 80.0 << QList<double>{10, 0, 5} << s("210,00") << s("50,29")
                                         << s("10,00") << s("5,00");
        QTest::newRow("hepsi") << s("11111") << 58.482 << QList<double>{0, 0, 0} << s("159,71") << s("<Yok>")
                               << s("<Yok>") << s("<Yok>");
    }
    void a4Reflections()
    {
        QFETCH(QString, bayraklar);
        QFETCH(double, fiyat1);
        QFETCH(QList<double>, iskontolar1);
        const FiyatYansitma y = FiyatYansitma::bayraklardan(bayraklar);
        QCOMPARE(y.bayraklar(), bayraklar);
        InvoicePrintPage p;
        p.satirlariDoldur(ikiSatir(), 10, 5, y);
        p.a4Toplamlari(s("1,00"), s("2,00"), s("3,00"), 10, 5, y);
        const db::Dataset& c = p.rxcikti();
        QCOMPARE(c.recordCount(), 2);
        QCOMPARE(c.valueAt(0, c.fieldIndex(s("FIYAT"))).toDouble(), fiyat1);
        QCOMPARE(c.valueAt(0, c.fieldIndex(s("TUTAR"))).toDouble(), qRound(2 * fiyat1 * 100) / 100.0);
        QCOMPARE(c.valueAt(0, c.fieldIndex(s("MIKTAR"))).toDouble(), 2.0);
        QCOMPARE(c.valueAt(0, c.fieldIndex(s("BIRIM"))).toString(), s("Adet"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(c.valueAt(0, c.fieldIndex(s("KI%1").arg(i + 1))).toDouble(), iskontolar1.at(i));
        QFETCH(QString, malToplam);
        QFETCH(QString, iskontoToplam);
        QFETCH(QString, cari1);
        QFETCH(QString, cari2);
        QCOMPARE(p.alt.malToplam, malToplam);
        QCOMPARE(p.alt.iskontoToplam, iskontoToplam);
        QCOMPARE(p.alt.cariIskonto1, cari1);
        QCOMPARE(p.alt.cariIskonto2, cari2);
        QCOMPARE(p.alt.toplam, s("3,00"));
    }

    // A line amount with a third decimal (4,25 x 1.234,50): the discounts count on the printed
    // line amount, so goods total less discounts is the window's base to the cent (4.603,92).
    void a4DiscountToTheCent()
    {
        db::Dataset rx = invoices::yeniRx();
        faturaornek::rxSatiri(rx, 1, 4.25, 1234.5);
        rx.setValue(s("KI1"), 10);
        InvoicePrintPage p;
        p.satirlariDoldur(rx, 0, 2.5, {});
        p.a4Toplamlari(s("4.603,92"), s("460,39"), s("5.064,31"), 0, 2.5, {});
        QCOMPARE(p.alt.malToplam, s("5.246,63"));
        QCOMPARE(p.alt.iskontoToplam, s("642,71"));
    }

    // The shared price rule, and the A5 footer that takes the window's totals as they are.
    void sharedRuleAndA5()
    {
        QCOMPARE(core::iskontolu_fiyathesapla(true, false, 100, 10, 0, 10, 0, 0, true, false, false), 81.0);
        QCOMPARE(core::iskontolu_fiyathesapla(false, false, 100, 10, 0, 10, 0, 0, false, false, false), 100.0);
        InvoicePrintPage p;
        p.satirlariDoldur(ikiSatir(), 10, 5, {});
        p.a5Toplamlari(s("250,00"), s("90,29"), s("159,71"), s("28,75"), s("188,46"), 10, 5);
        QCOMPARE(p.rxcikti().valueAt(0, p.rxcikti().fieldIndex(s("FIYAT"))).toDouble(), 100.0);
        QCOMPARE(p.alt.iskontoToplam, s("90,29"));
        QCOMPARE(p.alt.cariIskonto1, s("10,00"));
    }

    void balanceLine_data()
    {
        QTest::addColumn<double>("bakiye");
        QTest::addColumn<QString>("satir");
        QTest::newRow("borç") << 234.5 << s("Son Hesap Bakiyesi :234,50 TL Borç");
        QTest::newRow("sıfır") << 0.0 << s("Son Hesap Bakiyesi :0,00 TL");
        QTest::newRow("alacak") << -20.0 << s("Son Hesap Bakiyesi :20,00 TL Alacak");
        QTest::newRow("binlik") << 1234.567 << s("Son Hesap Bakiyesi :1.234,57 TL Borç");
        QTest::newRow("yarım kuruş") << -0.004 << s("Son Hesap Bakiyesi :0,00 TL");
    }
    void balanceLine()
    {
        QFETCH(double, bakiye);
        QFETCH(QString, satir);
        QCOMPARE(InvoicePrintPage::bakiyeSatiri(bakiye), satir);
    }

    // Both sheets as PDF through the preview: the page's title, header, columns, lines and
    // footer by their text; one PNG of each page to look at.
    void pages()
    {
        const QString program = QCoreApplication::applicationDirPath();
        const QString ini = program + QStringLiteral("/VELTEntegre.ini");
        QTemporaryDir klasor;
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/OnizlemePdfKlasoru"), klasor.path());
        InvoicePrintPage p;
        p.baslik = {s("GÜNEŞ TİCARET LTD."), s("ÖZ GIDA Ticaret"), s("FF000042"), s("IR000007"), s("Mart satışı"),
                    s("MERKEZ Depo"), QDate(2026, 3, 1), QDate(2026, 2, 28), QDate(2026, 3, 31), true};
        db::Dataset rx = ikiSatir();
        for (int i = 3; i <= 70; ++i) // enough lines for a second page on both sheets
            faturaornek::rxSatiri(rx, i, 1, 1.5);
        p.satirlariDoldur(rx, 10, 5, FiyatYansitma::bayraklardan(s("00010")));
        p.a4Toplamlari(s("1.234,56"), s("222,22"), s("1.456,78"), 10, 5, FiyatYansitma::bayraklardan(s("00010")));
        p.alt.bakiye = InvoicePrintPage::bakiyeSatiri(-20);
        QDir().mkpath(program + QStringLiteral("/client_screenshots"));
        for (const auto& [kagit, ad] : {std::pair{core::Kagit::A4, "fatura_dokumu_a4"}, std::pair{core::Kagit::A5, "fatura_dokumu_a5"}}) {
            ui::DialogSeam::instance().clear();
            QVERIFY(p.sayfalar(kagit).size() >= 2);
            p.onizle(kagit, nullptr);
            const ui::ShownDialog o = ui::DialogSeam::instance().last();
            QCOMPARE(o.kind, s("onizleme"));
            QCOMPARE(o.caption, s("Fatura Dökümü"));
            const QString metin = pdfMetni(o.details.value(0));
            for (const char* parca :
                 {"GÜNEŞ TİCARET LTD.", "Fatura Dökümü", "Cari Hesap", "ÖZ GIDA Ticaret", "Fatura No", "FF000042",
                  "İrsaliye No", "IR000007", "Sevkiyat Deposu", "MERKEZ Depo", "01.03.2026", "28.02.2026", "31.03.2026",
                  "KDV Dahil", "Ürün Kodu", "Ürün İsmi", "İskontolar (%)", "Fiyat", "Tutar", "S1", "160,00", "Mal Toplam",
                  "İskonto Top.", "1.234,56", "1.456,78", "Cari İsk.1(%)", "Son Hesap Bakiyesi :20,00 TL Alacak", "S70"})
                QVERIFY2(metin.contains(s(parca)), qPrintable(QStringLiteral("%1 in\n%2").arg(s(parca), metin)));
            for (const char* sayfa : {"1", "2"}) { // the first page and the one with the footer
                QProcess png;
                png.start(QStringLiteral("pdftoppm"),
                          {"-r", "60", "-png", "-f", sayfa, "-l", sayfa, "-singlefile", o.details.value(0),
                           program + QStringLiteral("/client_screenshots/") + QLatin1String(ad) + u'_' + QLatin1String(sayfa)});
                QVERIFY2(png.waitForFinished(30000) && png.exitCode() == 0, "pdftoppm (poppler-utils) must be installed");
            }
        }
        QSettings(ini, QSettings::IniFormat).remove(QStringLiteral("Yazdirma/OnizlemePdfKlasoru"));
    }
};

QTEST_MAIN(TestInvoicePrintPage)
#include "test_invoice_print_page.moc"
